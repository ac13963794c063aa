// Tests of the growable byte buffer: its bytes and its blocks.

#include "common/growable_bytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/counting_text.h"
#include "support/heap_in_use.h"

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

// Runs of one byte, as the frames of deeply nested lists go on, from inside
// the object through malloc's block to a mapped one.
TEST(GrowableBytes, AppendsRunsOfOneByteAcrossEveryKindOfBlock) {
  GrowableBytes bytes;
  std::string expected;
  char byte = 'a';
  for (std::size_t count : {3u, 13u, 1u, 5'000u, 300'000u, 3'000'000u}) {
    bytes.append(count, byte);
    expected.append(count, byte);
    ++byte;
  }
  ASSERT_EQ(bytes.size(), expected.size());
  EXPECT_TRUE(std::string_view(bytes.data(), bytes.size()) == expected);
}

// Room asked for with bytes already held is room after them: as much as
// was asked, however little doubling the block would leave, whichever
// kind of block it is in, and the bytes held stay as they were.
TEST(GrowableBytes, MakesRoomAfterTheBytesItHolds) {
  struct Case {
    std::size_t held, asked;
  };
  const Case cases[] = {
      {0, 16},
      {0, 17},
      {10, 6},
      {10, 7},
      {10, 30},
      {1000, 3096},
      {1000, 3097},
      {60'000, 70'000},
      {100'000, 2'000'000},
      {3'000'000, 200},
      {3'000'000, 6'000'000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.held << " held, " << c.asked << " asked");
    const std::string held = testing::countingText(c.held);
    GrowableBytes bytes;
    std::memcpy(bytes.roomFor(c.held), held.data(), c.held);
    bytes.added(c.held);
    char* const room = bytes.roomFor(c.asked);
    EXPECT_EQ(room, bytes.data() + c.held);
    ASSERT_GE(bytes.room(), c.asked);
    std::memset(room, 'x', c.asked);
    bytes.added(c.asked);
    EXPECT_TRUE(std::string_view(bytes.data(), bytes.size()) == held + std::string(c.asked, 'x'));
  }
}

// Past 64 KB the bytes move out of their block from malloc, into a mapping
// of their own where the platform has one: the block is given back then,
// and the mapping once the buffer is gone. Filled a kilobyte at a time to
// 300 KB, through every kind of block, a buffer leaves the heap as it was.
TEST(GrowableBytes, GivesBackEveryBlockItLeaves) {
  if (!testing::kHeapIsCounted) GTEST_SKIP() << "the heap in use is not told here";
  const std::size_t before = testing::heapInUse();
  {
    GrowableBytes bytes;
    for (int i = 0; i < 300; ++i) {
      std::memset(bytes.roomFor(1024), 'x', 1024);
      bytes.added(1024);
    }
    ASSERT_EQ(bytes.size(), 300u * 1024);
  }
  EXPECT_EQ(testing::heapInUse(), before);
}

}  // namespace
}  // namespace sl
