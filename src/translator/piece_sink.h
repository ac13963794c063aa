#pragma once

#include <cstddef>
#include <string_view>

#include "lexer/token_list.h"
#include "translator/fixed_pieces.h"
#include "translator/open_brackets.h"

namespace sl {

// What the translation engine hands its pieces to, the moment each is made:
// a token's piece, or a group of fixed pieces. The sink decides whether they
// are laid out, collected or ignored.
template <typename Sink>
concept PieceSink = requires(Sink& sink, std::string_view token, FixedPieces group) {
  sink.piece(token);
  sink.pieces(group);
};

// A sink that also wants to know of every bracket as it opens: its depth
// (1 for the outermost) and the position just after its opening token.
// Only the rebuilding of an unclosed bracket's message needs this.
template <typename Sink>
concept WatchesBrackets = PieceSink<Sink> &&
    requires(Sink& sink, std::size_t depth, Bracket bracket, TokenList inside) {
  sink.opened(depth, bracket, inside);
};

}  // namespace sl
