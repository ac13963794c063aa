// Tests of the staged output's chunks.

#include "output/staged_output.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace sl {
namespace {

// What `write` is handed, chunk by chunk.
using Chunks = std::vector<std::string>;

// A 16-byte buffer holding `held`, then `data` appended, then "xy": the
// chunks handed on by the append, and then by finishing. What fits is held;
// what does not goes after what is held, itself held when it fits the
// empty buffer and handed on whole when not, and what follows it comes
// after it.
TEST(StagedOutput, AppendsInOrder) {
  struct Case {
    std::string held, data;
    Chunks byAppending, byFinishing;
  };
  const Case cases[] = {
      {"", "abc", {}, {"abcxy"}},
      {"0123456789", "abcd", {}, {"0123456789abcdxy"}},
      {"0123456789", "abcdef", {}, {"0123456789abcdef", "xy"}},
      {"0123456789", "abcdefg", {"0123456789"}, {"abcdefgxy"}},
      {"0123456789", "abcdefghijklmno", {"0123456789"}, {"abcdefghijklmno", "xy"}},
      {"0123456789", "abcdefghijklmnop", {"0123456789", "abcdefghijklmnop"}, {"xy"}},
      {"", "abcdefghijklmnop", {}, {"abcdefghijklmnop", "xy"}},
      {"", "abcdefghijklmnopq", {"abcdefghijklmnopq"}, {"xy"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held + "|" + c.data);
    Chunks chunks;
    const auto record = [&chunks](std::string_view chunk) { chunks.emplace_back(chunk); };
    const StagedOutput::Write write = record;
    std::array<char, 16> buffer;
    StagedOutput staged(buffer, write);
    staged.append(c.held);
    staged.append(c.data);
    EXPECT_EQ(chunks, c.byAppending);
    chunks.clear();
    staged.append("xy");
    staged.finish();
    EXPECT_EQ(chunks, c.byFinishing);
  }
}

// Room asked for with bytes already held: when as many bytes are free after
// them, nothing is handed on and the cursor stays; when fewer, what is held
// goes, and the room is the whole buffer.
TEST(StagedOutput, MakesRoomAfterWhatItHolds) {
  struct Case {
    std::size_t held, size;
    bool handsOn;
  };
  const Case cases[] = {
      {0, 16, false}, {1, 15, false}, {1, 16, true}, {6, 10, false},
      {6, 11, true},  {15, 1, false}, {15, 2, true}, {16, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.held << " held, " << c.size << " asked");
    Chunks chunks;
    const auto record = [&chunks](std::string_view chunk) { chunks.emplace_back(chunk); };
    const StagedOutput::Write write = record;
    std::array<char, 16> buffer;
    StagedOutput staged(buffer, write);
    const std::string held = std::string("0123456789abcdef").substr(0, c.held);
    staged.append(held);
    staged.makeRoom(c.size);
    EXPECT_EQ(chunks, c.handsOn ? Chunks{held} : Chunks{});
    EXPECT_EQ(staged.cursor(), buffer.data() + (c.handsOn ? 0 : c.held));
  }
}

}  // namespace
}  // namespace sl
