#include "dialogue/input_reader.h"

#include <algorithm>
#include <cstring>

#include "dialogue/io_failure.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace sl {
namespace {

// A bit for each line feed among the first 16 bytes from `from`, of which
// `held` are data; it reads 16 bytes whatever `held` is, which the buffer
// always has room for. Without SSE2 it finds none, and the search below
// does the work.
unsigned lineFeedsAhead(const char* from, std::size_t held) {
#if defined(__SSE2__)
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
  const auto lineFeeds =
      static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))));
  // Bytes past the data are whatever the buffer held: masked off before
  // anything depends on them.
  return held < 16 ? lineFeeds & ((1u << held) - 1) : lineFeeds;
#else
  (void)from;
  (void)held;
  return 0;
#endif
}

}  // namespace

std::string_view InputReader::readExpression() {
  // Most expressions are one short line, with their ending pair held
  // already: one look at the 16 bytes from the start finds it.
  if (const unsigned lineFeeds = lineFeedsAhead(buffer_.data() + start_, buffer_.size() - start_);
      (lineFeeds & ((lineFeeds & -lineFeeds) << 1)) != 0) {
    const std::string_view expression(buffer_.data() + start_,
                                      static_cast<std::size_t>(__builtin_ctz(lineFeeds)));
    start_ += expression.size() + 2;
    return expression;
  }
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
