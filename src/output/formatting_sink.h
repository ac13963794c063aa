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
  // Most tokens of a long translation are glued: they are copied here,
  // inlined into the translator, and only the others take the layout
  // lookup.
  [[gnu::always_inline]] void piece(std::string_view p) {
    if (isGlued(p)) {
      out.append(p);
    } else {
      decorated(p);
    }
  }
  [[gnu::always_inline]] void pieces(FixedPieces group) { appendFixed(laidOut(group)); }

 private:
  void decorated(std::string_view p) {
    const Decoration decoration = decorationOfTranslatedPiece(p);
    if (!decoration.prefix.empty()) appendFixed(decoration.prefix);
    out.append(p);
    if (!decoration.suffix.empty()) appendFixed(decoration.suffix);
  }

  // Text the compiler knows the size of, the way `out` copies it best.
  void appendFixed(std::string_view text) {
    if constexpr (requires { out.appendFixed(text); }) {
      out.appendFixed(text);
    } else {
      out.append(text);
    }
  }
};

}  // namespace sl
