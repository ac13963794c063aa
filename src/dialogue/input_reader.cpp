#include "dialogue/input_reader.h"

#include <cstring>

#include "dialogue/io_failure.h"

namespace sl {

std::string InputReader::readExpression() {
  std::string text;
  for (;;) {
    if (position_ == filled_) refill();
    // Copy up to the next line feed in one go.
    const char* begin = buffer_.data() + position_;
    const std::size_t available = filled_ - position_;
    const auto* lineFeed = static_cast<const char*>(std::memchr(begin, '\n', available));
    if (lineFeed == nullptr) {
      text.append(begin, available);
      position_ = filled_;
      continue;
    }
    text.append(begin, lineFeed);
    position_ += static_cast<std::size_t>(lineFeed - begin) + 1;
    const char after = next();
    if (after == '\n') return text;
    text.push_back(' ');
    text.push_back(after);
  }
}

char InputReader::next() {
  if (position_ == filled_) refill();
  return buffer_[position_++];
}

void InputReader::refill() {
  filled_ = source_.read(buffer_.data(), buffer_.size());
  position_ = 0;
  if (filled_ == 0) throw ioFailure("end of file", kReadOperation, "standard input");
}

}  // namespace sl
