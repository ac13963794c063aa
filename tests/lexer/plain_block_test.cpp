#include "lexer/plain_block.h"

#include <gtest/gtest.h>

#include <string>

namespace sl {
namespace {

#if defined(__SSE2__)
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
#endif

}  // namespace
}  // namespace sl
