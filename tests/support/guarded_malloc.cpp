// malloc, realloc and free for a test program linked with
// --wrap=malloc,--wrap=realloc,--wrap=free (tests/CMakeLists.txt): every
// block ends at the last byte before a page that can be neither read nor
// written, so that a read or a write past the end of a block, such as the
// console reader's buffer, faults in the plain build as it does under
// AddressSanitizer. Only the calls of code linked into the test program
// itself come here (the program's libraries, the tests, GoogleTest), not
// those of the C and C++ libraries.
//
// Blocks are taken in turn from one reserve of address space and never
// reused, so that a block is told from one of the C library's by its
// address alone; a freed block's pages are handed back and made
// inaccessible.

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>

extern "C" {
void* __real_malloc(std::size_t size);
void* __real_realloc(void* block, std::size_t size);
void __real_free(void* block);
void* __wrap_malloc(std::size_t size);
void* __wrap_realloc(void* block, std::size_t size);
void __wrap_free(void* block);
}

namespace {

constexpr std::size_t kReserveSize = std::size_t{16} << 30;

// A block's first page holds its size; its bytes end at the page after it,
// the guard.
struct Header {
  std::size_t size;
  std::size_t pages;  // the header's, the bytes', and the guard
};

class Reserve {
 public:
  char* take(std::size_t pages) {
    const std::lock_guard<std::mutex> hold(lock_);
    if (begin_ == nullptr) {
      void* mapped = mmap(nullptr, kReserveSize, PROT_NONE,
                          MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
      if (mapped == MAP_FAILED) std::abort();
      begin_ = next_ = static_cast<char*>(mapped);
    }
    const std::size_t size = pages * pageSize();
    if (size > static_cast<std::size_t>(begin_ + kReserveSize - next_)) std::abort();
    char* taken = next_;
    next_ += size;
    return taken;
  }
  bool holds(const void* block) const {
    const std::lock_guard<std::mutex> hold(lock_);
    const char* at = static_cast<const char*>(block);
    return begin_ != nullptr && at >= begin_ && at < begin_ + kReserveSize;
  }
  static std::size_t pageSize() { return static_cast<std::size_t>(sysconf(_SC_PAGESIZE)); }

 private:
  mutable std::mutex lock_;
  char* begin_ = nullptr;
  char* next_ = nullptr;
};

constinit Reserve reserve;

Header* headerOf(void* block) {
  const std::size_t page = Reserve::pageSize();
  const auto at = reinterpret_cast<std::uintptr_t>(block);
  return reinterpret_cast<Header*>(at / page * page - page);
}

}  // namespace

void* __wrap_malloc(std::size_t size) {
  const std::size_t page = Reserve::pageSize();
  // Blocks stay aligned as malloc's are: a size that is no multiple of 16
  // leaves a few bytes before the guard.
  const std::size_t aligned = (std::max<std::size_t>(size, 1) + 15) / 16 * 16;
  const std::size_t dataPages = (aligned + page - 1) / page;
  char* const first = reserve.take(dataPages + 2);
  if (mprotect(first, (dataPages + 1) * page, PROT_READ | PROT_WRITE) != 0) std::abort();
  *reinterpret_cast<Header*>(first) = {size, dataPages + 2};
  return first + (dataPages + 1) * page - aligned;
}

void __wrap_free(void* block) {
  if (block == nullptr) return;
  if (!reserve.holds(block)) return __real_free(block);
  Header* const header = headerOf(block);
  // Mapped afresh, inaccessible: the memory goes back to the system.
  if (mmap(header, header->pages * Reserve::pageSize(), PROT_NONE,
           MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED | MAP_NORESERVE, -1, 0) == MAP_FAILED) {
    std::abort();
  }
}

void* __wrap_realloc(void* block, std::size_t size) {
  if (block == nullptr) return __wrap_malloc(size);
  if (!reserve.holds(block)) return __real_realloc(block, size);
  void* const moved = __wrap_malloc(size);
  std::memcpy(moved, block, std::min(size, headerOf(block)->size));
  __wrap_free(block);
  return moved;
}
