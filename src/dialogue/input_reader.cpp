#include "dialogue/input_reader.h"

#include <algorithm>
#include <cstring>

#include "dialogue/io_failure.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace sl {
namespace {

// The first line feed in [from, end), or `end`; it may read up to 15 bytes
// past `end`, which the buffer always has. Most expressions are a few bytes:
// the first 16 are looked at without a call, and only a longer search goes
// to memchr, which is faster over long lines.
const char* findLineFeed(const char* from, const char* end) {
#if defined(__SSE2__)
  if (from == end) return end;
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
  auto lineFeeds =
      static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))));
  if (end - from <= 16) {
    // Bytes past `end` are whatever the buffer held: they are masked off
    // before anything depends on them, and `end` stands after the rest.
    const auto size = static_cast<unsigned>(end - from);
    return from + __builtin_ctz((lineFeeds & ((1u << size) - 1)) | (1u << size));
  }
  if (lineFeeds != 0) return from + __builtin_ctz(lineFeeds);
  from += 16;
#endif
  const void* found = std::memchr(from, '\n', static_cast<std::size_t>(end - from));
  return found != nullptr ? static_cast<const char*>(found) : end;
}

}  // namespace

std::string_view InputReader::readExpression() {
  std::size_t scan = start_;
  for (;;) {
    if (scan == buffer_.size()) readMore(scan);
    char* text = buffer_.data();
    std::size_t at =
        static_cast<std::size_t>(findLineFeed(text + scan, text + buffer_.size()) - text);
    if (at == buffer_.size()) {
      scan = at;
      continue;
    }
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
  char* room = buffer_.roomFor(kReadSize + kReadableAfterText);
  // After a long expression the buffer keeps its size; short ones after it
  // must not fill, and so hold, all of it. The buffer's last bytes are never
  // filled: they are what may be read after a text.
  const std::size_t got =
      source_.read(room, std::min(buffer_.room() - kReadableAfterText, kMaxReadSize));
  if (got == 0) throw ioFailure("end of file", kReadOperation, "standard input");
  buffer_.added(got);
}

}  // namespace sl
