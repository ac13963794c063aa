// Tests of the token classes as plainly defined.

#include "support/token_predicates.h"

#include <gtest/gtest.h>

#include <string>

namespace sl {
namespace {

// Holds the token predicates to a table of whole strings. Each row gives the answers expected of
// the number, identifier, quoted and special predicates, and the answer expected of isValidToken
// is derived as the "or" of those four. A second test adds a few texts with literal expectations,
// independent of that derivation.
struct Case {
  std::string text;
  bool number, identifier, quoted, special;
};

TEST(TokenClasses, Table) {
  // A further quote inside a quoted text is accepted when the text also ends in one: "a"b" passes,
  // "ab"c does not.
  const Case cases[] = {
      {"007", true, false, false, false},      {"", true, false, false, false},
      {"12a", false, false, false, false},     {"-5", false, false, false, false},
      {"aB9", false, true, false, false},      {"x", false, true, false, false},
      {"Ab", false, false, false, false},      {"a_b", false, false, false, false},
      {"a-b", false, false, false, false},     {"\xDFx", false, true, false, false},
      {"a\xD7", false, false, false, false},   {"\"", false, false, true, false},
      {"\"abc", false, false, true, false},    {"\"a b\"", false, false, true, false},
      {"\"\"", false, false, true, false},     {"\"ab\"\"", false, false, true, false},
      {"\"a\"b\"", false, false, true, false}, {"\"ab\"c", false, false, false, false},
      {"a\"", false, false, false, false},     {"-", false, false, false, true},
      {"(", false, false, false, true},        {"]", false, false, false, true},
      {",", false, false, false, false},       {"--", false, false, false, false},
      {"-->", false, false, false, false},     {"((", false, false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isNumberToken(c.text), c.number) << c.text;
    // The empty text counts as a number, hence as valid; its identifier and quoted columns are not
    // checked.
    if (!c.text.empty()) {
      EXPECT_EQ(isIdentifierToken(c.text), c.identifier) << c.text;
      EXPECT_EQ(isQuotedToken(c.text), c.quoted) << c.text;
    }
    EXPECT_EQ(isSpecialToken(c.text), c.special) << c.text;
    EXPECT_EQ(isValidToken(c.text), c.number || c.identifier || c.quoted || c.special) << c.text;
  }
}

TEST(TokenClasses, ValidTokenExamples) {
  for (const char* valid : {"-", "(", "]", "\"x y"}) EXPECT_TRUE(isValidToken(valid)) << valid;
  // As "--" is refused, growing a token byte by byte never reaches "-->".
  for (const char* invalid : {"--", "->", "A"}) EXPECT_FALSE(isValidToken(invalid)) << invalid;
}

}  // namespace
}  // namespace sl
