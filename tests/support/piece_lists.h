#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lexer/token_list.h"
#include "translator/fixed_pieces.h"
#include "translator/translate_expression.h"

namespace sl {

// Translations as lists of pieces, for tests and fuzzers that look at each
// piece rather than at the output text. They run the program's own engine,
// with a sink that collects the pieces instead of laying them out.

// Pieces are views: a token's piece points into the expression text.
using PieceList = std::vector<std::string_view>;

// What a translation read: its pieces, and the position after it.
struct TranslationResult {
  PieceList pieces;
  TokenList rest;
};

// The expression at the front of `tokens`. Raises FatalError.
TranslationResult translateExpression(TokenList tokens);
// The bare pieces of the inside of a conditional, a list or a call, given the
// position after the opening token ("[", "(" or the "[" after the name).
TranslationResult translateClauses(TokenList tokens);
TranslationResult translateListElements(TokenList tokens);
TranslationResult translateArguments(TokenList tokens);

// The output text of a piece list whose last piece is the closing piece: each
// piece laid out as the program lays it out, then the last piece unchanged.
std::string formatPieces(const PieceList& pieces);

}  // namespace sl
