#pragma once

#include <string_view>

#include "output/layout.h"
#include "translator/fixed_pieces.h"

namespace sl {

// Lays out each piece into `out` (anything with append(std::string_view)) as
// the translator produces it.
template <typename Out>
struct FormattingSink {
  Out out;
  // Most tokens of a long translation are glued: they are copied here, and
  // only the others take the layout lookup.
  void piece(std::string_view p) {
    if (isGlued(p)) {
      out.append(p);
    } else {
      decorated(p);
    }
  }
  void pieces(FixedPieces group) { out.append(laidOut(group)); }

 private:
  void decorated(std::string_view p) {
    const Decoration decoration = decorationOfTranslatedPiece(p);
    if (!decoration.prefix.empty()) out.append(decoration.prefix);
    out.append(p);
    if (!decoration.suffix.empty()) out.append(decoration.suffix);
  }
};

}  // namespace sl
