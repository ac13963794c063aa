#pragma once

// The character classes of the input language, one table of 256 bytes.

#include <array>
#include <cstdint>

namespace sl {

// Character classes of the input language over all 256 byte values, fixed to
// the Latin-1 letter ranges so that no locale can change them. Callers pass
// bytes as unsigned char: a plain char is signed here and would index below
// the table for every byte from 0x80 up.
namespace char_class {
inline constexpr std::uint8_t kLower = 1;
inline constexpr std::uint8_t kLetterOrDigit = 2;
inline constexpr std::uint8_t kDigit = 4;
inline constexpr std::uint8_t kWhitespace = 8;
inline constexpr std::uint8_t kSpecial = 16;

constexpr std::array<std::uint8_t, 256> makeTable() {
  std::array<std::uint8_t, 256> table{};
  auto mark = [&table](int from, int to, std::uint8_t flags) {
    for (int c = from; c <= to; ++c) table[static_cast<std::size_t>(c)] |= flags;
  };
  mark('a', 'z', kLower | kLetterOrDigit);
  mark(0xDF, 0xF6, kLower | kLetterOrDigit);
  mark(0xF8, 0xFF, kLower | kLetterOrDigit);
  mark('A', 'Z', kLetterOrDigit);
  mark(0xC0, 0xD6, kLetterOrDigit);
  mark(0xD8, 0xDE, kLetterOrDigit);
  mark('0', '9', kDigit | kLetterOrDigit);
  mark(0x09, 0x0D, kWhitespace);
  mark(0x20, 0x20, kWhitespace);
  mark(0xA0, 0xA0, kWhitespace);
  for (char c : {'(', ')', '-', ';', '[', ']'}) table[static_cast<unsigned char>(c)] |= kSpecial;
  return table;
}

inline constexpr std::array<std::uint8_t, 256> kTable = makeTable();

constexpr bool has(unsigned char c, std::uint8_t flag) {
  return (kTable[c] & flag) != 0;
}
}  // namespace char_class

constexpr bool isLowerLetter(unsigned char c) {
  return char_class::has(c, char_class::kLower);
}
constexpr bool isLetterOrDigit(unsigned char c) {
  return char_class::has(c, char_class::kLetterOrDigit);
}
constexpr bool isDecimalDigit(unsigned char c) {
  return char_class::has(c, char_class::kDigit);
}
constexpr bool isWhitespace(unsigned char c) {
  return char_class::has(c, char_class::kWhitespace);
}
// The six characters that form a special token on their own.
constexpr bool isSpecialChar(unsigned char c) {
  return char_class::has(c, char_class::kSpecial);
}

}  // namespace sl
