// Tests of the layout rules.

#include "support/piece_lists.h"

#include <gtest/gtest.h>

#include <string>

#include "output/layout.h"

namespace sl {
namespace {

// Checks the layout at two levels: decorationOf, which gives the prefix and suffix of a single
// piece, and formatPieces, which joins a list of pieces into text. The first table fixes the
// decoration of pieces on their own, the second what results when decorated pieces meet.
TEST(Decoration, EachRule) {
  struct Case {
    std::string piece, prefix, suffix;
  };
  // Pieces are matched whole: "thenx" takes the single trailing space of a name, while "Then" and
  // "NUMS" take nothing.
  const Case cases[] = {
      {"(", "", ""},      {")", "", ""},       {"-", "", ""},          {";", "", ""},
      {"[", "", ""},      {"]", "", ""},       {"-->", "", ""},        {",", "", ""},
      {"if", "", " "},    {"then", " ", " "},  {"else", "\n   ", " "}, {"NUM", "", " "},
      {"SYM", "", " "},   {"LST", "", " "},    {"a", "", " "},         {"aB9", "", " "},
      {"\xDFx", "", " "}, {"thenx", "", " "},  {"1", "", ""},          {"0042", "", ""},
      {"\"", "", ""},     {"\"a b\"", "", ""}, {"Then", "", ""},       {"NUMS", "", ""},
      {"\n\n", "", ""},   {"a_b", "", ""},     {"then-", "", ""},
  };
  for (const Case& c : cases) {
    const Decoration d = decorationOf(c.piece);
    EXPECT_EQ(d.prefix, c.prefix) << c.piece;
    EXPECT_EQ(d.suffix, c.suffix) << c.piece;
  }
}

TEST(FormatPieces, Layouts) {
  struct Case {
    PieceList pieces;
    std::string text;
  };
  // Where two pieces meet, the suffix of one and the prefix of the next are both kept: "a" ends
  // with a space and "then" starts with one, giving two.
  const Case cases[] = {
      {{"f", "(", "x", ",", "(", "NUM", "\"", "2", "\"", ")", ")", "\n\n"},
       "f (x ,(NUM \"2\"))\n\n"},
      {{"if", "a", "then", "b", "else", "if", "c", "then", "d", "\n\n"},
       "if a  then b \n   else if c  then d \n\n"},
      {{"(", "LST", "[", "(", "NUM", "\"", "1", "\"", ")", ",", "x", "]", ")", "\n\n"},
       "(LST [(NUM \"1\"),x ])\n\n"},
      {{"(", "SYM", "\"hello world\"", ")", "\n\n"}, "(SYM \"hello world\")\n\n"},
      {{"\n\n"}, "\n\n"},
      // The last piece is copied without decoration whatever it reads.
      {{"a", "then"}, "a then"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatPieces(c.pieces), c.text);
}

}  // namespace
}  // namespace sl
