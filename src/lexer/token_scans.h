#pragma once

// The runs that make up tokens, read a byte at a time or, for a long name,
// 16 and 32 bytes at a time: the scans that the translation and the check
// pass read the text with.

#include <cstring>

#include "common/platform.h"
#include "lexer/byte_range_sse2.h"
#include "lexer/char_classes.h"
#include "lexer/read_ahead.h"

namespace sl {

namespace token_scan {

inline unsigned char byteAt(const char* p) {
  return static_cast<unsigned char>(*p);
}

// The end of the longest run from `p` of bytes in class `inClass`.
template <typename Predicate>
const char* skipWhile(const char* p, const char* end, Predicate inClass) {
  while (p != end && inClass(byteAt(p))) ++p;
  return p;
}

// The end of the run of letters and digits from `p`: the same as
// skipWhile(p, end, isLetterOrDigit), which stays the definition. Names are
// mostly short, so the first bytes are tested one at a time; a longer run
// is tested 32 bytes a turn, and what is left 16 bytes and then one byte at
// a time, where the processor can (SSE2, which every x86-64 has).
inline const char* endOfLettersOrDigits(const char* p, const char* end) {
  constexpr int kBytewise = 8;
  for (int i = 0; i < kBytewise; ++i, ++p) {
    if (p == end || !isLetterOrDigit(byteAt(p))) return p;
  }
#if SLT_HAS_SSE2
  // With the 0x20 bit set, upper-case letters read as lower-case ones, and
  // the Latin-1 letters 0xC0 to 0xFF land on 0xE0 to 0xFF, where 0xF7 stands
  // for the two signs among them (0xD7 and 0xF7); nothing else lands there.
  const __m128i kCaseBit = _mm_set1_epi8(0x20);
  const __m128i kLatin1From = _mm_set1_epi8(static_cast<char>(0xE0));
  const __m128i kSign = _mm_set1_epi8(static_cast<char>(0xF7));
  // Bit i set when the byte at `at + i` is no letter or digit.
  const auto outsideOf = [&](const char* at) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i folded = _mm_or_si128(bytes, kCaseBit);
    const __m128i latin1 = _mm_andnot_si128(
        _mm_cmpeq_epi8(folded, kSign), _mm_cmpeq_epi8(_mm_max_epu8(folded, kLatin1From), folded));
    const __m128i member = _mm_or_si128(_mm_or_si128(bytesInRange(bytes, '0', '9'), latin1),
                                        bytesInRange(folded, 'a', 'z'));
    return ~static_cast<unsigned>(_mm_movemask_epi8(member)) & 0xFFFFu;
  };
  // A long run, 32 bytes a turn, and the text asked for ahead of it.
  while (end - p >= 32) {
    readAhead(p);
    const unsigned outside = outsideOf(p) | (outsideOf(p + 16) << 16);
    if (outside != 0) return p + __builtin_ctz(outside);
    p += 32;
  }
  if (end - p >= 16) {
    const unsigned outside = outsideOf(p);
    if (outside != 0) return p + __builtin_ctz(outside);
    p += 16;
  }
#endif
  return skipWhile(p, end, isLetterOrDigit);
}

// Whether the "-" at `p` begins the arrow "-->".
inline bool isArrowAt(const char* p, const char* end) {
  return end - p >= 3 && p[1] == '-' && p[2] == '>';
}

// A string literal grows up to its closing double quote and every double
// quote directly behind it; unclosed, it runs to the end of the text.
inline const char* endOfQuoted(const char* open, const char* end) {
  const char* rest = open + 1;
  const void* close = std::memchr(rest, '"', static_cast<std::size_t>(end - rest));
  if (close == nullptr) return end;
  return skipWhile(static_cast<const char*>(close), end, [](unsigned char c) { return c == '"'; });
}

}  // namespace token_scan

}  // namespace sl
