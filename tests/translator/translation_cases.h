#pragma once

#include <string>
#include <vector>

#include "common/fatal_error.h"
#include "lexer/token_list.h"
#include "support/piece_lists.h"
#include "support/token_texts.h"

namespace sl::testing {

// What a translation gave: its pieces and the tokens left in `rest`, or
// "!" + the message of the FatalError it raised.
struct Outcome {
  std::vector<std::string> pieces;
  std::vector<std::string> rest;
  bool operator==(const Outcome&) const = default;
};

template <typename Translate>
Outcome outcomeOf(Translate translate, const std::string& text) {
  TranslationResult result{{}, tokenize(text)};
  try {
    result = translate(tokenize(text));
  } catch (const FatalError& e) {
    return {{"!" + e.message()}, {}};
  }
  return {{result.pieces.begin(), result.pieces.end()}, tokenTexts(result.rest)};
}

inline std::ostream& operator<<(std::ostream& os, const Outcome& o) {
  for (const std::string& p : o.pieces) os << '<' << p << '>';
  os << " rest:";
  for (const std::string& t : o.rest) os << ' ' << t;
  return os;
}

}  // namespace sl::testing
