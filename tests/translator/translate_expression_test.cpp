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

struct Case {
  std::string text;
  Outcome expected;
};

const std::string kInvalid = "!Invalid Small Lisp Expression ";

TEST(TranslateExpression, Forms) {
  const Case cases[] = {
      {"", {{}, {}}},
      {"0042", {{"(", "NUM", "\"", "0042", "\"", ")"}, {}}},
      {"x", {{"x"}, {}}},
      {"a b", {{"a"}, {"b"}}},
      {"f[x; 2]", {{"f", "(", "x", ",", "(", "NUM", "\"", "2", "\"", ")", ")"}, {}}},
      {"f[]", {{"f", "(", ")"}, {}}},
      {"()", {{"(", "LST", "[", "]", ")"}, {}}},
      {"(a 1)", {{"(", "LST", "[", "a", ",", "(", "NUM", "\"", "1", "\"", ")", "]", ")"}, {}}},
      {"\"ab\"", {{"(", "SYM", "\"ab\"", ")"}, {}}},
      {"[p --> a; q --> b]", {{"if", "p", "then", "a", "else", "if", "q", "then", "b"}, {}}},
      {"[]", {{"if"}, {}}},
      {")", {{")"}, {}}},
      {"]", {{"]"}, {}}},
      {";", {{";"}, {}}},
      {"-", {{"-"}, {}}},
      {"--> x", {{"-->"}, {"x"}}},
      {"5[x]", {{"(", "NUM", "\"", "5", "\"", ")"}, {"[", "x", "]"}}},
      {"\"s\"[x]", {{"(", "SYM", "\"s\"", ")"}, {"[", "x", "]"}}},
      {"(f[x])", {{"(", "LST", "[", "f", "(", "x", ")", "]", ")"}, {}}},
      {"if[x]", {{"if", "(", "x", ")"}, {}}},
      {"then", {{"then"}, {}}},
      {"f [x] y", {{"f", "(", "x", ")"}, {"y"}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(outcomeOf(translateExpression, c.text), c.expected) << c.text;
}

// The position after the first token is asked about before that token is
// classified; nothing past a bracketed form's closing token is asked about.
TEST(TranslateExpression, LookAheadDecidesWhetherALexicalFailureIsMet) {
  const Case cases[] = {
      {"(a b) +", {{"(", "LST", "[", "a", ",", "b", "]", ")"}, {kInvalid + "+"}}},
      {"f[x]+", {{"f", "(", "x", ")"}, {kInvalid + "+"}}},
      {"[a --> b] +", {{"if", "a", "then", "b"}, {kInvalid + "+"}}},
      {"a b+", {{"a"}, {"b", kInvalid + "+"}}},
      {"a +", {{kInvalid + "+"}, {}}},
      {"5 +", {{kInvalid + "+"}, {}}},
      {"\"s\" +", {{kInvalid + "+"}, {}}},
      {"--> +", {{kInvalid + "+"}, {}}},
      {"(a !b)", {{kInvalid + "!b)"}, {}}},
      {"[a --> !", {{kInvalid + "!"}, {}}},
      {"+", {{kInvalid + "+"}, {}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(outcomeOf(translateExpression, c.text), c.expected) << c.text;
}

TEST(TranslateExpression, InnermostOpenBracketReports) {
  const Case cases[] = {
      {"(a b", {{"!Invalid Expression: ,a,b"}, {}}},
      {"f[x; 2", {{"!Invalid Expression: x,(NUM\"2\")"}, {}}},
      {"[a --> b", {{"!Invalid Expression: athenb"}, {}}},
      {"([b --> c", {{"!Invalid Expression: bthenc"}, {}}},
      {"(", {{"!Invalid Expression: "}, {}}},
      // The innermost bracket is the last one opened at its depth, not the
      // first: closed siblings before it contribute nothing.
      {"(a (b) (c) (d e", {{"!Invalid Expression: ,d,e"}, {}}},
      {"(x (b) [c --> (d)] f[g]", {{"!Invalid Expression: ,x,(LST[b]),ifcthen(LST[d]),f(g)"}, {}}},
      {"(x (b) [c --> (d)] f[g", {{"!Invalid Expression: g"}, {}}},
      {"[(a) --> f[x] ((y)", {{"!Invalid Expression: ,(LST[y])"}, {}}},
  };
  for (const Case& c : cases)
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
