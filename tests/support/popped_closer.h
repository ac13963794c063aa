#pragma once

// A long text that fails with a closer just popped beside its last sixteen.

#include <cstddef>
#include <string>

namespace sl::testing {

// A list of 20,000 elements, whose translation runs past the first 64 KB
// chunk, holding sixteen lists; in the innermost, "[]" opens and closes a
// conditional, then `gap` blanks, "]" and sixteen ")". The closer popped
// last is a "]", and "]" with fifteen ")" would match it and the fifteen
// still open if the sixteen compared at once reached one too far. Inside a
// list a "]" stands for itself: the sixteen ")" close the sixteen lists
// and the outer one is left open, so the text fails.
inline std::string listLeftOpenPastAPoppedCloser(std::size_t gap) {
  std::string text = "(";
  for (int i = 0; i < 20000; ++i) text += "x1 ";
  return text + std::string(16, '(') + "[]" + std::string(gap, ' ') + "]" + std::string(16, ')');
}

}  // namespace sl::testing
