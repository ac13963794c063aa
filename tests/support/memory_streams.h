#pragma once

// Byte streams in memory, for the dialogue without a process.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dialogue/byte_streams.h"
#include "dialogue/io_failure.h"

namespace sl {

// In-memory streams, so that the whole dialogue runs on bytes without a
// process around it: in tests and fuzzers. Each can be told to fail at its
// n-th call (counting from 1; 0 never fails), as a broken device would.

class MemorySource : public ByteSource {
 public:
  // `chunk` caps the bytes one read returns, as a terminal or a pipe would.
  explicit MemorySource(std::string_view data, std::size_t chunk = 0, std::size_t failAt = 0)
      : data_(data), chunk_(chunk == 0 ? data.size() + 1 : chunk), failAt_(failAt) {}

  std::size_t read(char* buffer, std::size_t capacity) override {
    if (++reads_ == failAt_) throw ioFailure("read error: injected", kReadOperation, "memory");
    const std::size_t n = std::min({capacity, chunk_, data_.size()});
    if (n > 0) std::memcpy(buffer, data_.data(), n);
    data_.remove_prefix(n);
    return n;
  }
  std::size_t reads() const { return reads_; }

 private:
  std::string_view data_;
  std::size_t chunk_;
  std::size_t failAt_;
  std::size_t reads_ = 0;
};

// Hands out the reads it is given, one a call, whatever room is offered
// beyond them, and then the end of the input: input that arrives as a
// terminal or a pipe delivers it, in pieces of its own sizes.
class GivenReadsSource : public ByteSource {
 public:
  explicit GivenReadsSource(std::vector<std::string> reads) : reads_(std::move(reads)) {}

  std::size_t read(char* buffer, std::size_t capacity) override {
    if (next_ == reads_.size()) return 0;
    const std::string& data = reads_[next_++];
    if (data.size() > capacity)
      throw ioFailure("read larger than the room", kReadOperation, "memory");
    std::memcpy(buffer, data.data(), data.size());
    return data.size();
  }

 private:
  std::vector<std::string> reads_;
  std::size_t next_ = 0;
};

class MemorySink : public ByteSink {
 public:
  explicit MemorySink(std::size_t failAt = 0) : failAt_(failAt) {}

  void write(const char* data, std::size_t size) override {
    ++writes_;
    if (writes_ == failAt_) throw ioFailure("write error: injected", kWriteOperation, "memory");
    if (failAt_ != 0 && writes_ > failAt_) ++writesAfterFailure_;
    text_.append(data, size);
    sizes_.push_back(size);
  }
  const std::string& text() const { return text_; }
  // The size of each write that got through, in order.
  const std::vector<std::size_t>& writeSizes() const { return sizes_; }
  std::size_t writes() const { return writes_; }
  std::size_t writesAfterFailure() const { return writesAfterFailure_; }

 private:
  std::string text_;
  std::vector<std::size_t> sizes_;
  std::size_t failAt_;
  std::size_t writes_ = 0;
  std::size_t writesAfterFailure_ = 0;
};

}  // namespace sl
