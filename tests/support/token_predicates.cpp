// The token classes as plainly defined.

#include "support/token_predicates.h"

#include <algorithm>

namespace sl {
namespace {
// Decides whether a whole candidate text belongs to a token class; isValidToken accepts what any
// one class accepts, so the empty text passes through isNumberToken.
unsigned char byteAt(std::string_view text, std::size_t i) {
  return static_cast<unsigned char>(text[i]);
}
}  // namespace

bool isNumberToken(std::string_view candidate) {
  return std::all_of(candidate.begin(), candidate.end(),
                     [](char c) { return isDecimalDigit(static_cast<unsigned char>(c)); });
}

bool isQuotedToken(std::string_view candidate) {
  if (candidate.empty() || candidate.front() != '"') return false;
  // The search starts after the opening quote, so a lone quote passes; "ab"" passes by its last
  // byte, while "ab"c fails both tests.
  return candidate.find('"', 1) == std::string_view::npos || candidate.back() == '"';
}

bool isSpecialToken(std::string_view candidate) {
  // The size test comes first, so byteAt never indexes an empty text.
  return candidate.size() == 1 && isSpecialChar(byteAt(candidate, 0));
}

bool isValidToken(std::string_view candidate) {
  return isNumberToken(candidate) || isQuotedToken(candidate) || isIdentifierToken(candidate) ||
         isSpecialToken(candidate);
}

}  // namespace sl
