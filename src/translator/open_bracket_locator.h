#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "lexer/token_list.h"
#include "translator/fixed_pieces.h"
#include "translator/open_brackets.h"
#include "translator/piece_sink.h"

namespace sl {

// Remembers the last bracket opened at a given depth: once the tokens have
// run out, that is the innermost bracket still open.
struct OpenBracketLocator {
  std::size_t depth;
  Bracket bracket = Bracket::kClauses;
  std::optional<TokenList> inside;
  void piece(std::string_view) {}
  void pieces(FixedPieces) {}
  void opened(std::size_t at, Bracket b, TokenList position) {
    if (at != depth) return;
    bracket = b;
    inside = position;
  }
};
// It learns where the bracket opened only through opened(), which the
// engine calls only on sinks that have it with this form.
static_assert(WatchesBrackets<OpenBracketLocator>);

}  // namespace sl
