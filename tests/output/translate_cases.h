#pragma once

// Whole texts and their translations, for the library's entry points.

#include <string>
#include <vector>

namespace sl::testing {

// A whole text and its translation as the library's entry points give it,
// or "!" + the message of the FatalError they raise. The table serves the
// library's tests and the native tool that the JavaScript module's tests
// compare the module with (web/module/bindings/native_tool.cpp).
struct WholeTextCase {
  std::string text, output;
};

inline std::vector<WholeTextCase> wholeTextCases() {
  return {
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
      // Tokens of every length up to and past the 16 bytes copied in one go.
      {"(abcd abcdefg abcdefgh 0123456789012 \"literal\" abcdefghijklmnop abcdefghijklmnopq)",
       "(LST [abcd ,abcdefg ,abcdefgh ,(NUM \"0123456789012\"),(SYM \"literal\"),"
       "abcdefghijklmnop ,abcdefghijklmnopq ])\n\n"},
      {std::string("\"\0\xFF\"", 4), std::string("(SYM \"\0\xFF\")\n\n", 12)},
      // Runs of brackets: lists within lists, alone, among elements and in
      // a call and a conditional; a run of ")" that meets a conditional's
      // bracket; and a run left open.
      {"((((x))))", "(LST [(LST [(LST [(LST [x ])])])])\n\n"},
      {"(a ((b)) c)", "(LST [a ,(LST [(LST [b ])]),c ])\n\n"},
      {"(((a)) ((b))) ((c))", "(LST [(LST [(LST [a ])]),(LST [(LST [b ])])])\n\n"},
      {"f[((x)); [((y)) --> (z)]]",
       "f ((LST [(LST [x ])]),if (LST [(LST [y ])]) then (LST [z ]))\n\n"},
      {"[(x))]", "if (LST [x ]))\n\n"},
      // Whitespace between a name and the "[" of its arguments: blanks, a
      // tab, a line feed; after a numeral or a literal a "[" opens a
      // conditional.
      {"(f [x] g \n [y] 1 [z] \"s\" [w])",
       "(LST [f (x ),g (y ),(NUM \"1\"),if z ,(SYM \"s\"),if w ])\n\n"},
      {"f  [x; g\t[y]]", "f (x ,g (y ))\n\n"},
      {"[a --> f [x]; b --> g]", "if a  then f (x )\n   else if b  then g \n\n"},
      // A no-break blank and a line feed are whitespace there too; a "["
      // after a literal, a "-" or a conditional, with whitespace between,
      // opens a conditional.
      {"(a \"s\" [x] f\xA0[y] g - [z] h\n[w])",
       "(LST [a ,(SYM \"s\"),if x ,f (y ),g ,-,if z ,h (w )])\n\n"},
      // Blanks, tabs and no-break blanks after a numeral, a "-->" and a
      // ";", one or more, and a "[" after them, which opens a conditional.
      {"[a -->  b;  c -->\t1 [d]; e]",
       "if a  then b \n   else if c  then (NUM \"1\")if d \n   else if e \n\n"},
      {"f[x;\t1  ; [y]]", "f (x ,(NUM \"1\"),if y )\n\n"},
      {"(1  2\xA0"
       "3 [x])",
       "(LST [(NUM \"1\"),(NUM \"2\"),(NUM \"3\"),if x ])\n\n"},
      {"((a)", "!Invalid Expression: ,(LST[a])"},
      {"(a !b)", "!Invalid Small Lisp Expression !b)"},
      {"[a --> b", "!Invalid Expression: athenb"},
      {"a +", "!Invalid Small Lisp Expression +"},
  };
}

}  // namespace sl::testing
