#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "dialogue/byte_streams.h"

namespace sl {

// Standard output's buffer. On a terminal it is line-buffered, so the prompt
// shows before the program waits for input; otherwise output goes out in
// blocks of 512 bytes, and a larger write sends its whole blocks at once.
// It is never flushed just because input is about to be read.
//
// Once a write has failed, the stream writes nothing more: the failure is
// reported once, and no later flush tries again.
class OutputStream {
 public:
  static constexpr std::size_t kBlockSize = 512;
  enum class Buffering { kLine, kBlock };

  OutputStream(ByteSink& sink, Buffering buffering) : sink_(sink), buffering_(buffering) {}

  // Raises FatalError when a write fails. Inline for what fits the block
  // with room to spare: every prompt, and most translations, are that.
  void append(std::string_view data) {
    // Written so that the compiler, too, sees the copy stay in the block.
    if (buffering_ == Buffering::kBlock && data.size() < kBlockSize &&
        used_ < kBlockSize - data.size() && !failed_) {
      std::memcpy(buffer_.data() + used_, data.data(), data.size());
      used_ += data.size();
      return;
    }
    appendAndWrite(data);
  }
  void flush();

 private:
  void appendAndWrite(std::string_view data);
  void emit(const char* data, std::size_t size);

  ByteSink& sink_;
  Buffering buffering_;
  std::array<char, kBlockSize> buffer_{};
  std::size_t used_ = 0;
  bool failed_ = false;
};

}  // namespace sl
