#pragma once

#include <string_view>

namespace sl {

// What the output puts around one piece. It depends on the piece's own text
// alone: a variable named "then" is laid out like the "then" of a conditional.
struct Decoration {
  std::string_view prefix;
  std::string_view suffix;
};

Decoration decorationOf(std::string_view piece);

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
