#pragma once

// Blocks of text passed over at once by the check pass, where they allow.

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

#if SLT_HAS_SSE2
// What 16 bytes hold, one bit a byte. The ends are the blanks, brackets and
// ";".
struct SixteenBytes {
  unsigned brackets;
  unsigned ends;
  unsigned hyphens;
  unsigned greater;
  // Digits and lower-case ASCII letters.
  unsigned alphanumeric;
};
inline SixteenBytes sixteenBytesAt(const char* p) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const auto is = [&bytes](char c) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)); };
  const auto inRange = [&bytes](unsigned char lo, unsigned char hi) {
    return bytesInRange(bytes, lo, hi);
  };
  const auto bitsOf = [](__m128i tests) { return static_cast<unsigned>(_mm_movemask_epi8(tests)); };
  const __m128i brackets =
      _mm_or_si128(_mm_or_si128(is('('), is(')')), _mm_or_si128(is('['), is(']')));
  const __m128i ends =
      _mm_or_si128(_mm_or_si128(is(' '), inRange('\t', '\r')), _mm_or_si128(brackets, is(';')));
  return {bitsOf(brackets), bitsOf(ends), bitsOf(is('-')), bitsOf(is('>')),
          bitsOf(_mm_or_si128(inRange('0', '9'), inRange('a', 'z')))};
}
#endif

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
  const SixteenBytes bytes = sixteenBytesAt(p);
  // A ">" with two hyphens just before it.
  const unsigned arrowEnds = bytes.greater & bytes.hyphens << 1 & bytes.hyphens << 2;
  const unsigned plain = bytes.ends | bytes.hyphens | arrowEnds | bytes.alphanumeric;
  if (plain != 0xFFFF || bytes.ends == 0) return {0, 0};
  const unsigned length = 32 - static_cast<unsigned>(__builtin_clz(bytes.ends));
  return {length, bytes.brackets & ((1u << length) - 1)};
#else
  return {0, 0};
#endif
}

// What 64 bytes hold, one bit a byte: bit i for the byte at p + i, the
// bytes sorted as in SixteenBytes.
struct SixtyFourBytes {
  std::uint64_t brackets;
  std::uint64_t ends;
  std::uint64_t hyphens;
  std::uint64_t greater;
  std::uint64_t alphanumeric;
};

// A block of 64 bytes on a stretch of plain bytes with no bracket: whether
// it goes on with the stretch, every byte of it plain and none a bracket,
// and where its bytes that end a token are. In a stretch the bytes in front
// of the block are plain too: a ">" is an arrow's end after two hyphens,
// whether they stand in the block or just in front of it: the two bytes
// before `p` are read, and must be readable.
struct StretchBlock {
  bool goesOn;
  std::uint64_t ends;
};
inline StretchBlock stretchBlockOf(const SixtyFourBytes& bytes, const char* p) {
  const std::uint64_t hyphenBefore = std::uint64_t{p[-1] == '-'};
  // Bit i: a hyphen one byte, or two bytes, in front of byte i.
  const std::uint64_t oneBefore = bytes.hyphens << 1 | hyphenBefore;
  const std::uint64_t twoBefore =
      bytes.hyphens << 2 | hyphenBefore << 1 | std::uint64_t{p[-2] == '-'};
  const std::uint64_t arrowEnds = bytes.greater & oneBefore & twoBefore;
  const std::uint64_t plain = bytes.ends | bytes.hyphens | arrowEnds | bytes.alphanumeric;
  return {(plain & ~bytes.brackets) == ~std::uint64_t{0}, bytes.ends};
}

#if SLT_HAS_SSE2
// The block of 64 bytes from `p` on a stretch, read 16 bytes at a time.
inline StretchBlock stretchBlockAt(const char* p) {
  SixtyFourBytes joined{};
  for (int sixteen = 0; sixteen < 4; ++sixteen) {
    const SixteenBytes bytes = sixteenBytesAt(p + 16 * sixteen);
    const int shift = 16 * sixteen;
    joined.brackets |= std::uint64_t{bytes.brackets} << shift;
    joined.ends |= std::uint64_t{bytes.ends} << shift;
    joined.hyphens |= std::uint64_t{bytes.hyphens} << shift;
    joined.greater |= std::uint64_t{bytes.greater} << shift;
    joined.alphanumeric |= std::uint64_t{bytes.alphanumeric} << shift;
  }
  return stretchBlockOf(joined, p);
}
#endif

}  // namespace sl
