// Tests of the character classes.

#include "lexer/char_classes.h"

#include <gtest/gtest.h>

namespace sl {
namespace {

// Every byte value, checked against the ranges written out plainly, so a
// slip in the table or a signed-char comparison shows up at its byte.
TEST(CharClasses, EveryByteMatchesItsRanges) {
  // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
  // never end.
  for (int c = 0; c < 256; ++c) {
    const auto b = static_cast<unsigned char>(c);
    // 0xF7, the Latin-1 division sign, falls between the last two ranges and is no letter; the
    // open range ends at 0xFF, the loop's last value.
    const bool lower = (c >= 0x61 && c <= 0x7A) || (c >= 0xDF && c <= 0xF6) || c >= 0xF8;
    const bool upper =
        (c >= 0x41 && c <= 0x5A) || (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xDE);
    const bool digit = c >= 0x30 && c <= 0x39;
    const bool white = (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0xA0;
    EXPECT_EQ(isLowerLetter(b), lower) << c;
    // Upper case is checked only through this call: 0x41 must pass here yet fail as a lower letter
    // and as a digit.
    EXPECT_EQ(isLetterOrDigit(b), lower || upper || digit) << c;
    EXPECT_EQ(isDecimalDigit(b), digit) << c;
    EXPECT_EQ(isWhitespace(b), white) << c;
  }
}

TEST(CharClasses, RangeBoundaries) {
  struct Case {
    // Held as an int so that a failure prints the byte's number, not a raw character.
    int byte;
    bool lower, letterOrDigit, whitespace;
  };
  // Expected values are literals, independent of the range formulas above. 0x60 and 0x7B sit just
  // outside a to z, and 0xD7 and 0xF7 are gaps among the letters.
  const Case cases[] = {
      {0x60, false, false, false}, {0x7B, false, false, false}, {0xDF, true, true, false},
      {0xFF, true, true, false},   {0xF7, false, false, false}, {0xDE, false, true, false},
      {0xC0, false, true, false},  {0xD8, false, true, false},  {0xD7, false, false, false},
      {0xBF, false, false, false}, {0x5F, false, false, false}, {0xAA, false, false, false},
      {0xB5, false, false, false}, {0xA0, false, false, true},  {0x0B, false, false, true},
      {0x00, false, false, false}, {0x1C, false, false, false}, {0x85, false, false, false},
  };
  for (const Case& c : cases) {
    const auto b = static_cast<unsigned char>(c.byte);
    EXPECT_EQ(isLowerLetter(b), c.lower) << c.byte;
    EXPECT_EQ(isLetterOrDigit(b), c.letterOrDigit) << c.byte;
    EXPECT_EQ(isWhitespace(b), c.whitespace) << c.byte;
  }
}

}  // namespace
}  // namespace sl
