#pragma once

// Whole dialogues, input to output, shared by every harness of the dialogue.

#include <string>
#include <utility>
#include <vector>

#include "support/counting_text.h"

namespace sl::testing {

// Whole dialogues: the bytes on standard input, and what the program writes
// on standard output and standard error, with its exit status.
struct DialogueCase {
  std::string name;
  std::string input;
  std::string output;
  std::string errors;
  int status;
};

// Written out as the user reads them, not taken from the program's own
// constants, so that a changed text fails.
inline const std::string kP =
    "Please enter the small lisp expression, followed by two carriage return to translate!\n";
inline const std::string kEndOfInput =
    "\nFail: end of file\noperation: read one character\nstream: standard input\n\n";

// A list of numerals and variables whose translation runs to some 700 KB:
// pieces of every length cross the 64 KB staging boundary and the 512-byte
// blocks at every offset.
inline DialogueCase longListCase() {
  std::string input = "(";
  std::string output = kP + "(LST [";
  for (int i = 0; i < 40000; ++i) {
    const std::string n = std::to_string(i * 7);
    input.append(n).append(" v").append(n).append(i % 9 == 0 ? "\n" : " ");
    if (i != 0) output.append(",");
    output.append("(NUM \"").append(n).append("\"),v").append(n).append(" ");
  }
  input.append(")\n\n\n\n");
  output.append("])\n\n").append(kP);
  return {"LongListAcrossBuffers", input, output, "", 0};
}

// Single tokens longer than the staging buffer, between shorter pieces.
inline DialogueCase longTokensCase() {
  const std::string name = "n" + countingText(150000);
  const std::string literal = "\"" + countingText(130001) + "\"";
  return {"TokensLongerThanTheBuffers", "f[" + name + "; " + literal + "]\n\n\n\n",
          kP + "f (" + name + " ,(SYM " + literal + "))\n\n" + kP, "", 0};
}

// Short expressions, translated straight into the output's buffer, around
// texts at the longest length that is translated so (4096 bytes) and past
// it, which are streamed: both ways hand on the same bytes.
inline DialogueCase shortAndLongCase() {
  const std::string shortText = "f[x; 2]\n\n";
  const std::string shortOutput = "f (x ,(NUM \"2\"))\n\n" + kP;
  std::string input = shortText;
  std::string output = kP + shortOutput;
  for (const std::size_t size : {4095u, 4096u, 4097u, 4098u}) {
    const std::string name = "n" + countingText(size - 3);
    input += "(" + name + ")\n\n" + shortText;
    output += "(LST [" + name + " ])\n\n" + kP + shortOutput;
  }
  input += "\n\n";
  return {"ShortAndLongExpressions", input, output, "", 0};
}

// Texts too long to translate in place, failing at their very end: a byte
// that makes no token, and a list left open by its last name, which only
// the line feed after the text ends. With 3,000 elements the translation
// stays within the 64 KB held, and the loop itself meets the end; with
// 30,000 it passes them, and the check of the whole text meets it first.
// Nothing of them is written; the expression before them is.
inline std::vector<DialogueCase> longTextsFailingAtTheirEndCases() {
  std::vector<DialogueCase> cases;
  for (const int count : {3000, 30000}) {
    std::string elements;
    std::string translated;
    for (int i = 0; i < count; ++i) {
      elements += " v";
      translated += ",v";
    }
    const std::string before = "x\n\n";
    const std::string output = kP + "x \n\n" + kP;
    const std::string size = std::to_string(count);
    cases.push_back({"LongTextEndingInAFailure" + size, before + "(" + elements + " !)\n\n", output,
                     "\nFail: Invalid Small Lisp Expression !)\n", 1});
    cases.push_back({"LongTextLeftOpen" + size, before + "(" + elements + "\n\n", output,
                     "\nFail: Invalid Expression: " + translated + "\n", 1});
  }
  return cases;
}

inline std::vector<DialogueCase> dialogueCases() {
  std::vector<DialogueCase> cases = {
      {"EmptyLineAtTheStartEnds", "\n\n", kP, "", 0},
      {"OneCall", "f[x; 2]\n\n\n\n", kP + "f (x ,(NUM \"2\"))\n\n" + kP, "", 0},
      {"TwoLines", "[a --> b;\nc --> d]\n\n\n\n",
       kP + "if a  then b \n   else if c  then d \n\n" + kP, "", 0},
      {"BlankOnly", " \n\n\n\n", kP + "\n\n" + kP, "", 0},
      {"LexicalFailure", "(a !b)\n\n", kP, "\nFail: Invalid Small Lisp Expression !b)\n", 1},
      {"UnclosedBracket", "[a --> b\n\n", kP, "\nFail: Invalid Expression: athenb\n", 1},
      {"TextAfterListIgnored", "(a b) +\n\n\n\n", kP + "(LST [a ,b ])\n\n" + kP, "", 0},
      {"LookAheadMeetsFailure", "a +\n\n", kP, "\nFail: Invalid Small Lisp Expression +\n", 1},
      {"InputEndsAfterExpression", "x\n\n", kP + "x \n\n" + kP, kEndOfInput, 1},
      {"InputEndsMidExpression", "f[x;\n y", kP, kEndOfInput, 1},
      {"InputEndsAfterOneLineFeed", "x\n", kP, kEndOfInput, 1},
      {"EmptyInput", "", kP, kEndOfInput, 1},
      {"LeftoverLineFeedStartsNextText", "x\n\n\ny\n\n\n\n", kP + "x \n\n" + kP + "y \n\n" + kP, "",
       0},
      {"ErrorAfterEarlierTranslations", "x\n\n\n5\n\n(a\n\n",
       kP + "x \n\n" + kP + "(NUM \"5\")\n\n" + kP, "\nFail: Invalid Expression: ,a\n", 1},
      {"EveryByteValuePassesThrough", std::string("\"\0\x01\xFF\x80\"\n\n\n\n", 10),
       std::string(kP).append("(SYM \"\0\x01\xFF\x80\")\n\n", 14).append(kP), "", 0},
      {"LongTranslation", "(" + std::string(3000, 'a') + " 1)\n\n\n\n",
       kP + "(LST [" + std::string(3000, 'a') + " ,(NUM \"1\")])\n\n" + kP, "", 0},
      longListCase(),
      longTokensCase(),
      shortAndLongCase(),
      // The text of an expression is read into the same buffer as the one
      // before it; the scan must not take the earlier "->" beyond its end
      // for the rest of an arrow.
      {"HyphenAtTheEndAfterAnArrow", "[a --> b]\n\n[a -\n\n", kP + "if a  then b \n\n" + kP,
       "\nFail: Invalid Expression: a-\n", 1},
      {"HyphensAtTheEndAfterAnArrow", "[a --> b]\n\n[a --\n\n", kP + "if a  then b \n\n" + kP,
       "\nFail: Invalid Expression: a--\n", 1},
  };
  for (DialogueCase& c : longTextsFailingAtTheirEndCases()) cases.push_back(std::move(c));
  return cases;
}

}  // namespace sl::testing
