/*
 * Holds two entry points, one that returns a new string and one that appends to the caller's, to
 * the same table of short texts. The helpers turn a failure into a string too, so that one
 * expected value serves successes and errors alike.
 */
#include "output/translate_text.h"

#include <gtest/gtest.h>

#include <string>

namespace sl {
namespace {

// The text of a translation, or "!" + the FatalError's message.
std::string outcome(const std::string& text) {
  try {
    return translateText(text);
  } catch (const FatalError& e) {
    return "!" + e.message;
  }
}

// The same through the checking, streaming entry point.
std::string streamed(const std::string& text) {
  // Text already present shows that the translation is appended, not assigned; substr(7) then
  // drops these seven bytes.
  std::string out = "before|";
  try {
    translateTextInto(text, out);
    return out.substr(7);
  } catch (const FatalError& e) {
    EXPECT_EQ(out, "before|") << "output written for a failing text: " << text;
    return "!" + e.message;
  }
}

TEST(TranslateText, WholeRoad) {
  struct Case {
    std::string text, output;
  };
  // An invalid byte right after a name fails the text, as in "a +", but after a closed list it is
  // ignored, as in "(a b) +". The explicit lengths 4 and 12 keep the zero byte, at which a plain
  // literal would end.
  const Case cases[] = {
      {"f[x; 2]", "f (x ,(NUM \"2\"))\n\n"},
      {"then", " then \n\n"},
      {"else", "\n   else \n\n"},
      {"[a --> b; c --> d; e --> f]",
       "if a  then b \n   else if c  then d \n   else if e  then f \n\n"},
      {"[]", "if \n\n"},
      {"f[]", "f ()\n\n"},
      {"f[g[x]]", "f (g (x ))\n\n"},
      {"if[x]", "if (x )\n\n"},
      {"(-5)", "(LST [-,(NUM \"5\")])\n\n"},
      {"(a ; b)", "(LST [a ,;,b ])\n\n"},
      {"-->", "-->\n\n"},
      {"0042", "(NUM \"0042\")\n\n"},
      {"\"a b\"", "(SYM \"a b\")\n\n"},
      {"\"", "(SYM \")\n\n"},
      {"\xDFx", "\xDFx \n\n"},
      {" ", "\n\n"},
      {"(a b) +", "(LST [a ,b ])\n\n"},
      {std::string("\"\0\xFF\"", 4), std::string("(SYM \"\0\xFF\")\n\n", 12)},
      {"(a !b)", "!Invalid Small Lisp Expression !b)"},
      {"[a --> b", "!Invalid Expression: athenb"},
      {"a +", "!Invalid Small Lisp Expression +"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(outcome(c.text), c.output) << c.text;
    EXPECT_EQ(streamed(c.text), c.output) << c.text;
  }
}

}  // namespace
}  // namespace sl
