// Tests of the bracketed forms: clauses, elements and arguments.

#include <gtest/gtest.h>

#include "support/piece_lists.h"
#include "translator/translation_cases.h"

namespace sl::testing {
namespace {

// Each case is the text after the opening token, and the bare pieces of the
// bracket with the tokens left after its closing token
// (translator/translation_cases.h).
TEST(BracketedSequences, Clauses) {
  for (const TranslationCase& c : clausesCases())
    EXPECT_EQ(outcomeOf(piecesOfClauses, c.text), c.expected) << c.text;
}

TEST(BracketedSequences, ListElements) {
  for (const TranslationCase& c : listElementsCases()) {
    EXPECT_EQ(outcomeOf(piecesOfListElements, c.text), c.expected) << c.text;
  }
}

TEST(BracketedSequences, Arguments) {
  for (const TranslationCase& c : argumentsCases())
    EXPECT_EQ(outcomeOf(piecesOfArguments, c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace sl::testing
