#pragma once

// The failure of a bracket left open.

#include <cstddef>
#include <string>
#include <string_view>

namespace sl {

// The failure of a text that ends with brackets still open: its message,
// "Invalid Expression: " followed by the bare pieces the innermost open
// bracket had gathered, and the offset in the text of that bracket. The
// pieces are not kept while translating; they are found again here by
// running the translation once more over `text`, which ended with `depth`
// brackets open.
struct UnclosedBracket {
  std::string message;
  std::size_t offset;
};
UnclosedBracket findUnclosedBracket(std::string_view text, std::size_t depth);

// Raises the FatalError of that failure.
[[noreturn, gnu::cold]] void raiseUnclosedBracket(std::string_view text, std::size_t depth);

}  // namespace sl
