#pragma once

// What token each byte begins: the table the translation dispatches on.

#include <array>
#include <cstddef>
#include <cstdint>

#include "lexer/char_classes.h"

namespace sl {

// What a byte begins where a token may start, from the character classes:
// the translation tells each token by one look-up of its first byte and one
// jump.
enum class Start : std::uint8_t {
  kWhitespace,
  kNumeral,
  kName,
  kLiteral,
  kHyphen,
  kOpenParen,
  kCloseParen,
  kOpenSquare,
  kCloseSquare,
  kSemicolon,
  // Whitespace too, but told apart: it is what stands after a padded text.
  kLineFeed,
  kFailure,
};

constexpr std::array<Start, 256> makeStarts() {
  std::array<Start, 256> starts{};
  for (int c = 0; c < 256; ++c) {
    const auto byte = static_cast<unsigned char>(c);
    Start start = Start::kFailure;
    if (byte == '\n') {
      start = Start::kLineFeed;
    } else if (isWhitespace(byte)) {
      start = Start::kWhitespace;
    } else if (isDecimalDigit(byte)) {
      start = Start::kNumeral;
    } else if (isLowerLetter(byte)) {
      start = Start::kName;
    } else if (byte == '"') {
      start = Start::kLiteral;
    } else if (isSpecialChar(byte)) {
      switch (byte) {
        case '-':
          start = Start::kHyphen;
          break;
        case '(':
          start = Start::kOpenParen;
          break;
        case ')':
          start = Start::kCloseParen;
          break;
        case '[':
          start = Start::kOpenSquare;
          break;
        case ']':
          start = Start::kCloseSquare;
          break;
        default:  // ';', the last of the six
          start = Start::kSemicolon;
          break;
      }
    }
    starts[static_cast<std::size_t>(c)] = start;
  }
  return starts;
}
inline constexpr std::array<Start, 256> kStarts = makeStarts();

// The translation's jump on a byte's start takes it that the table holds
// nothing beyond these: a Start added after kFailure needs its case there,
// and this check moved.
constexpr bool holdsOnlyStarts(const std::array<Start, 256>& starts) {
  for (Start start : starts) {
    if (start > Start::kFailure) return false;
  }
  return true;
}
static_assert(holdsOnlyStarts(kStarts));

inline Start startAt(const char* p) {
  return kStarts[static_cast<unsigned char>(*p)];
}

}  // namespace sl
