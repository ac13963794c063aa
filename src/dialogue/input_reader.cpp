// The search for the empty line that ends an expression, reading more
// input as it goes.

#include "dialogue/input_reader.h"

#include <algorithm>
#include <cstring>

#include "dialogue/io_failure.h"

namespace sl {

std::string_view InputReader::readExpressionSearching() {
  std::size_t scan = start_;
  for (;;) {
    if (scan == buffer_.size()) readMore(scan);
    // The next line feed, found in one go.
    char* text = buffer_.data();
    const auto* lineFeed =
        static_cast<char*>(std::memchr(text + scan, '\n', buffer_.size() - scan));
    if (lineFeed == nullptr) {
      scan = buffer_.size();
      continue;
    }
    std::size_t at = static_cast<std::size_t>(lineFeed - text);
    if (at + 1 == buffer_.size()) {
      readMore(at);
      text = buffer_.data();
    }
    if (text[at + 1] == '\n') {
      const std::string_view expression(text + start_, at - start_);
      start_ = at + 2;
      return expression;
    }
    // A single line feed reads as a blank; the byte after it is taken as
    // it is.
    text[at] = ' ';
    scan = at + 2;
  }
}

void InputReader::readMore(std::size_t& scan) {
  if (start_ != 0) {
    buffer_.dropFront(start_);
    scan -= start_;
    start_ = 0;
  }
  // No more room is asked for than a read's size, so that the buffer stays
  // at 64 KB until a long expression needs more. Its last bytes are never
  // filled: they are what may be read after a text. After a long expression
  // the buffer keeps its size; short ones after it must not fill, and so
  // hold, all of it.
  char* room = buffer_.roomFor(kReadSize);
  static_assert(kReadSize > kReadableAfterText);
  const std::size_t got =
      source_.read(room, std::min(buffer_.room() - kReadableAfterText, kMaxReadSize));
  if (got == 0) throw ioFailure("end of file", kReadOperation, "standard input");
  buffer_.added(got);
}

}  // namespace sl
