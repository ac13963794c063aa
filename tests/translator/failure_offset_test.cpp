#include "translator/failure_offset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sltranslate/translate.h"
#include "support/oracle.h"
#include "support/reference_translator.h"

namespace sl {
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
  };
  for (const Case& c : cases) {
    try {
      sltranslate::translate(c.text);
      ADD_FAILURE() << "translated: " << c.text;
    } catch (const sltranslate::FatalError& e) {
      EXPECT_EQ(e.message(), c.message) << c.text;
    }
    EXPECT_EQ(failureOffset(c.text), c.offset) << c.text;
  }
}

// Where nothing failed, the whole text got through: a failure after the
// expression that the translation never looked at does not count.
TEST(FailureOffset, ATextThatTranslatesGivesItsLength) {
  for (const std::string text : {"", "f[x; 2]", "(a b) +", "a b+", "\"(\" (", "[a --> b] ["}) {
    EXPECT_EQ(failureOffset(text), text.size()) << text;
  }
}

// Every short text over an alphabet that reaches each form, each failure
// and whitespace in front of a bracket's first token: the place is where the
// reference translator finds it.
TEST(FailureOffset, AgreesWithTheReferenceOnEveryShortText) {
  const std::vector<std::string> alphabet = {"(", ")", "[", "]", ";", "-->",
                                             "x", "1", " ", "!", "\""};
  for (const std::string& text : testing::everyText(alphabet, 5)) {
    const auto reference = testing::ReferenceTranslator::judge(text);
    ASSERT_TRUE(reference.has_value());
    ASSERT_EQ(failureOffset(text), reference->failureOffset) << text;
  }
}

// A million brackets open: found without a deep native stack.
TEST(FailureOffset, DeepNestingLeftOpen) {
  const std::string text = std::string(1'000'000, '(') + "x";
  EXPECT_EQ(failureOffset(text), 999'999u);
}

}  // namespace
}  // namespace sl
