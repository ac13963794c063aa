#pragma once

// The texts of a token sequence, for tests of the token cursor.

#include <string>
#include <vector>

#include "common/fatal_error.h"
#include "support/token_cursor.h"

namespace sl::testing {

// The tokens from a position on, in order; a deferred failure among them
// shows as "!" + its message.
inline std::vector<std::string> tokenTexts(TokenCursor tokens) {
  std::vector<std::string> out;
  try {
    while (!tokens.atEndOrRaise()) {
      out.emplace_back(tokens.first());
      tokens = tokens.tail();
    }
  } catch (const FatalError& e) {
    out.push_back("!" + e.message());
  }
  return out;
}

}  // namespace sl::testing
