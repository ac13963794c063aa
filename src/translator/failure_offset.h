#pragma once

// Where a failing text went wrong.

#include <cstddef>
#include <string_view>

namespace sl {

// Where the translation of the first expression in `text` found the
// FatalError it raised, as a byte offset into `text`: for "Invalid Small
// Lisp Expression", the byte at which no token can start; for "Invalid
// Expression", the byte that opened the innermost bracket left open. For a
// text that translates, its length. The error itself does not carry its
// place, so that nothing on the program's way to it has to keep one; this
// finds it again from the text, for callers that show where a text went
// wrong.
std::size_t failureOffset(std::string_view text);

}  // namespace sl
