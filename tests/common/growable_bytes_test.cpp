#include "common/growable_bytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/counting_text.h"

namespace sl {
namespace {

// The bytes move from inside the object to a block from malloc and on to a
// mapped block that grows by moving its pages: across every change, and
// with appends of every size, they stay exactly what was appended.
TEST(GrowableBytes, KeepsItsBytesAcrossEveryKindOfBlock) {
  const std::string text = testing::countingText(40'000'000);
  for (std::size_t step :
       {std::size_t{1}, std::size_t{7}, std::size_t{1000}, std::size_t{3} << 20, text.size()}) {
    SCOPED_TRACE(step);
    GrowableBytes bytes;
    for (std::size_t at = 0; at < text.size();) {
      // Small steps all the way would be slow: past the first 300 KB, which
      // takes the bytes out of the object and out of malloc's block, the
      // rest goes in 1 MB steps.
      const std::size_t size = step < 1000 && at > 300'000 ? std::size_t{1} << 20 : step;
      const std::size_t count = std::min(size, text.size() - at);
      if (count == 1) {
        bytes.push_back(text[at]);
      } else {
        std::memcpy(bytes.roomFor(count), text.data() + at, count);
        bytes.added(count);
      }
      at += count;
    }
    ASSERT_EQ(bytes.size(), text.size());
    EXPECT_TRUE(std::string_view(bytes.data(), bytes.size()) == text);
    // Its front dropped, the rest moves up and it fills again.
    bytes.dropFront(35'000'000);
    std::memcpy(bytes.roomFor(1'000'000), text.data(), 1'000'000);
    bytes.added(1'000'000);
    EXPECT_TRUE(std::string_view(bytes.data(), bytes.size()) ==
                text.substr(35'000'000) + text.substr(0, 1'000'000));
    EXPECT_EQ(bytes.back(), text[999'999]);
    bytes.pop_back();
    EXPECT_EQ(bytes.size(), 5'999'999u);
  }
}

}  // namespace
}  // namespace sl
