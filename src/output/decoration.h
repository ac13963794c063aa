#pragma once

#include <string_view>

#include "lexer/token_classes.h"
#include "translator/pieces.h"

namespace sl {

// What the output puts around one piece. It depends on the piece's own text
// alone: a variable named "then" is laid out like the "then" of a conditional.
struct Decoration {
  std::string_view prefix;
  std::string_view suffix;
};

// Whether a piece has no decoration, told by its length and first byte:
// only pieces that begin with a lower-case letter or read NUM, SYM or LST
// have one.
constexpr bool isGlued(std::string_view piece) {
  return piece.empty() ||
         (piece.size() != 3 && !isLowerLetter(static_cast<unsigned char>(piece.front())));
}

// "if", "NUM", "SYM", "LST" and identifiers are followed by a blank; "then"
// stands between blanks; "else" opens an indented line. Everything else,
// punctuation, numerals, literals and "-->", is glued to what follows.
constexpr Decoration decorationOf(std::string_view piece) {
  constexpr std::string_view kBlank = " ";
  if (isGlued(piece)) return {};
  if (piece == "NUM" || piece == "SYM" || piece == "LST") return {{}, kBlank};
  if (piece == "then") return {kBlank, kBlank};
  if (piece == "else") return {"\n   ", kBlank};
  // "if" is an identifier too and gets the same blank.
  return isIdentifierToken(piece) ? Decoration{{}, kBlank} : Decoration{};
}

// Whether `laidOut` is exactly `texts` laid out piece by piece by the rules
// above.
constexpr bool followsTheRules(const FixedPieces& fixed) {
  std::string_view rest = fixed.laidOut;
  for (std::string_view text : fixed.texts) {
    if (text.empty()) break;
    const Decoration d = decorationOf(text);
    const std::string_view parts[] = {d.prefix, text, d.suffix};
    for (std::string_view part : parts) {
      if (!rest.starts_with(part)) return false;
      rest.remove_prefix(part.size());
    }
  }
  return rest.empty();
}

constexpr bool everyFixedPieceFollowsTheRules() {
  for (const FixedPieces* fixed : piece::kAll) {
    if (!followsTheRules(*fixed)) return false;
  }
  return true;
}
static_assert(everyFixedPieceFollowsTheRules());

// Appends the piece with its decoration to `out` (anything with
// append(std::string_view)).
template <typename Out>
void joinPiece(std::string_view piece, Out& out) {
  const Decoration decoration = decorationOf(piece);
  if (!decoration.prefix.empty()) out.append(decoration.prefix);
  out.append(piece);
  if (!decoration.suffix.empty()) out.append(decoration.suffix);
}

}  // namespace sl
