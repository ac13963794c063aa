#pragma once

// A copy of 1 to 16 bytes in a few wide moves.

#include <cstddef>
#include <cstring>

namespace sl {

namespace short_copy {
// The first and the last `kWord` bytes of `size` (kWord to 2 * kWord).
template <std::size_t kWord>
void copyWords(char* to, const char* from, std::size_t size) {
  char head[kWord];
  char tail[kWord];
  std::memcpy(head, from, kWord);
  std::memcpy(tail, from + size - kWord, kWord);
  std::memcpy(to, head, kWord);
  std::memcpy(to + size - kWord, tail, kWord);
}
}  // namespace short_copy

// Copies 1 to 16 bytes (`size`) by two loads and two stores that may
// overlap, with no call and no loop: most tokens are that short.
inline void copyShort(char* to, const char* from, std::size_t size) {
  // Each range test is one comparison: below its lower end the subtraction
  // wraps round to a large number.
  if (size - 8 <= 8) {
    short_copy::copyWords<8>(to, from, size);
  } else if (size - 4 < 4) {
    short_copy::copyWords<4>(to, from, size);
  } else {
    to[0] = from[0];
    to[size / 2] = from[size / 2];
    to[size - 1] = from[size - 1];
  }
}

}  // namespace sl
