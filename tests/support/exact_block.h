#pragma once

// A text placed as the console's reader leaves it, with what follows.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>

#include "output/translate_in_place.h"

namespace sl::testing {

// What the console's reader leaves after every text: its line feed, then
// bytes that may be read, here ones that would read as tokens if a
// translation took them for more of the text.
inline constexpr std::string_view kReaderPadding = "\nx[(1\"]f[y]-->;)";
static_assert(kReaderPadding.size() == kReadableAfterText);

// A text and the bytes that follow it in memory, in a block of exactly
// their size, so that a sanitizer build catches any read past them.
class ExactBlock {
 public:
  explicit ExactBlock(std::string_view text, std::string_view after = {})
      : bytes_(std::make_unique<char[]>(text.size() + after.size())), size_(text.size()) {
    std::copy(text.begin(), text.end(), bytes_.get());
    std::copy(after.begin(), after.end(), bytes_.get() + size_);
  }
  std::string_view text() const { return {bytes_.get(), size_}; }

 private:
  std::unique_ptr<char[]> bytes_;
  std::size_t size_;
};

}  // namespace sl::testing
