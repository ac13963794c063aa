#pragma once

// The streaming translation, for callers in this tree.

#include <string_view>

#include "common/function_ref.h"

namespace sl {

// The streaming translation of the library's public header, for callers in
// this tree: `write` is a reference to the caller's callable rather than a
// std::function, which the console dialogue would otherwise build for every
// expression.
void translateInChunks(std::string_view text, FunctionRef<void(std::string_view)> write);

// The same for a text that is followed by kReadableAfterText readable
// bytes, as translateInPlace (output/translate_in_place.h) takes it: the
// console's reader leaves every text so. When the first of them is a line
// feed, it ends the text's last token, and the loop makes no test of the
// text's end of its own.
void translatePaddedInChunks(std::string_view text, FunctionRef<void(std::string_view)> write);

}  // namespace sl
