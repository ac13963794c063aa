#pragma once

// 16 bytes of text passed over at once by the check pass, where they allow.

#include <cstdint>

#include "common/platform.h"
#include "lexer/byte_range_sse2.h"

namespace sl {

// What 16 bytes of text hold for a reader that only follows brackets.
// `length` is 0 when the bytes must be read token by token.
struct PlainBlock {
  unsigned length;
  // Bit i is set when byte i is "(", ")", "[" or "]". Wide enough for the
  // 64 bytes of the AVX2 form (lexer/plain_block_avx2.h).
  std::uint64_t brackets;
};

// The 16 bytes from `p`, where a token may begin and no string literal is
// open, are plain when each is a blank of ASCII, a digit, a lower-case ASCII
// letter, ";", "-", a bracket, or the ">" of a "-->" whose hyphens are among
// them. Such bytes make only numerals, names, special tokens and arrows:
// no failure, and every bracket among them is a token of its own.
//
// The block ends after its last blank, bracket or ";", which end any token
// they follow, so the next token begins there. What comes after that is
// left for the next reading: a name or numeral that could run on past the
// 16 bytes with bytes that are not plain, or hyphens that could begin an
// arrow ending past them. With no such byte, or any byte that is not
// plain, `length` is 0.
//
// The text token by token stays the definition; this is how a long stretch
// of it is passed over 16 bytes at a time where the processor can (SSE2,
// which every x86-64 has). Elsewhere every block is read token by token.
inline PlainBlock plainBlockAt([[maybe_unused]] const char* p) {
#if SLT_HAS_SSE2
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const auto is = [&bytes](char c) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)); };
  const auto inRange = [&bytes](unsigned char lo, unsigned char hi) {
    return bytesInRange(bytes, lo, hi);
  };
  const __m128i brackets =
      _mm_or_si128(_mm_or_si128(is('('), is(')')), _mm_or_si128(is('['), is(']')));
  const __m128i ends =
      _mm_or_si128(_mm_or_si128(is(' '), inRange('\t', '\r')), _mm_or_si128(brackets, is(';')));
  const __m128i hyphens = is('-');
  // Byte i moved to i + 1 and i + 2: a ">" with two hyphens just before it.
  const __m128i arrowEnds =
      _mm_and_si128(is('>'), _mm_and_si128(_mm_slli_si128(hyphens, 1), _mm_slli_si128(hyphens, 2)));
  const __m128i plain = _mm_or_si128(_mm_or_si128(ends, _mm_or_si128(hyphens, arrowEnds)),
                                     _mm_or_si128(inRange('0', '9'), inRange('a', 'z')));
  const auto endMask = static_cast<unsigned>(_mm_movemask_epi8(ends));
  if (_mm_movemask_epi8(plain) != 0xFFFF || endMask == 0) return {0, 0};
  const unsigned length = 32 - static_cast<unsigned>(__builtin_clz(endMask));
  const unsigned within = (1u << length) - 1;
  return {length, static_cast<unsigned>(_mm_movemask_epi8(brackets)) & within};
#else
  return {0, 0};
#endif
}

}  // namespace sl
