#pragma once

#include <string>
#include <vector>

#include "lexer/fatal_error.h"
#include "lexer/token_list.h"
#include "translator/translate_expression.h"

namespace sl::testing {

// What a translation gave: its pieces and the tokens left in `rest`, or
// "!" + the message of the FatalError it raised.
struct Outcome {
  std::vector<std::string> pieces;
  std::vector<std::string> rest;
  bool operator==(const Outcome&) const = default;
};

// The tokens from a position on; a deferred failure among them shows as
// "!" + its message.
inline std::vector<std::string> remaining(TokenList tokens) {
  std::vector<std::string> out;
  try {
    while (!tokens.isEmpty()) {
      out.emplace_back(tokens.first());
      tokens = tokens.tail();
    }
  } catch (const FatalError& e) {
    out.push_back("!" + e.message);
  }
  return out;
}

template <typename Translate>
Outcome outcomeOf(Translate translate, const std::string& text) {
  TranslationResult result{{}, tokenize(text)};
  try {
    result = translate(tokenize(text));
  } catch (const FatalError& e) {
    return {{"!" + e.message}, {}};
  }
  return {{result.pieces.begin(), result.pieces.end()}, remaining(result.rest)};
}

inline std::ostream& operator<<(std::ostream& os, const Outcome& o) {
  for (const std::string& p : o.pieces) os << '<' << p << '>';
  os << " rest:";
  for (const std::string& t : o.rest) os << ' ' << t;
  return os;
}

}  // namespace sl::testing
