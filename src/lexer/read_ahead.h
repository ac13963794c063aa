#pragma once

// A hint that asks for the text ahead of a long scan.

#include <cstdint>

namespace sl {

// Asks for the text some way ahead of a long scan, which would otherwise
// wait on memory for each block it looks at: a long text has left the
// cache by the time it is scanned, once it has been read in whole. Only a
// hint: nothing is read there, and it may point past the text.
inline void readAhead(const char* p) {
  constexpr std::uintptr_t kDistance = 2048;
  __builtin_prefetch(
      reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(p) + kDistance));
}

}  // namespace sl
