// Tests of the check pass, held to the translation.

#include "translator/check_expression.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/fatal_error.h"
#include "common/vector_form.h"
#include "sltranslate/translate.h"
#include "support/guarded_region.h"
#include "support/popped_closer.h"

namespace sl {
namespace {

// "" when the text gets through, or "!" + the message raised.
template <typename Run>
std::string outcomeOf(Run run) {
  try {
    run();
    return "";
  } catch (const FatalError& e) {
    return "!" + e.message();
  }
}

// The check and the translation each read the text from memory that ends
// where it ends: a read past it faults. Each case runs with every vector
// form of the check that runs here; a 64-byte block must stop short of the
// text's end as a 16-byte one does.
class CheckExpression : public ::testing::TestWithParam<VectorForm> {
 protected:
  void SetUp() override {
    if (!runsHere(GetParam())) GTEST_SKIP() << "this form does not run here";
  }
  // Whether the check raises what the translation raises.
  ::testing::AssertionResult raisesAsTranslated(std::string_view text) {
    const std::string translated = outcomeOf([&] { sltranslate::translate(region_.place(text)); });
    const std::string checked =
        outcomeOf([&] { checkExpressionAs(GetParam(), region_.place(text)); });
    if (checked == translated) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "text \"" << text << "\": checked \"" << checked
                                         << "\", translated \"" << translated << "\"";
  }

 private:
  testing::GuardedRegion region_;
};

// The check before the streamed translation raises exactly what the
// translation raises: which closing token closes which bracket, and which
// positions after the expression are looked at.
TEST_P(CheckExpression, RaisesWhatTheTranslationRaises) {
  const char* const texts[] = {
      "",         " ",       "x",           "a +",       "a b+",      "5 +",
      "--> +",    "(a b) +", "[a --> b] +", "f[x]+",     "f [x",      "5[x",
      "(a ] b",   "(a ] b)", "[a ) b]",     "[a ) b",    "f[(x]",     "f[(x])]",
      "[[]]",     "((",      "( [ ) ]",     "( [ ) ] )", "[a --> (b", "(a !b)",
      "[a --> !", "f[a; [b", "(f[x)",       "(f[x)])",   "[a -",      "\"(\" (",
  };
  for (const char* text : texts) {
    EXPECT_TRUE(raisesAsTranslated(text));
  }
}

// Long texts are passed over 16 or 64 bytes at a time where they allow, and
// a run of 64-byte blocks one after another: every fragment that ends that,
// or hides a bracket, or fails, is put at each distance from the start of
// such a stretch, across its first four blocks.
TEST_P(CheckExpression, RaisesWhatTheTranslationRaisesAcrossLongStretches) {
  const char* const fragments[] = {
      "aB", "1B",   "a1B", "-->",  "->",   "--", "---->", "-",  "\"(]\"", "\"(", "(",  ")",  "]",
      "[",  "\xA0", "!",   "\xC9", "a\tb", ";",  "))",    "]]", "x]",     "1)",  "f[", "a>", "-a>",
  };
  const std::string filler = "ab 12 c;d-->e  f ";
  for (const char* fragment : fragments) {
    for (std::size_t at = 0; at <= 260; ++at) {
      std::string stretch;
      while (stretch.size() < at) stretch += filler;
      stretch.resize(at);
      for (const std::string& text :
           {"(" + stretch + fragment + " x)" + stretch + "!",
            "f[" + stretch + fragment + "] !" + stretch, "[" + stretch + fragment + stretch}) {
        EXPECT_TRUE(raisesAsTranslated(text));
      }
    }
  }
}

// Deep nesting is followed sixteen brackets at a time where a block opens
// sixteen or closes sixteen that are open: kinds mixed, a closing token of
// the wrong kind, one missing, and a failure, at every place.
TEST_P(CheckExpression, RaisesWhatTheTranslationRaisesAcrossDeepNesting) {
  for (const std::size_t depth : {15u, 16u, 17u, 31u, 32u, 33u, 48u, 64u, 65u, 80u, 129u}) {
    std::string opening;
    std::string closing;
    for (std::size_t i = 0; i < depth; ++i) {
      const bool square = i % 3 == 1;
      opening += square ? '[' : '(';
      closing.insert(closing.begin(), square ? ']' : ')');
    }
    std::vector<std::string> texts = {opening + closing + "!", opening + closing.substr(1)};
    // Blanks between shift where the blocks of closing brackets begin, so
    // that one closes exactly every bracket open.
    for (const std::string gap : {" ", "  ", "   "}) {
      texts.push_back(opening + gap + closing + "!");
    }
    for (std::size_t at = 0; at < depth; ++at) {
      std::string swapped = closing;
      swapped[at] = swapped[at] == ')' ? ']' : ')';
      texts.push_back(opening + swapped + "!");
      texts.push_back(opening + closing.substr(0, at) + "!" + closing.substr(at));
      texts.push_back(opening.substr(0, at) + "!" + opening.substr(at) + closing);
    }
    for (const std::string& text : texts) {
      EXPECT_TRUE(raisesAsTranslated(text));
    }
  }
}

// Sixteen closing brackets are compared with the sixteen innermost closers
// at once, and never with the one popped just before, which is no longer
// open. Here that one is a "]" and the text goes on with "]" and fifteen
// ")": inside a list a "]" stands for itself, so fifteen brackets close and
// the outer list is left open, wherever the blocks of sixteen begin.
TEST_P(CheckExpression, ComparesOnlyTheClosersStillOpen) {
  for (std::size_t gap = 0; gap < 16; ++gap) {
    EXPECT_TRUE(raisesAsTranslated(testing::listLeftOpenPastAPoppedCloser(gap))) << gap;
  }
}

std::string formName(const ::testing::TestParamInfo<VectorForm>& form) {
  const char* const names[] = {"Plain", "Sse2", "Avx2"};
  return names[static_cast<int>(form.param)];
}
INSTANTIATE_TEST_SUITE_P(EveryForm, CheckExpression,
                         ::testing::Values(VectorForm::kPlain, VectorForm::kSse2,
                                           VectorForm::kAvx2),
                         formName);

}  // namespace
}  // namespace sl
