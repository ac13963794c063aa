#pragma once

// The reader of expressions from standard input.

#include <cstddef>
#include <string_view>

#include "common/platform.h"

#if SLT_HAS_SSE2
#include <emmintrin.h>
#endif

#include "common/growable_bytes.h"
#include "dialogue/byte_streams.h"

namespace sl {

// Reads expressions from standard input. An expression may span several
// lines and ends with an empty line; each single line feed inside it becomes
// a blank, and the byte after it is taken as it is. Bytes read ahead of the
// current expression stay here for the next call, exactly as if they were
// still unread in the stream.
//
// Input is read straight into the buffer that holds the expression, and a
// single line feed is turned into its blank where it stands, so the text is
// never copied: it is a view of the buffer.
class InputReader {
 public:
  explicit InputReader(ByteSource& source) : source_(source) {}

  // The next expression as one line of text; empty when the first two bytes
  // are both line feeds. Raises FatalError when the input ends first. The
  // text is held here and stays valid until the next call, and the
  // kReadableAfterText bytes after it may be read too (they hold nothing
  // meaningful).
  std::string_view readExpression() {
    // Most expressions are one short line, with their ending pair held
    // already: one look at the 16 bytes from the start finds it, inline.
    const unsigned lineFeeds = lineFeedsAhead(buffer_.data() + start_, buffer_.size() - start_);
    if ((lineFeeds & ((lineFeeds & -lineFeeds) << 1)) == 0) return readExpressionSearching();
    const std::string_view expression(buffer_.data() + start_,
                                      static_cast<std::size_t>(__builtin_ctz(lineFeeds)));
    start_ += expression.size() + 2;
    return expression;
  }

  static constexpr std::size_t kReadableAfterText = 16;

 private:
  // A bit for each line feed among the first 16 bytes from `from`, of which
  // `held` are data; it reads 16 bytes whatever `held` is, which the buffer
  // always has room for. Without SSE2 it finds none, and the search does
  // the work.
  static unsigned lineFeedsAhead(const char* from, std::size_t held) {
#if SLT_HAS_SSE2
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
  // readExpression() where the text is longer, spans lines, or is not all
  // held yet: the line feeds are searched for one by one.
  std::string_view readExpressionSearching();
  // Reads more input after what the buffer holds, first dropping what the
  // expressions before this one used; `scan` is moved with the bytes.
  // Raises FatalError at the end of the input.
  void readMore(std::size_t& scan);

  // Each read asks for this much at least, and at most for kMaxReadSize.
  static constexpr std::size_t kReadSize = 64 * 1024;
  static constexpr std::size_t kMaxReadSize = 1024 * 1024;
  ByteSource& source_;
  GrowableBytes buffer_;
  // Where the current expression starts in buffer_; before it, bytes that
  // earlier expressions used.
  std::size_t start_ = 0;
};

}  // namespace sl
