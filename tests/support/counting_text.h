#pragma once

// Text that never repeats itself, for tests of long texts.

#include <cstddef>
#include <string>

namespace sl::testing {

// "0123456789101112…" cut to `size` bytes: text that never repeats itself,
// so a byte written twice, lost or sent out of order shows where a run of
// one byte would hide it. Digits only: it fits inside identifiers, numerals
// and literals alike.
inline std::string countingText(std::size_t size) {
  std::string text;
  text.reserve(size + 20);
  for (std::size_t n = 0; text.size() < size; ++n) text += std::to_string(n);
  text.resize(size);
  return text;
}

}  // namespace sl::testing
