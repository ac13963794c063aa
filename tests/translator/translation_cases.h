#pragma once

// The translation loop's cases, written out as pieces.

#include <string>
#include <vector>

#include "common/fatal_error.h"
#include "support/piece_lists.h"
#include "support/token_cursor.h"
#include "support/token_texts.h"

namespace sl::testing {

// What a translation gave: its pieces and the tokens left in `rest`, or
// "!" + the message of the FatalError it raised.
struct Outcome {
  std::vector<std::string> pieces;
  std::vector<std::string> rest;
  bool operator==(const Outcome&) const = default;
};

template <typename Translate>
Outcome outcomeOf(Translate translate, const std::string& text) {
  try {
    const TranslationResult result = translate(text);
    return {{result.pieces.begin(), result.pieces.end()}, tokenTexts(result.rest)};
  } catch (const FatalError& e) {
    return {{"!" + e.message()}, {}};
  }
}

inline std::ostream& operator<<(std::ostream& os, const Outcome& o) {
  for (const std::string& p : o.pieces) os << '<' << p << '>';
  os << " rest:";
  for (const std::string& t : o.rest) os << ' ' << t;
  return os;
}

// A text and what translating it gives. The tables below serve the tests of
// the translator, and the native tool that the JavaScript module's tests
// compare the module with (web/module/bindings/native_tool.cpp); the
// bracketed sequences' texts are those after the opening token.
struct TranslationCase {
  std::string text;
  Outcome expected;
};

inline const std::string kInvalid = "!Invalid Small Lisp Expression ";

// piecesOfExpression on each form, and on what follows it.
inline std::vector<TranslationCase> expressionFormCases() {
  return {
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
}

// Where the look-ahead meets a deferred lexical failure, and where it does
// not.
inline std::vector<TranslationCase> lookAheadCases() {
  return {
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
}

// A bracket left open: the innermost one reports.
inline std::vector<TranslationCase> innermostOpenBracketCases() {
  return {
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
}

// piecesOfClauses: the text after the opening "[".
inline std::vector<TranslationCase> clausesCases() {
  return {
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
      // A name and the separator after it: with a blank or none, and
      // with more whitespace or another token in between.
      {"a-->b;c --> d ; e  --> f]",
       {{"a", "then", "b", "else", "if", "c", "then", "d", "else", "if", "e", "then", "f"}, {}}},
      {"a --> 1; b -x]",
       {{"a", "then", "(", "NUM", "\"", "1", "\"", ")", "else", "if", "b", "-", "x"}, {}}},
      {"a --> b;", {{"!Invalid Expression: athenbelseif"}, {}}},
      {"a -->", {{"!Invalid Expression: athen"}, {}}},
      {"a -", {{"!Invalid Expression: a-"}, {}}},
  };
}

// piecesOfListElements: the text after the opening "(".
inline std::vector<TranslationCase> listElementsCases() {
  return {
      {"1 x)", {{",", "(", "NUM", "\"", "1", "\"", ")", ",", "x"}, {}}},
      {")", {{","}, {}}},
      {"a)", {{",", "a"}, {}}},
      {"a ; b)", {{",", "a", ",", ";", ",", "b"}, {}}},
      {"] - --> )", {{",", "]", ",", "-", ",", "-->"}, {}}},
      {"a (b))", {{",", "a", ",", "(", "LST", "[", "b", "]", ")"}, {}}},
      {"a) b", {{",", "a"}, {"b"}}},
      {"a b", {{"!Invalid Expression: ,a,b"}, {}}},
      {"1 [b --> c)", {{"!Invalid Expression: bthenc)"}, {}}},
      // Numerals one after another, each after one blank, then others.
      {"1 22 3(4)5)",
       {{",", "(",  "NUM", "\"", "1", "\"", ")", ",",   "(",  "NUM", "\"", "22", "\"",  ")",
         ",", "(",  "NUM", "\"", "3", "\"", ")", ",",   "(",  "LST", "[",  "(",  "NUM", "\"",
         "4", "\"", ")",   "]",  ")", ",",  "(", "NUM", "\"", "5",   "\"", ")"},
        {}}},
      {"1 2 x 3  4)",
       {{",", "(", "NUM", "\"",  "1",  "\"", ")",  ",", "(", "NUM", "\"",  "2",  "\"", ")",  ",",
         "x", ",", "(",   "NUM", "\"", "3",  "\"", ")", ",", "(",   "NUM", "\"", "4",  "\"", ")"},
        {}}},
      {"1 2", {{"!Invalid Expression: ,(NUM\"1\"),(NUM\"2\")"}, {}}},
      {"1 2 ", {{"!Invalid Expression: ,(NUM\"1\"),(NUM\"2\")"}, {}}},
      {"a[b --> c)", {{"!Invalid Expression: b-->c)"}, {}}},
  };
}

// piecesOfArguments: the text after the opening "name[".
inline std::vector<TranslationCase> argumentsCases() {
  return {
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
      // Names one after another, each with its ";" right after it, then
      // others.
      {"a; b;c; then; d e]", {{"a", ",", "b", ",", "c", ",", "then", ",", "d", "e"}, {}}},
      {"a; b; g[x]; h [y]; i]",
       {{"a", ",", "b", ",", "g", "(", "x", ")", ",", "h", "(", "y", ")", ",", "i"}, {}}},
      {"a; b; c;", {{"!Invalid Expression: a,b,c,"}, {}}},
      {"a; b; cd", {{"!Invalid Expression: a,b,cd"}, {}}},
  };
}

}  // namespace sl::testing
