#pragma once

// The failure met where no token can start.

namespace sl {

// Raises the FatalError of a lexical failure at `from`:
// "Invalid Small Lisp Expression " + the text from there to `textEnd`.
[[noreturn]] void raiseLexicalFailure(const char* from, const char* textEnd);

}  // namespace sl
