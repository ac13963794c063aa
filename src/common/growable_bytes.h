#pragma once

// A byte buffer that grows at its end without bound.

#include <cstddef>
#include <cstring>
#include <string_view>

#include "common/platform.h"

namespace sl {

// Bytes that grow at their end, for data of any length: the text of an
// expression, the brackets open in it. The first bytes live inside the
// object, so short data costs no allocation. Beyond that they move to a
// block from malloc that grows with realloc, and on Linux from 128 KB on to
// memory the object maps itself, 2 MB at least, on a 2 MB boundary and with
// 2 MB pages where the system has them: filling it then costs one page
// fault per 2 MB rather than one per 4 KB. On Linux both kinds of block
// grow by moving their pages rather than copying the bytes, so the memory
// in use stays close to the size of the data, and the address space to
// twice that at most. Elsewhere realloc alone grows the block, as well as
// the system's allocator can.
class GrowableBytes {
 public:
  GrowableBytes() = default;
  // It points into itself while the bytes are inline: it stays where it is.
  GrowableBytes(const GrowableBytes&) = delete;
  GrowableBytes& operator=(const GrowableBytes&) = delete;
  ~GrowableBytes() {
    if (data_ != inline_) release();
  }

  void push_back(char byte) {
    if (size_ == capacity_) grow(1);
    data_[size_++] = byte;
  }
  // `count` copies of `byte` after the last.
  void append(std::size_t count, char byte) {
    std::memset(roomFor(count), byte, count);
    size_ += count;
  }
  void pop_back() { --size_; }
  void dropBack(std::size_t count) { size_ -= count; }
  char& back() { return data_[size_ - 1]; }
  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }
  char* data() { return data_; }

  // Room for `count` more bytes after the last, to be filled in place and
  // then taken in with added(): data is read straight into it.
  char* roomFor(std::size_t count) {
    if (count > capacity_ - size_) grow(count);
    return data_ + size_;
  }
  void added(std::size_t count) { size_ += count; }
  std::size_t room() const { return capacity_ - size_; }
  // Drops the first `count` bytes; the others move to the front.
  void dropFront(std::size_t count) {
    std::memmove(data_, data_ + count, size_ - count);
    size_ -= count;
  }

 private:
  // Makes room for `count` more bytes, at least doubling the capacity so
  // that appending stays linear overall.
  void grow(std::size_t count);
#if SLT_HAS_LINUX_MAPPING
  void growMapped(std::size_t capacity);
  char* moveToLarger(std::size_t capacity);
#endif
  void release();

  static constexpr std::size_t kInlineCapacity = 16;
  // Zeroed, so that a reader that looks at 16 bytes whatever it holds (the
  // console's reader does, and masks off what is not data) reads defined
  // bytes before anything has been put here.
  char inline_[kInlineCapacity] = {};
  char* data_ = inline_;
  std::size_t size_ = 0;
  std::size_t capacity_ = kInlineCapacity;
#if SLT_HAS_LINUX_MAPPING
  bool mapped_ = false;
#endif
};

}  // namespace sl
