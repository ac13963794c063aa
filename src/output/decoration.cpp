#include "output/decoration.h"

#include "lexer/token_classes.h"

namespace sl {

// "if", "NUM", "SYM", "LST" and identifiers are followed by a blank; "then"
// stands between blanks; "else" opens an indented line. Everything else,
// punctuation, numerals, literals and "-->", is glued to what follows.
Decoration decorationOf(std::string_view piece) {
  static constexpr std::string_view kBlank = " ";
  if (piece == "then") return {kBlank, kBlank};
  if (piece == "else") return {"\n   ", kBlank};
  if (piece == "NUM" || piece == "SYM" || piece == "LST") return {{}, kBlank};
  // "if" is an identifier too and gets the same blank.
  if (isIdentifierToken(piece)) return {{}, kBlank};
  return {};
}

}  // namespace sl
