// How standard output's buffer takes bytes in and writes them out in
// whole blocks, or at each line on a terminal.

#include "dialogue/output_stream.h"

#include <cstring>

namespace sl {

void OutputStream::appendAndWrite(std::string_view data) {
  if (failed_) return;
  const bool endsLine = buffering_ == Buffering::kLine && data.find('\n') != data.npos;
  const std::size_t room = kBlockSize - used_;
  if (data.size() < room) {
    std::memcpy(buffer_.data() + used_, data.data(), data.size());
    used_ += data.size();
  } else {
    // Fill the block and send it, send the whole blocks that follow
    // directly, and keep the tail.
    std::memcpy(buffer_.data() + used_, data.data(), room);
    used_ = kBlockSize;
    flush();
    data.remove_prefix(room);
    const std::size_t whole = data.size() - data.size() % kBlockSize;
    emit(data.data(), whole);
    data.remove_prefix(whole);
    std::memcpy(buffer_.data(), data.data(), data.size());
    used_ = data.size();
  }
  if (endsLine) flush();
}

void OutputStream::takeInAndWrite(std::size_t size) {
  if (failed_) return;
  const char* const data = buffer_.data() + used_;
  const bool endsLine = buffering_ == Buffering::kLine && std::memchr(data, '\n', size) != nullptr;
  used_ += size;
  if (used_ >= kBlockSize) {
    // The same writes as appending these bytes: the first block, then the
    // whole blocks that follow at once, and the tail is kept.
    const std::size_t rest = used_ - kBlockSize;
    used_ = kBlockSize;
    flush();
    const std::size_t whole = rest - rest % kBlockSize;
    emit(buffer_.data() + kBlockSize, whole);
    std::memcpy(buffer_.data(), buffer_.data() + kBlockSize + whole, rest - whole);
    used_ = rest - whole;
  }
  if (endsLine) flush();
}

void OutputStream::flush() {
  if (failed_ || used_ == 0) return;
  const std::size_t size = used_;
  used_ = 0;
  emit(buffer_.data(), size);
}

void OutputStream::emit(const char* data, std::size_t size) {
  if (size == 0) return;
  try {
    sink_.write(data, size);
  } catch (...) {
    failed_ = true;
    used_ = 0;
    throw;
  }
}

}  // namespace sl
