// Tests of the translation loop, through its pieces.

#include "support/piece_lists.h"

#include <gtest/gtest.h>

#include "translator/translation.h"
#include "translator/translation_cases.h"

namespace sl::testing {
namespace {

// What the translation hands its findings to is checked as it is compiled:
// a sink that misses one, or takes it in another form, is refused.
struct TokensOnly {
  void step();
  void name(const char*, const char*, bool);
  void token(const char*, const char*, bool);
};
// Where brackets open and close is taken without the place of the opening.
struct PlacelessBrackets : TokensOnly {
  void fixed(FixedPieces);
  void firstElement();
  void opened(Frame);
  void closed(Frame);
  void end();
  void lexicalFailure(const char*, const char*);
  void unclosed(std::string_view, std::size_t);
};
static_assert(!TranslationSink<TokensOnly> && !TranslationSink<PlacelessBrackets> &&
              !TranslationSink<int>);
static_assert(TranslationSink<IgnoringSink>);

TEST(TranslateExpression, Forms) {
  for (const TranslationCase& c : expressionFormCases())
    EXPECT_EQ(outcomeOf(piecesOfExpression, c.text), c.expected) << c.text;
}

// The position after the first token is asked about before that token is
// classified; nothing past a bracketed form's closing token is asked about.
TEST(TranslateExpression, LookAheadDecidesWhetherALexicalFailureIsMet) {
  for (const TranslationCase& c : lookAheadCases())
    EXPECT_EQ(outcomeOf(piecesOfExpression, c.text), c.expected) << c.text;
}

TEST(TranslateExpression, InnermostOpenBracketReports) {
  for (const TranslationCase& c : innermostOpenBracketCases())
    EXPECT_EQ(outcomeOf(piecesOfExpression, c.text), c.expected) << c.text;
}

// A recursive descent could not survive this depth; frames kept in memory
// can.
TEST(TranslateExpression, NestingDepthIsNotLimited) {
  constexpr std::size_t kDepth = 1'000'000;
  const std::string text = std::string(kDepth, '(') + "x" + std::string(kDepth, ')');
  const TranslationResult result = piecesOfExpression(text);
  ASSERT_EQ(result.pieces.size(), kDepth * 5 + 1);
  for (std::size_t level = 0; level < kDepth; ++level) {
    ASSERT_EQ(result.pieces[3 * level], "(");
    ASSERT_EQ(result.pieces[3 * level + 1], "LST");
    ASSERT_EQ(result.pieces[3 * level + 2], "[");
  }
  EXPECT_EQ(result.pieces[3 * kDepth], "x");
  for (std::size_t i = 3 * kDepth + 1; i < result.pieces.size(); i += 2) {
    ASSERT_EQ(result.pieces[i], "]");
    ASSERT_EQ(result.pieces[i + 1], ")");
  }
  EXPECT_TRUE(result.rest.atEndOrRaise());

  const std::string unclosed = std::string(kDepth, '[') + "a --> b";
  EXPECT_EQ(outcomeOf(piecesOfExpression, unclosed).pieces,
            std::vector<std::string>{"!Invalid Expression: athenb"});
}

}  // namespace
}  // namespace sl::testing
