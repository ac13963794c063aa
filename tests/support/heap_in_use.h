#pragma once

// The heap in use, for tests that nothing a buffer took is left behind.

#include <cstddef>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// AddressSanitizer's allocator keeps its own books, which mallinfo2() does
// not see; its leak checker sees there what a test of the heap would.
#if defined(__SANITIZE_ADDRESS__)
#define SLT_HEAP_HIDDEN_BY_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SLT_HEAP_HIDDEN_BY_SANITIZER 1
#endif
#endif

namespace sl::testing {

// Whether heapInUse() tells anything: with glibc's malloc, not under a
// sanitizer.
#if defined(__GLIBC__) && !defined(SLT_HEAP_HIDDEN_BY_SANITIZER)
inline constexpr bool kHeapIsCounted = true;
// The bytes of malloc's heap in use now: a block never given back shows as
// more of them after the code that took it has ended.
inline std::size_t heapInUse() {
  return mallinfo2().uordblks;
}
#else
inline constexpr bool kHeapIsCounted = false;
inline std::size_t heapInUse() {
  return 0;
}
#endif

}  // namespace sl::testing
