// Guarded memory for tests: the mapping, its guard page and the poisoning.

#include "support/guarded_region.h"

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#define SLT_TESTS_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SLT_TESTS_ASAN 1
#endif
#endif
#if defined(SLT_TESTS_ASAN)
#include <sanitizer/asan_interface.h>
#endif

namespace sl::testing {
namespace {

// The system's pages: mapped readable and writable, made inaccessible or
// accessible again, and given back.
#if defined(_WIN32)
std::size_t pageSize() {
  SYSTEM_INFO system;
  GetSystemInfo(&system);
  return system.dwPageSize;
}
char* mapPages(std::size_t size) {
  return static_cast<char*>(VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
}
bool setAccess(char* from, std::size_t size, bool accessible) {
  DWORD before = 0;
  return VirtualProtect(from, size, accessible ? PAGE_READWRITE : PAGE_NOACCESS, &before) != 0;
}
void unmapPages(char* from, std::size_t) {
  VirtualFree(from, 0, MEM_RELEASE);
}
#else
std::size_t pageSize() {
  return static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}
char* mapPages(std::size_t size) {
  void* mapped = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return mapped == MAP_FAILED ? nullptr : static_cast<char*>(mapped);
}
bool setAccess(char* from, std::size_t size, bool accessible) {
  return mprotect(from, size, accessible ? PROT_READ | PROT_WRITE : PROT_NONE) == 0;
}
void unmapPages(char* from, std::size_t size) {
  munmap(from, size);
}
#endif

// Poisoning marks bytes a sanitizer build must not see touched; the plain
// build has only the guard page.
void poison([[maybe_unused]] const char* from, [[maybe_unused]] std::size_t size) {
#if defined(SLT_TESTS_ASAN)
  ASAN_POISON_MEMORY_REGION(from, size);
#endif
}
void unpoison([[maybe_unused]] const char* from, [[maybe_unused]] std::size_t size) {
#if defined(SLT_TESTS_ASAN)
  ASAN_UNPOISON_MEMORY_REGION(from, size);
#endif
}

}  // namespace

std::span<char> GuardedRegion::last(std::size_t size) {
  if (forbidden_ != 0) {
    if (!setAccess(begin_, forbidden_, true)) std::abort();
    forbidden_ = 0;
  }
  if (size > usable_) {
    release();
    // A page at least, and room to spare, so that texts of growing sizes
    // do not each cost a new mapping.
    const std::size_t page = pageSize();
    usable_ = std::max(size + size / 2, page);
    usable_ = (usable_ + page - 1) / page * page;
    begin_ = mapPages(usable_ + page);
    if (begin_ == nullptr || !setAccess(begin_ + usable_, page, false)) std::abort();
    poison(begin_, usable_);
    used_ = 0;
  }
  char* const end = begin_ + usable_;
  // Only what changes hands is poisoned or unpoisoned, so that placing a
  // short text costs little however large the region has grown.
  if (size > used_) unpoison(end - size, size - used_);
  if (size < used_) poison(end - used_, used_ - size);
  used_ = size;
  return {end - size, size};
}

std::string_view GuardedRegion::place(std::string_view text, std::string_view after) {
  const std::span<char> bytes = last(text.size() + after.size());
  std::copy(text.begin(), text.end(), bytes.data());
  std::copy(after.begin(), after.end(), bytes.data() + text.size());
  return {bytes.data(), text.size()};
}

void GuardedRegion::forbidBefore(const char* at) {
  const std::size_t page = pageSize();
  forbidden_ = static_cast<std::size_t>(at - begin_) / page * page;
  if (forbidden_ != 0 && !setAccess(begin_, forbidden_, false)) std::abort();
}

void GuardedRegion::release() {
  if (begin_ == nullptr) return;
  // The sanitizer's record of the bytes outlives the mapping: cleared, so
  // that memory mapped here later is not taken for poisoned.
  unpoison(begin_, usable_);
  unmapPages(begin_, usable_ + pageSize());
  begin_ = nullptr;
  usable_ = 0;
  used_ = 0;
  forbidden_ = 0;
}

}  // namespace sl::testing
