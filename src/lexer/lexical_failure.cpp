// The message of a deferred lexical failure.

#include "lexer/lexical_failure.h"

#include <string>

#include "common/fatal_error.h"

namespace sl {

void raiseLexicalFailure(const char* from, const char* textEnd) {
  std::string message = "Invalid Small Lisp Expression ";
  message.append(from, textEnd);
  throw FatalError{std::move(message)};
}

}  // namespace sl
