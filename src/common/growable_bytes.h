#pragma once

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>

namespace sl {

// Bytes that grow at their end, for data of any length: the text of an
// expression, the brackets open in it. The first bytes live inside the
// object, so short data costs no allocation. Beyond that they move to a
// block that grows with realloc, which the C library extends for a large
// block by remapping its pages rather than copying them: growing never
// holds the old and the new block at once, so the memory in use stays close
// to the size of the data.
class GrowableBytes {
 public:
  GrowableBytes() = default;
  // It points into itself while the bytes are inline: it stays where it is.
  GrowableBytes(const GrowableBytes&) = delete;
  GrowableBytes& operator=(const GrowableBytes&) = delete;
  ~GrowableBytes() {
    if (data_ != inline_) std::free(data_);
  }

  void append(const char* bytes, std::size_t count) {
    if (count > capacity_ - size_) grow(count);
    if (count > 0) std::memcpy(data_ + size_, bytes, count);
    size_ += count;
  }
  void push_back(char byte) {
    if (size_ == capacity_) grow(1);
    data_[size_++] = byte;
  }
  void pop_back() { --size_; }
  char& back() { return data_[size_ - 1]; }
  char back() const { return data_[size_ - 1]; }
  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }
  // Keeps the storage for what comes next.
  void clear() { size_ = 0; }
  std::string_view view() const { return {data_, size_}; }

 private:
  // Makes room for `count` more bytes, at least doubling the capacity so
  // that appending stays linear overall.
  void grow(std::size_t count) {
    std::size_t capacity = 2 * capacity_;
    while (capacity - size_ < count) capacity *= 2;
    const bool wasInline = data_ == inline_;
    void* grown = wasInline ? std::malloc(capacity) : std::realloc(data_, capacity);
    if (grown == nullptr) throw std::bad_alloc();
    if (wasInline) std::memcpy(grown, inline_, size_);
    data_ = static_cast<char*>(grown);
    capacity_ = capacity;
  }

  static constexpr std::size_t kInlineCapacity = 16;
  char inline_[kInlineCapacity];
  char* data_ = inline_;
  std::size_t size_ = 0;
  std::size_t capacity_ = kInlineCapacity;
};

}  // namespace sl
