// How GrowableBytes grows: a malloc block at first, and on Linux from
// 128 KB on a mapping of its own on 2 MB pages, grown by moving its pages.

#include "common/growable_bytes.h"

#if SLT_HAS_LINUX_MAPPING
#include <sys/mman.h>
#endif

#include <cstdint>
#include <cstdlib>
#include <new>

#include "common/align_up.h"

namespace sl {

#if SLT_HAS_LINUX_MAPPING
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
// From this capacity on the bytes live in memory mapped here, 2 MB at
// least: below it a block from malloc costs less than a mapping.
constexpr std::size_t kMappedFrom = std::size_t{128} << 10;

// `size` bytes of fresh, writable memory starting on a 2 MB boundary, with
// 2 MB pages asked for. Nothing is backed until it is touched.
char* mapAligned(std::size_t size) {
  const std::size_t span = size + kHugePage;
  void* raw = mmap(nullptr, span, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (raw == MAP_FAILED) throw std::bad_alloc();
  const auto begin = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t aligned = alignUp(begin, kHugePage);
  const std::uintptr_t end = aligned + size;
  // The slack in front, if the system did not place the mapping on a 2 MB
  // boundary already, and the slack behind, which is never empty.
  if (aligned > begin) munmap(raw, aligned - begin);
  munmap(reinterpret_cast<void*>(end), begin + span - end);
  madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);  // only advice
  return reinterpret_cast<char*>(aligned);
}

}  // namespace
#endif

void GrowableBytes::grow(std::size_t count) {
  std::size_t capacity = 2 * capacity_;
  while (capacity - size_ < count) capacity *= 2;
#if SLT_HAS_LINUX_MAPPING
  if (capacity >= kMappedFrom) {
    growMapped(capacity);
    return;
  }
#endif
  void* block = data_ == inline_ ? std::malloc(capacity) : std::realloc(data_, capacity);
  if (block == nullptr) throw std::bad_alloc();
  if (data_ == inline_) std::memcpy(block, inline_, size_);
  data_ = static_cast<char*>(block);
  capacity_ = capacity;
}

#if SLT_HAS_LINUX_MAPPING
// From kMappedFrom on: the bytes move into a mapping of their own, which
// then grows by moving its pages.
void GrowableBytes::growMapped(std::size_t capacity) {
  char* grown = nullptr;
  if (!mapped_) {
    if (capacity < kHugePage) capacity = kHugePage;
    grown = mapAligned(capacity);
    std::memcpy(grown, data_, size_);
    release();
    mapped_ = true;
  } else {
    grown = moveToLarger(capacity);
  }
  data_ = grown;
  capacity_ = capacity;
}

// The block grows by moving its pages, 2 MB ones whole where the new place
// allows, into a larger place that the system chooses; the bytes are not
// copied. Like realloc, it needs address space for the larger block only.
char* GrowableBytes::moveToLarger(std::size_t capacity) {
  void* moved = mremap(data_, capacity_, capacity, MREMAP_MAYMOVE);
  if (moved == MAP_FAILED) throw std::bad_alloc();
  madvise(moved, capacity, MADV_HUGEPAGE);  // only advice
  return static_cast<char*>(moved);
}
#endif

void GrowableBytes::release() {
#if SLT_HAS_LINUX_MAPPING
  if (mapped_) {
    munmap(data_, capacity_);
    return;
  }
#endif
  if (data_ != inline_) std::free(data_);
}

}  // namespace sl
