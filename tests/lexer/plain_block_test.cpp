// Tests of the plain bytes passed over at once.

#include "lexer/plain_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "common/platform.h"
#include "common/vector_form.h"
#include "lexer/plain_block_avx2.h"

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

#if SLT_HAS_AVX2
[[SLT_AVX2_TARGET]] PlainBlock plainBlock64(const std::string& text) {
  return plainBlock64At(text.data());
}
[[SLT_AVX2_TARGET]] StretchBlock stretchBlock64(const char* p) {
  return stretchBlock64At(p);
}
#endif

#if SLT_HAS_SSE2
// Runs `check(form, read)` with each form's reading of a block on a stretch
// that runs here.
template <typename Check>
void forEachStretchReading(Check check) {
  check("SSE2", [](const char* p) { return stretchBlockAt(p); });
#if SLT_HAS_AVX2
  if (runsHere(VectorForm::kAvx2)) check("AVX2", stretchBlock64);
#endif
}

// Two blanks, then 64 bytes of names and blanks: the block is read from the
// third byte, with the blank at each odd place of it.
std::string stretchText() {
  std::string text = "  ";
  for (int i = 0; i < 32; ++i) text += "a ";
  return text;
}
constexpr std::uint64_t kOddPlaces = 0xAAAA'AAAA'AAAA'AAAA;

// Every byte value at the first and last places of each 16 bytes: the
// stretch goes on exactly when it is plain and no bracket, and marks it
// among the ends exactly when it ends a token.
TEST(StretchBlock, TakesExactlyThePlainBytesThatAreNoBracket) {
  const auto plain = [](int c) {
    return (c >= 0x09 && c <= 0x0D) || c == ' ' || (c >= '0' && c <= '9') ||
           (c >= 'a' && c <= 'z') || c == ';' || c == '-';
  };
  const auto ends = [](int c) { return (c >= 0x09 && c <= 0x0D) || c == ' ' || c == ';'; };
  forEachStretchReading([&](const char* form, auto read) {
    for (int c = 0; c < 256; ++c) {
      for (const unsigned at : {0u, 1u, 15u, 16u, 31u, 32u, 47u, 48u, 62u, 63u}) {
        std::string text = stretchText();
        text[2 + at] = static_cast<char>(c);
        const StretchBlock block = read(text.data() + 2);
        EXPECT_EQ(block.goesOn, plain(c)) << form << ": " << c << " at " << at;
        if (!block.goesOn) continue;
        const std::uint64_t bit = std::uint64_t{1} << at;
        EXPECT_EQ(block.ends, ends(c) ? kOddPlaces | bit : kOddPlaces & ~bit)
            << form << ": " << c << " at " << at;
      }
    }
  });
}

// A ">" goes on the stretch only as an arrow's end: after two hyphens, in
// the block or in the two bytes in front of it, wherever the arrow stands
// and across each 16 bytes' edge.
TEST(StretchBlock, TakesAGreaterSignOnlyAfterTwoHyphens) {
  forEachStretchReading([](const char* form, auto read) {
    for (int start = -2; start <= 61; ++start) {
      for (const char* three : {"-->", "a->", "-a>", " ->"}) {
        std::string text = stretchText();
        text.replace(static_cast<std::size_t>(2 + start), 3, three);
        const bool arrow = three[0] == '-' && three[1] == '-';
        EXPECT_EQ(read(text.data() + 2).goesOn, arrow) << form << ": " << three << " at " << start;
      }
    }
  });
}
#endif

#if SLT_HAS_AVX2

// 64 bytes at once: the plain bytes in front of the first that is not make
// the block, up to the last end among them; brackets are marked in all 64
// places.
TEST(PlainBlock64, EndsAfterTheLastEndBeforeABytesThatIsNotPlain) {
  if (!runsHere(VectorForm::kAvx2)) GTEST_SKIP() << "AVX2 does not run here";
  struct Case {
    std::string text;
    unsigned length;
    std::uint64_t brackets;
  };
  // 63 bytes, the last a blank at 62.
  const std::string names = "ab cd ef gh ij kl mn op qr st uv wx yz 01 23 45 67 89 ab cd ef ";
  const Case cases[] = {
      {names + " ", 64, 0},
      {names + "h", 63, 0},
      {std::string(64, '('), 64, ~std::uint64_t{0}},
      {std::string(63, ']') + "x", 63, (std::uint64_t{1} << 63) - 1},
      {"x" + std::string(62, ' ') + "(", 64, std::uint64_t{1} << 63},
      // Stopped by a byte that is not plain: an upper-case letter, a quote,
      // a ">" with no arrow, a byte of no class, at either half.
      {"ab cD" + names.substr(5) + " ", 3, 0},
      {"(a \"" + names.substr(4) + " ", 3, 1},
      {names.substr(0, 40) + "->" + names.substr(42) + " ", 39, 0},
      {"-->" + names.substr(3) + " ", 64, 0},
      {"!" + names.substr(1) + " ", 0, 0},
      {names.substr(0, 33) + "\xA0" + names.substr(34) + " ", 33, 0},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(c.text.size(), 64u) << c.text;
    const PlainBlock block = plainBlock64(c.text);
    EXPECT_EQ(block.length, c.length) << c.text;
    EXPECT_EQ(block.brackets, c.brackets) << c.text;
  }
}

// Every byte value at the first and last place of each half of a block of
// names and blanks: the block stops in front of it exactly when it is not
// plain, and marks it exactly when it is a bracket.
TEST(PlainBlock64, TakesExactlyThePlainBytes) {
  if (!runsHere(VectorForm::kAvx2)) GTEST_SKIP() << "AVX2 does not run here";
  const auto plain = [](int c) {
    return (c >= 0x09 && c <= 0x0D) || c == ' ' || (c >= '0' && c <= '9') ||
           (c >= 'a' && c <= 'z') || c == '(' || c == ')' || c == '[' || c == ']' || c == ';' ||
           c == '-';
  };
  std::string blanks;
  for (int i = 0; i < 32; ++i) blanks += "a ";
  for (int c = 0; c < 256; ++c) {
    for (const unsigned at : {0u, 31u, 32u, 63u}) {
      std::string text = blanks;
      text[at] = static_cast<char>(c);
      const bool bracket = c == '(' || c == ')' || c == '[' || c == ']';
      const PlainBlock block = plainBlock64(text);
      // In front of a byte that is not plain, the block ends after the
      // last blank before it; so it does where the byte in the last place
      // ends no token.
      const bool ends = bracket || c == ' ' || c == ';' || (c >= 0x09 && c <= 0x0D);
      const unsigned length = !plain(c) ? at - at % 2 : (at == 63 && !ends ? 62u : 64u);
      EXPECT_EQ(block.length, length) << c << " at " << at;
      EXPECT_EQ(block.brackets, bracket ? std::uint64_t{1} << at : 0u) << c << " at " << at;
    }
  }
}
#endif

}  // namespace
}  // namespace sl
