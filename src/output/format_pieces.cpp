/*
 * Builds one string in a single pass, sending all but the last piece through joinPiece.
 */
#include "output/format_pieces.h"

#include "output/decoration.h"

namespace sl {

std::string formatPieces(const PieceList& pieces) {
  std::string text;
  // back() below needs a last piece to exist.
  if (pieces.empty()) return text;
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) joinPiece(pieces[i], text);
  text.append(pieces.back());
  return text;
}

}  // namespace sl
