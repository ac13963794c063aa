#pragma once

// 64 bytes of text passed over at once by the check pass, with AVX2.

#include <array>
#include <cstddef>
#include <cstdint>

#include "common/platform.h"
#include "lexer/plain_block.h"

#if SLT_HAS_AVX2
#include <immintrin.h>

namespace sl {

namespace plain_block_avx2 {

// What 32 bytes hold, one bit a byte: the byte tests are joined while they
// are vectors, and each kind becomes bits once. (Helpers rather than
// lambdas: a lambda does not take the target of the function around it.)
struct Half {
  std::uint32_t brackets;
  std::uint32_t ends;
  std::uint32_t hyphens;
  std::uint32_t greater;
  // Digits and lower-case ASCII letters.
  std::uint32_t alphanumeric;
};

// The bytes sorted by their two halves: a table for the low four bits and
// one for the high four give each byte two sets of class bits, and a byte
// is in a class when both of its halves say so. Each bit stands for all the
// bytes whose high half is among some and whose low half is among others:
//
//   bit   first set           second set
//   0x80  ( )   2 x {8,9}     a to j, q to z   {6,7} x {1..A}
//   0x40  [ ]   5 x {B,D}     k to o           6 x {B..F}
//   0x20  \t to \r  0 x {9..D}
//   0x10  blank  2 x {0}
//   0x08  ;     3 x {B}
//   0x04  -     2 x {D}
//   0x02  >     3 x {E}
//   0x01  0 to 9, p to y  {3,7} x {0..9}
//
// Bytes from 0x80 up are in none: their high half finds no bit, and the
// look-up by the low half gives 0 for them besides.
namespace nibble_classes {
// The classes of brackets are the two top bits, and those of every byte
// that ends a token the five top bits: each is told by the lowest.
inline constexpr unsigned char kLowestBracket = 0x40;
inline constexpr unsigned char kLowestEnd = 0x08;
inline constexpr int kHyphenShift = 5;                // 0x04 moved to the top bit
inline constexpr int kGreaterShift = 6;               // 0x02 moved to the top bit
inline constexpr int kDigitsAndSomeLettersShift = 7;  // 0x01 moved to the top bit
// The second set holds the two top bits alone: a byte of it is a letter
// when it is from the lowest of them up.
inline constexpr unsigned char kLowestLetter = 0x40;
}  // namespace nibble_classes

inline constexpr std::array<unsigned char, 16> kFirstByLow = {
    0x11, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x81, 0xA1, 0x20, 0x68, 0x20, 0x64, 0x02, 0x00};
inline constexpr std::array<unsigned char, 16> kFirstByHigh = {
    0x20, 0x00, 0x94, 0x0B, 0x00, 0x40, 0x00, 0x01, 0, 0, 0, 0, 0, 0, 0, 0};
inline constexpr std::array<unsigned char, 16> kSecondByLow = {
    0x00, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x40, 0x40, 0x40, 0x40, 0x40};
inline constexpr std::array<unsigned char, 16> kSecondByHigh = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x80, 0, 0, 0, 0, 0, 0, 0, 0};

// The tables sort every byte as said above, and the tests below take the
// classes as they stand: brackets and every byte that ends a token are
// told by their lowest bits, and the second set holds its two top bits
// alone. Checked for all 256 bytes as the program is compiled.
constexpr bool sortsEveryByteAsSaid() {
  using namespace nibble_classes;
  for (unsigned byte = 0; byte < 256; ++byte) {
    // From 0x80 up the look-up by the high half finds no bit.
    const unsigned first = kFirstByLow[byte & 0x0F] & kFirstByHigh[byte >> 4];
    const unsigned second = kSecondByLow[byte & 0x0F] & kSecondByHigh[byte >> 4];
    const bool bracket = byte == '(' || byte == ')' || byte == '[' || byte == ']';
    const bool end = bracket || byte == ';' || byte == ' ' || (byte >= '\t' && byte <= '\r');
    const bool alphanumeric = (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z');
    const auto topBitAfter = [first](int shift) { return ((first << shift) & 0x80) != 0; };
    if ((first >= kLowestBracket) != bracket || (first >= kLowestEnd) != end ||
        topBitAfter(kHyphenShift) != (byte == '-') || topBitAfter(kGreaterShift) != (byte == '>') ||
        (topBitAfter(kDigitsAndSomeLettersShift) || second >= kLowestLetter) != alphanumeric ||
        (second & (kLowestLetter - 1)) != 0) {
      return false;
    }
  }
  return true;
}
static_assert(sortsEveryByteAsSaid());

// A table for each 16-byte lane, as the look-up takes it.
struct alignas(32) LaneTables {
  std::array<unsigned char, 32> bytes;
};
constexpr LaneTables inBothLanes(const std::array<unsigned char, 16>& table) {
  LaneTables tables{};
  for (std::size_t i = 0; i < 32; ++i) tables.bytes[i] = table[i % 16];
  return tables;
}

[[SLT_AVX2_TARGET, gnu::always_inline]] inline __m256i bothLanes(const LaneTables& tables) {
  return _mm256_load_si256(reinterpret_cast<const __m256i*>(tables.bytes.data()));
}

inline constexpr LaneTables kFirstLow = inBothLanes(kFirstByLow);
inline constexpr LaneTables kFirstHigh = inBothLanes(kFirstByHigh);
inline constexpr LaneTables kSecondLow = inBothLanes(kSecondByLow);
inline constexpr LaneTables kSecondHigh = inBothLanes(kSecondByHigh);

// The same byte in every place: the constants the byte tests take.
constexpr LaneTables everywhere(unsigned char byte) {
  LaneTables tables{};
  for (unsigned char& each : tables.bytes) each = byte;
  return tables;
}
inline constexpr LaneTables kLowHalves = everywhere(0x0F);
inline constexpr LaneTables kBracketLift = everywhere(0x80 - nibble_classes::kLowestBracket);
inline constexpr LaneTables kLetterLift = everywhere(0x80 - nibble_classes::kLowestLetter);
inline constexpr LaneTables kEndLift = everywhere(0x80 - nibble_classes::kLowestEnd);

[[SLT_AVX2_TARGET, gnu::always_inline]] inline std::uint32_t bitsOf(__m256i tests) {
  return static_cast<std::uint32_t>(_mm256_movemask_epi8(tests));
}

// The bytes in any class from `lowest` up: a class byte from `lowest` up
// reaches the top bit when 0x80 - lowest is added to it, and one below
// does not. (A saturating add, so that none wraps round.)
[[SLT_AVX2_TARGET, gnu::always_inline]] inline std::uint32_t fromClassUp(__m256i classes,
                                                                         const LaneTables& lift) {
  return bitsOf(_mm256_adds_epu8(classes, bothLanes(lift)));
}

[[SLT_AVX2_TARGET, gnu::always_inline]] inline Half halfAt(const char* p) {
  using namespace nibble_classes;
  const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  const __m256i high = _mm256_and_si256(_mm256_srli_epi16(bytes, 4), bothLanes(kLowHalves));
  const __m256i first = _mm256_and_si256(_mm256_shuffle_epi8(bothLanes(kFirstLow), bytes),
                                         _mm256_shuffle_epi8(bothLanes(kFirstHigh), high));
  const __m256i second = _mm256_and_si256(_mm256_shuffle_epi8(bothLanes(kSecondLow), bytes),
                                          _mm256_shuffle_epi8(bothLanes(kSecondHigh), high));
  // A shift of 16-bit lanes moves each byte's own bit to its top bit: the
  // bits that cross from the byte below land beneath it.
  return {fromClassUp(first, kBracketLift), fromClassUp(first, kEndLift),
          bitsOf(_mm256_slli_epi16(first, kHyphenShift)),
          bitsOf(_mm256_slli_epi16(first, kGreaterShift)),
          bitsOf(_mm256_slli_epi16(first, kDigitsAndSomeLettersShift)) |
              fromClassUp(second, kLetterLift)};
}

[[gnu::always_inline]] inline std::uint64_t joined(std::uint32_t low, std::uint32_t high) {
  return low | static_cast<std::uint64_t>(high) << 32;
}

}  // namespace plain_block_avx2

// The plain bytes from `p` as plainBlockAt() takes them (lexer/plain_block.h),
// read 64 at a time. Rather than nothing when a byte is not plain, the
// block is the plain bytes in front of the first that is not: it ends after
// the last blank, bracket or ";" among those, and `length` is 0 only when
// there is none. A ">" counts as an arrow's end only after two hyphens of
// the same block, as there.
//
// The 64 bytes from `p` must be readable: the caller reads the last
// stretch of a text, shorter than that, with the 16-byte form or token by
// token.
[[SLT_AVX2_TARGET, gnu::always_inline]] inline PlainBlock plainBlock64At(const char* p) {
  using namespace plain_block_avx2;
  const Half low = halfAt(p);
  const Half high = halfAt(p + 32);
  const std::uint64_t brackets = joined(low.brackets, high.brackets);
  const std::uint64_t ends = joined(low.ends, high.ends);
  const std::uint64_t hyphens = joined(low.hyphens, high.hyphens);
  const std::uint64_t arrowEnds =
      joined(low.greater, high.greater) & (hyphens << 1) & (hyphens << 2);
  const std::uint64_t plain =
      ends | hyphens | arrowEnds | joined(low.alphanumeric, high.alphanumeric);
  // How many bytes come before the first that is not plain: 64 when none.
  const auto plainPrefix = static_cast<unsigned>(_tzcnt_u64(~plain));
  const std::uint64_t endsInPrefix = _bzhi_u64(ends, plainPrefix);
  if (endsInPrefix == 0) return {0, 0};
  const unsigned length = 64 - static_cast<unsigned>(__builtin_clzll(endsInPrefix));
  return {length, _bzhi_u64(brackets, length)};
}

// The block of 64 bytes from `p` on a stretch (lexer/plain_block.h).
[[SLT_AVX2_TARGET, gnu::always_inline]] inline StretchBlock stretchBlock64At(const char* p) {
  using namespace plain_block_avx2;
  const Half low = halfAt(p);
  const Half high = halfAt(p + 32);
  return stretchBlockOf({joined(low.brackets, high.brackets), joined(low.ends, high.ends),
                         joined(low.hyphens, high.hyphens), joined(low.greater, high.greater),
                         joined(low.alphanumeric, high.alphanumeric)},
                        p);
}

}  // namespace sl

#endif
