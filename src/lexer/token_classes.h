#pragma once

#include <cstddef>
#include <string_view>

#include "lexer/char_classes.h"

namespace sl {

// Token classes, each on a whole candidate text. The tokenizer grows a token
// for as long as `isValidToken` accepts it; the formatter asks
// `isIdentifierToken` about pieces.

// Every byte a decimal digit; the empty text counts as a number.
bool isNumberToken(std::string_view candidate);
// A lower-case letter, then letters and digits. Inline and constexpr: the
// formatter asks it of pieces, at run time and as it is compiled.
constexpr bool isIdentifierToken(std::string_view candidate) {
  if (candidate.empty() || !isLowerLetter(static_cast<unsigned char>(candidate[0]))) return false;
  // A plain loop: most identifiers are short, and an unrolled search costs
  // more than it saves on them.
  for (std::size_t i = 1; i < candidate.size(); ++i) {
    if (!isLetterOrDigit(static_cast<unsigned char>(candidate[i]))) return false;
  }
  return true;
}
// A double quote first; then either no further double quote, or a double
// quote last. Accepts every stage a string literal passes through while it is
// read from left to right. Needs a non-empty candidate.
bool isQuotedToken(std::string_view candidate);
// Exactly one of "(", ")", "-", ";", "[", "]".
bool isSpecialToken(std::string_view candidate);
bool isValidToken(std::string_view candidate);

}  // namespace sl
