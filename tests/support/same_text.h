#pragma once

// A comparison of long texts that shows only where they part.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace sl::testing {

// Whether `got` is `expected`; when not, where they part, with a few bytes
// of each from there, rather than texts of megabytes printed whole.
inline ::testing::AssertionResult sameText(std::string_view got, std::string_view expected) {
  if (got == expected) return ::testing::AssertionSuccess();
  const std::size_t common = std::min(got.size(), expected.size());
  std::size_t at = 0;
  while (at < common && got[at] == expected[at]) ++at;
  const std::size_t from = at < 20 ? 0 : at - 20;
  return ::testing::AssertionFailure()
         << got.size() << " bytes where " << expected.size() << " were expected, parting at byte "
         << at << ":\n  got      \"" << got.substr(from, 60) << "\"\n  expected \""
         << expected.substr(from, 60) << "\"";
}

}  // namespace sl::testing
