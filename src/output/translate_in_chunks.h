#pragma once

#include <string_view>

#include "common/function_ref.h"

namespace sl {

// The streaming translation of the library's public header, for callers in
// this tree: `write` is a reference to the caller's callable rather than a
// std::function, which the console dialogue would otherwise build for every
// expression.
void translateInChunks(std::string_view text, FunctionRef<void(std::string_view)> write);

}  // namespace sl
