#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "lexer/token_classes.h"
#include "translator/fixed_pieces.h"

namespace sl {

// The layout of the output: what goes around each piece. It depends on the
// piece's own text alone, so a variable named "then" is laid out like the
// "then" of a conditional.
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

// The decoration of a piece that is not glued and, if it begins with a
// lower-case letter, is an identifier, as every piece the translator makes
// is: "if", "NUM", "SYM", "LST" and identifiers are followed by a blank;
// "then" stands between blanks; "else" opens an indented line. Only the
// first byte of a name is read, so a long name is not read again.
constexpr Decoration decorationOfTranslatedPiece(std::string_view piece) {
  constexpr std::string_view kBlank = " ";
  if (piece == "then") return {kBlank, kBlank};
  if (piece == "else") return {"\n   ", kBlank};
  // "if" is an identifier too and gets the same blank.
  if (isLowerLetter(static_cast<unsigned char>(piece.front()))) return {{}, kBlank};
  if (piece == "NUM" || piece == "SYM" || piece == "LST") return {{}, kBlank};
  return {};
}

// The decoration of any piece. Everything not named above, punctuation,
// numerals, literals and "-->", is glued to what follows, and so is a text
// that begins with a lower-case letter but is no identifier.
constexpr Decoration decorationOf(std::string_view piece) {
  if (isGlued(piece)) return {};
  if (isLowerLetter(static_cast<unsigned char>(piece.front())) && !isIdentifierToken(piece)) {
    return {};
  }
  return decorationOfTranslatedPiece(piece);
}

// Appends the piece with its decoration to `out` (anything with
// append(std::string_view)).
template <typename Out>
void joinPiece(std::string_view piece, Out& out) {
  const Decoration decoration = decorationOf(piece);
  if (!decoration.prefix.empty()) out.append(decoration.prefix);
  out.append(piece);
  if (!decoration.suffix.empty()) out.append(decoration.suffix);
}

// The translator's fixed pieces come in groups (translator/fixed_pieces.h).
// Each group is laid out by the rules above as the program is compiled, so
// that writing one costs a single append of ready text.
namespace fixed_layout {

struct LaidOutGroup {
  std::array<char, 16> bytes{};  // "\n   else if ", the longest, takes 12
  std::size_t size = 0;
};

constexpr void appendTo(LaidOutGroup& group, std::string_view part) {
  for (char c : part) group.bytes[group.size++] = c;
}

constexpr LaidOutGroup layOut(const FixedPieceTexts& texts) {
  LaidOutGroup group;
  for (std::string_view text : texts) {
    const Decoration decoration = decorationOf(text);
    appendTo(group, decoration.prefix);
    appendTo(group, text);
    appendTo(group, decoration.suffix);
  }
  return group;
}

constexpr std::array<LaidOutGroup, kFixedPiecesCount> layOutEveryGroup() {
  std::array<LaidOutGroup, kFixedPiecesCount> groups{};
  for (std::size_t i = 0; i < kFixedPiecesCount; ++i) groups[i] = layOut(kFixedPieceTexts[i]);
  return groups;
}

inline constexpr std::array<LaidOutGroup, kFixedPiecesCount> kGroups = layOutEveryGroup();

}  // namespace fixed_layout

// The output text of a group of fixed pieces, e.g. "(NUM \"" for "(", "NUM", "\"".
constexpr std::string_view laidOut(FixedPieces group) {
  const fixed_layout::LaidOutGroup& laid = fixed_layout::kGroups[static_cast<std::size_t>(group)];
  return {laid.bytes.data(), laid.size};
}

}  // namespace sl
