// Tests of the 16 plain bytes passed over at once.

#include "lexer/plain_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/platform.h"

namespace sl {
namespace {

#if SLT_HAS_SSE2
// Each text is 16 bytes.
TEST(PlainBlock, EndsAfterItsLastBlankBracketOrSemicolon) {
  struct Case {
    const char* text;
    unsigned length;
    unsigned brackets;
  };
  const Case cases[] = {
      {"(a1 b) [c -->d]x", 15, 0b0100'0000'1010'0001},
      {"a-->b c;d e f g ", 16, 0},
      {"ab12 cd\t\n\r\v\fxyzw", 12, 0},
      {"]]]]]]]]]]]]]]]]", 16, 0xFFFF},
      // A name running on with no end in the block, and bytes that are not
      // plain: an upper-case letter, a quote, a ">" that is no arrow's end
      // here, a non-ASCII blank, a byte of no class.
      {"abcdefghijklmnop", 0, 0},
      {"a b c d e f g hA", 0, 0},
      {"a b\"c d e f g h ", 0, 0},
      {"->a b c d e f g ", 0, 0},
      {"-> a b c d e f g", 0, 0},
      {"\xA0 b c d e f g h ", 0, 0},
      {"a b c d e f g h!", 0, 0},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(std::string(c.text).size(), 16u) << c.text;
    const PlainBlock block = plainBlockAt(c.text);
    EXPECT_EQ(block.length, c.length) << c.text;
    EXPECT_EQ(block.brackets, c.brackets) << c.text;
  }
}

// Every byte value in the first two places of a block of names and blanks:
// plain exactly when it can only be part of a numeral, a name, a blank or a
// special token; a ">" there has no hyphens in the block before it.
TEST(PlainBlock, TakesExactlyThePlainBytes) {
  const auto plain = [](int c) {
    return (c >= 0x09 && c <= 0x0D) || c == ' ' || (c >= '0' && c <= '9') ||
           (c >= 'a' && c <= 'z') || c == '(' || c == ')' || c == '[' || c == ']' || c == ';' ||
           c == '-';
  };
  for (int c = 0; c < 256; ++c) {
    for (unsigned at : {0u, 1u}) {
      std::string text = "a b c d e f g h ";
      text[at] = static_cast<char>(c);
      const bool bracket = c == '(' || c == ')' || c == '[' || c == ']';
      const PlainBlock block = plainBlockAt(text.data());
      EXPECT_EQ(block.length, plain(c) ? 16u : 0u) << c << " at " << at;
      EXPECT_EQ(block.brackets, bracket ? 1u << at : 0u) << c << " at " << at;
    }
  }
}
#else
// Without the vector code no block is passed over: each is left to be read
// token by token, and nothing is stored for its brackets.
TEST(PlainBlock, LeavesEveryBlockToBeReadTokenByToken) {
  const PlainBlock block = plainBlockAt("(a1 b) [c -->d]x");
  EXPECT_EQ(block.length, 0u);
  EXPECT_EQ(block.brackets, 0u);
}
#endif

}  // namespace
}  // namespace sl
