// Tests of rounding an address up to a boundary.

#include "common/align_up.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace sl {
namespace {

// A large buffer's mapping starts at the first 2 MB boundary at or after
// where the system placed it: never before it, where the memory is not the
// buffer's, and never a whole 2 MB past it, where the mapping ends too soon.
TEST(AlignUp, TakesTheFirstBoundaryAtOrAfterTheAddress) {
  constexpr std::uintptr_t kTwoMegabytes = std::uintptr_t{2} << 20;
  struct Case {
    std::uintptr_t address, aligned;
  };
  const Case cases[] = {
      {0, 0},
      {1, 0x200000},
      {0x1000, 0x200000},
      {0x1FF000, 0x200000},
      {0x1FFFFF, 0x200000},
      {0x200000, 0x200000},
      {0x200001, 0x400000},
      {0x201000, 0x400000},
      {0xB7A3F000, 0xB7C00000},
      {0xB7C00000, 0xB7C00000},
      {0xB7C01000, 0xB7E00000},
      {0xFFDFF000, 0xFFE00000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(alignUp(c.address, kTwoMegabytes), c.aligned) << std::hex << c.address;
  }
#if UINTPTR_MAX > 0xFFFFFFFFu
  // Where addresses have 64 bits, the bits above the lowest 32 come through.
  EXPECT_EQ(alignUp(0x7F3A5C3FF000, kTwoMegabytes), 0x7F3A5C400000u);
  EXPECT_EQ(alignUp(0x7F3A5C400000, kTwoMegabytes), 0x7F3A5C400000u);
  EXPECT_EQ(alignUp(0x7F3A5C401000, kTwoMegabytes), 0x7F3A5C600000u);
#endif
}

}  // namespace
}  // namespace sl
