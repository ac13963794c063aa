#pragma once

// Rounding an address up to a boundary.

#include <cstdint>

namespace sl {

// The first multiple of `alignment`, a power of two, at or after `address`:
// where a block that must start on such a boundary starts within memory
// that begins at `address`.
constexpr std::uintptr_t alignUp(std::uintptr_t address, std::uintptr_t alignment) {
  return (address + alignment - 1) & ~(alignment - 1);
}

}  // namespace sl
