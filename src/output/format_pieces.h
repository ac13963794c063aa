#pragma once

#include <string>

#include "translator/pieces.h"

namespace sl {

// The output text of a piece list whose last piece is the closing piece: the
// decorated pieces in order, then the last piece unchanged.
std::string formatPieces(const PieceList& pieces);

}  // namespace sl
