#pragma once

// The token classes as plainly defined, on whole candidate texts.

#include <string_view>

#include "lexer/identifier_text.h"

namespace sl {

// The token classes as plainly defined, each on a whole candidate text. The
// scans do not call them: they end each token in one pass by its bytes'
// classes. They are the oracle the scans are checked against, by growing a
// token for as long as `isValidToken` accepts it. (`isIdentifierToken`,
// which the layout uses, lives with the lexer.)

// Every byte a decimal digit; the empty text counts as a number.
bool isNumberToken(std::string_view candidate);
// A double quote first; then either no further double quote, or a double
// quote last. Accepts every stage a string literal passes through while it is
// read from left to right. Needs a non-empty candidate.
bool isQuotedToken(std::string_view candidate);
// Exactly one of "(", ")", "-", ";", "[", "]".
bool isSpecialToken(std::string_view candidate);
bool isValidToken(std::string_view candidate);

}  // namespace sl
