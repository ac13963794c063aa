#include <gtest/gtest.h>

#include "support/piece_lists.h"
#include "translator/translation_cases.h"

namespace sl::testing {
namespace {

// Each case is the text after the opening token, and the bare pieces of the
// bracket with the tokens left after its closing token.
struct Case {
  std::string text;
  Outcome expected;
};

TEST(BracketedSequences, Clauses) {
  const Case cases[] = {
      {"a --> b; c --> d]", {{"a", "then", "b", "else", "if", "c", "then", "d"}, {}}},
      {"a --> b] x", {{"a", "then", "b"}, {"x"}}},
      {"]", {{}, {}}},
      {"; ]", {{"else", "if"}, {}}},
      {"--> ]", {{"then"}, {}}},
      {"a --> b --> c]", {{"a", "then", "b", "then", "c"}, {}}},
      {"a b --> c]", {{"a", "b", "then", "c"}, {}}},
      {"1 --> x]", {{"(", "NUM", "\"", "1", "\"", ")", "then", "x"}, {}}},
      {"a --> [b --> c]]", {{"a", "then", "if", "b", "then", "c"}, {}}},
      {"f[x] --> 1]", {{"f", "(", "x", ")", "then", "(", "NUM", "\"", "1", "\"", ")"}, {}}},
      {"a --> )]", {{"a", "then", ")"}, {}}},
      {"a --> b", {{"!Invalid Expression: athenb"}, {}}},
      {"", {{"!Invalid Expression: "}, {}}},
      {"a --> !x]", {{"!Invalid Small Lisp Expression !x]"}, {}}},
      {"a --> [b --> c", {{"!Invalid Expression: bthenc"}, {}}},
      {"(a] --> b]", {{"!Invalid Expression: ,a,],-->,b,]"}, {}}},
  };
  for (const Case& c : cases) EXPECT_EQ(outcomeOf(translateClauses, c.text), c.expected) << c.text;
}

TEST(BracketedSequences, ListElements) {
  const Case cases[] = {
      {"1 x)", {{",", "(", "NUM", "\"", "1", "\"", ")", ",", "x"}, {}}},
      {")", {{","}, {}}},
      {"a)", {{",", "a"}, {}}},
      {"a ; b)", {{",", "a", ",", ";", ",", "b"}, {}}},
      {"] - --> )", {{",", "]", ",", "-", ",", "-->"}, {}}},
      {"a (b))", {{",", "a", ",", "(", "LST", "[", "b", "]", ")"}, {}}},
      {"a) b", {{",", "a"}, {"b"}}},
      {"a b", {{"!Invalid Expression: ,a,b"}, {}}},
      {"1 [b --> c)", {{"!Invalid Expression: bthenc)"}, {}}},
      {"a[b --> c)", {{"!Invalid Expression: b-->c)"}, {}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(outcomeOf(translateListElements, c.text), c.expected) << c.text;
  }
}

TEST(BracketedSequences, Arguments) {
  const Case cases[] = {
      {"x; 2]", {{"x", ",", "(", "NUM", "\"", "2", "\"", ")"}, {}}},
      {"]", {{}, {}}},
      {"a b]", {{"a", "b"}, {}}},
      {"; ;]", {{",", ","}, {}}},
      {"g[x]]", {{"g", "(", "x", ")"}, {}}},
      {"a )]", {{"a", ")"}, {}}},
      {"- -->]", {{"-", "-->"}, {}}},
      {"a; b", {{"!Invalid Expression: a,b"}, {}}},
      {"a; [b --> c]", {{"!Invalid Expression: a,ifbthenc"}, {}}},
      {"a; [b --> c", {{"!Invalid Expression: bthenc"}, {}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(outcomeOf(translateArguments, c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace sl::testing
