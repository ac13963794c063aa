#include "support/piece_lists.h"

#include <gtest/gtest.h>

#include "translator/translation_cases.h"

namespace sl::testing {
namespace {

// The sink contract holds as the engine is compiled: piece() and pieces()
// are required, opened() is wanted only by the sinks that watch brackets.
struct NullSink {
  void piece(std::string_view) {}
  void pieces(FixedPieces) {}
};
struct PiecesOnly {
  void piece(std::string_view);
};
static_assert(PieceSink<NullSink> && !WatchesBrackets<NullSink>);
static_assert(!PieceSink<PiecesOnly> && !PieceSink<int>);

TEST(TranslateExpression, Forms) {
  for (const TranslationCase& c : expressionFormCases())
    EXPECT_EQ(outcomeOf(translateExpression, c.text), c.expected) << c.text;
}

// The position after the first token is asked about before that token is
// classified; nothing past a bracketed form's closing token is asked about.
TEST(TranslateExpression, LookAheadDecidesWhetherALexicalFailureIsMet) {
  for (const TranslationCase& c : lookAheadCases())
    EXPECT_EQ(outcomeOf(translateExpression, c.text), c.expected) << c.text;
}

TEST(TranslateExpression, InnermostOpenBracketReports) {
  for (const TranslationCase& c : innermostOpenBracketCases())
    EXPECT_EQ(outcomeOf(translateExpression, c.text), c.expected) << c.text;
}

// A recursive descent could not survive this depth; the explicit stack can.
TEST(TranslateExpression, NestingDepthIsNotLimited) {
  constexpr std::size_t kDepth = 1'000'000;
  const std::string text = std::string(kDepth, '(') + "x" + std::string(kDepth, ')');
  const TranslationResult result = translateExpression(tokenize(text));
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
  EXPECT_TRUE(result.rest.isEmpty());

  const std::string unclosed = std::string(kDepth, '[') + "a --> b";
  EXPECT_EQ(outcomeOf(translateExpression, unclosed).pieces,
            std::vector<std::string>{"!Invalid Expression: athenb"});
}

}  // namespace
}  // namespace sl::testing
