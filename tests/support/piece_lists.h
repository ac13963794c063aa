#pragma once

// Translations as lists of pieces.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/token_cursor.h"

namespace sl {

// Translations as lists of pieces, for tests and benchmarks that look at
// each piece rather than at the output text. They run the program's own
// translation, with a sink that collects the pieces instead of laying them
// out.

// Pieces are views: a token's piece points into the expression text.
using PieceList = std::vector<std::string_view>;

// What a translation read: its pieces, and the position after it.
struct TranslationResult {
  PieceList pieces;
  TokenCursor rest;
  // The text the pieces and `rest` point into, where it is not the caller's.
  std::shared_ptr<const std::string> text;
};

// The expression at the front of `text`. Raises FatalError.
TranslationResult piecesOfExpression(std::string_view text);
// The bare pieces of the inside of a conditional, a list or a call, given
// the text after the opening token ("[", "(" or the "[" after the name): for
// a list, every element with a "," in front, or "," alone when it is empty.
TranslationResult piecesOfClauses(std::string_view text);
TranslationResult piecesOfListElements(std::string_view text);
TranslationResult piecesOfArguments(std::string_view text);

// The output text of a piece list whose last piece is the closing piece: each
// piece laid out as the program lays it out, then the last piece unchanged.
std::string formatPieces(const PieceList& pieces);

}  // namespace sl
