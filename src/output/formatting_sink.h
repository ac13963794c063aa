#pragma once

#include <string_view>

#include "output/layout.h"
#include "translator/fixed_pieces.h"

namespace sl {

// Lays out each piece into `out` (anything with append(std::string_view)) as
// the translator produces it.
template <typename Out>
struct FormattingSink {
  Out& out;
  void piece(std::string_view p) {
    // Most tokens of a long translation are glued; they skip the full
    // layout lookup here, where the test is inlined into the translator.
    if (isGlued(p)) {
      out.append(p);
    } else {
      joinPiece(p, out);
    }
  }
  void pieces(FixedPieces group) { out.append(laidOut(group)); }
};

}  // namespace sl
