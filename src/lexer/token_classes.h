#pragma once

#include <cstddef>
#include <string_view>

#include "lexer/char_classes.h"

namespace sl {

// A lower-case letter, then letters and digits. The formatter asks it of
// pieces, at run time and as it is compiled; the tokenizer finds
// identifiers by their bytes' classes (lexer/token_cursor.h).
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
