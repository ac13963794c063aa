#pragma once

#include <string_view>

namespace sl {

// Token classes, each on a whole candidate text. The tokenizer grows a token
// for as long as `isValidToken` accepts it; the formatter asks
// `isSpecialToken` and `isIdentifierToken` about pieces.

// Every byte a decimal digit; the empty text counts as a number.
bool isNumberToken(std::string_view candidate);
// A lower-case letter, then letters and digits. Needs a non-empty candidate.
bool isIdentifierToken(std::string_view candidate);
// A double quote first; then either no further double quote, or a double
// quote last. Accepts every stage a string literal passes through while it is
// read from left to right. Needs a non-empty candidate.
bool isQuotedToken(std::string_view candidate);
// Exactly one of "(", ")", "-", ";", "[", "]".
bool isSpecialToken(std::string_view candidate);
bool isValidToken(std::string_view candidate);

}  // namespace sl
