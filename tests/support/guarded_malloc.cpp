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

// Blocks are never reused, so the reserve is large: 16 GB where addresses
// have 64 bits, 1 GB where they have 32. Where the process may not map that
// much (an address-space limit, as the emulated runs set), it takes the
// largest half, quarter... of it that it may, down to 64 MB.
constexpr std::size_t kLargestReserve =
    sizeof(void*) >= 8 ? std::size_t{16} << 30 : std::size_t{1} << 30;
constexpr std::size_t kSmallestReserve = std::size_t{64} << 20;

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
    if (begin_ == nullptr) mapReserve();
    const std::size_t size = pages * pageSize();
    if (size > static_cast<std::size_t>(begin_ + size_ - next_)) std::abort();
    char* taken = next_;
    next_ += size;
    return taken;
  }
  bool holds(const void* block) const {
    const std::lock_guard<std::mutex> hold(lock_);
    const char* at = static_cast<const char*>(block);
    return begin_ != nullptr && at >= begin_ && at < begin_ + size_;
  }
  static std::size_t pageSize() { return static_cast<std::size_t>(sysconf(_SC_PAGESIZE)); }

 private:
  void mapReserve() {
    for (size_ = kLargestReserve; size_ >= kSmallestReserve; size_ /= 2) {
      void* mapped =
          mmap(nullptr, size_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
      if (mapped != MAP_FAILED) {
        begin_ = next_ = static_cast<char*>(mapped);
        return;
      }
    }
    std::abort();
  }

  mutable std::mutex lock_;
  std::size_t size_ = 0;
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
