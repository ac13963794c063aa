// The failure's place as the library's callers get it
// (sltranslate/translate.h).

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "sltranslate/translate.h"
#include "support/oracle.h"
#include "support/reference_translator.h"

namespace sltranslate {
namespace {

// The message the translation raises, and where it was found.
struct Case {
  std::string text;
  std::string message;
  std::size_t offset;
};

TEST(FailureOffset, PointsAtWhatTheMessageReports) {
  const Case cases[] = {
      // The byte no token can start at: the message quotes the text from it.
      {"(a !b)", "Invalid Small Lisp Expression !b)", 3},
      {"a +", "Invalid Small Lisp Expression +", 2},
      {"+", "Invalid Small Lisp Expression +", 0},
      {"[a --> !", "Invalid Small Lisp Expression !", 7},
      {"(a \x80 b)", "Invalid Small Lisp Expression \x80 b)", 3},
      {"f[\"x\"; \"y\" ~", "Invalid Small Lisp Expression ~", 11},
      // The bracket that opened the innermost one left open, whatever
      // stands between it and its first token.
      {"[a --> b", "Invalid Expression: athenb", 0},
      {"f[x; 2", "Invalid Expression: x,(NUM\"2\")", 1},
      {"([b --> c", "Invalid Expression: bthenc", 1},
      {"(", "Invalid Expression: ", 0},
      {"( \t\xA0\r", "Invalid Expression: ", 0},
      {"x[ (\n", "Invalid Expression: ", 3},
      {"(a (b) (c) (d e", "Invalid Expression: ,d,e", 11},
      {"(x (b) [c --> (d)] f[g]", "Invalid Expression: ,x,(LST[b]),ifcthen(LST[d]),f(g)", 0},
      {"(x (b) [c --> (d)] f[g", "Invalid Expression: g", 20},
      {"[[[[a --> b", "Invalid Expression: athenb", 3},
      // The JavaScript module's own cases: a literal left open ends the
      // text, and a byte is a byte whatever encoding made it.
      {"f[x; \"a]", "Invalid Expression: x,(SYM\"a])", 1},
      {"(x \"a)", "Invalid Expression: ,x,(SYM\"a))", 0},
      {"(\xC3\xA9 x)", "Invalid Small Lisp Expression \xC3\xA9 x)", 1},
      {"(x\xC3\xA9", "Invalid Small Lisp Expression \xA9", 3},
      {"(\xC0x)", "Invalid Small Lisp Expression \xC0x)", 1},
  };
  for (const Case& c : cases) {
    try {
      translate(c.text);
      ADD_FAILURE() << "translated: " << c.text;
    } catch (const FatalError& e) {
      EXPECT_EQ(e.message(), c.message) << c.text;
    }
    EXPECT_EQ(failureOffset(c.text), c.offset) << c.text;
  }
}

// Where nothing failed there is no place: a failure after the expression
// that the translation never looked at does not count.
TEST(FailureOffset, NoneForATextThatTranslates) {
  for (const std::string text : {"", "f[x; 2]", "(a b) +", "a b+", "\"(\" (", "[a --> b] ["}) {
    EXPECT_EQ(failureOffset(text), std::nullopt) << text;
  }
}

// Every short text over an alphabet that reaches each form, each failure
// and whitespace in front of a bracket's first token: the place is where the
// reference translator finds it.
TEST(FailureOffset, AgreesWithTheReferenceOnEveryShortText) {
  const std::vector<std::string> alphabet = {"(", ")", "[", "]", ";", "-->",
                                             "x", "1", " ", "!", "\""};
  for (const std::string& text : sl::testing::everyText(alphabet, 5)) {
    const auto reference = sl::testing::ReferenceTranslator::judge(text);
    ASSERT_TRUE(reference.has_value());
    if (reference->outcome.starts_with("!")) {
      ASSERT_EQ(failureOffset(text), reference->failureOffset) << text;
    } else {
      ASSERT_EQ(failureOffset(text), std::nullopt) << text;
    }
  }
}

// A million brackets open: found without a deep native stack.
TEST(FailureOffset, DeepNestingLeftOpen) {
  EXPECT_EQ(failureOffset(std::string(1'000'000, '(') + "x"), 999'999u);
  std::string calls;
  for (int i = 0; i < 1'000'000; ++i) calls += "f[";
  EXPECT_EQ(failureOffset(calls + "a; b"), 1'999'999u);
}

}  // namespace
}  // namespace sltranslate
