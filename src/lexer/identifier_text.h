#pragma once

// Whether a text is an identifier, asked of a text as a whole.

#include <cstddef>
#include <string_view>

#include "lexer/char_classes.h"

namespace sl {

// A lower-case letter, then letters and digits. The layout asks it of
// pieces as it is compiled (output/layout.h); the translation finds names
// by their bytes' classes instead (lexer/byte_starts.h).
constexpr bool isIdentifierToken(std::string_view candidate) {
  if (candidate.empty() || !isLowerLetter(static_cast<unsigned char>(candidate[0]))) return false;
  // A plain loop: most identifiers are short, and an unrolled search costs
  // more than it saves on them.
  for (std::size_t i = 1; i < candidate.size(); ++i) {
    if (!isLetterOrDigit(static_cast<unsigned char>(candidate[i]))) return false;
  }
  return true;
}

}  // namespace sl
