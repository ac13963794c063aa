#include "dialogue/input_reader.h"

#include <cstring>

#include "dialogue/io_failure.h"

namespace sl {

std::string_view InputReader::readExpression() {
  text_.clear();
  for (;;) {
    if (position_ == filled_) refill();
    // Copy up to the next line feed in one go.
    const char* begin = buffer_.data() + position_;
    const std::size_t available = filled_ - position_;
    const auto* lineFeed = static_cast<const char*>(std::memchr(begin, '\n', available));
    if (lineFeed == nullptr) {
      text_.append(begin, available);
      position_ = filled_;
      continue;
    }
    text_.append(begin, static_cast<std::size_t>(lineFeed - begin));
    position_ += static_cast<std::size_t>(lineFeed - begin) + 1;
    const char after = next();
    if (after == '\n') return text_.view();
    text_.push_back(' ');
    text_.push_back(after);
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
