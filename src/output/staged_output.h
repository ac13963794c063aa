#pragma once

// The 64 KB buffer that gathers a translation's output into chunks.

#include <cstddef>
#include <cstring>
#include <span>
#include <string_view>

#include "common/function_ref.h"

namespace sl {

// Gathers a translation's output into chunks of its buffer's size for
// `write`, so that a long text costs a few calls of it rather than one per
// token. The translation fills the buffer in place through cursor(),
// limit(), moveTo() and makeRoom(); append() takes what it does not copy
// itself: tokens too long to stage.
//
// It is a small value, four pointers, that its writer holds itself rather
// than behind a reference; its slow paths take the pointers by value.
// Copies share the buffer: the one appended to last is the one to finish.
// `write` must outlive it.
// The chunks of a long translation, and the buffer a streaming translation
// gathers them in.
inline constexpr std::size_t kChunkSize = 64 * 1024;

class StagedOutput {
 public:
  using Write = FunctionRef<void(std::string_view)>;

  StagedOutput(std::span<char> buffer, const Write& write)
      : at_(buffer.data()),
        begin_(buffer.data()),
        end_(buffer.data() + buffer.size()),
        write_(&write) {}
  // It keeps a pointer to `write`, which must outlive it: never a temporary.
  StagedOutput(std::span<char> buffer, Write&& write) = delete;

  // Appends `data`, handing what is held to `write` first when it does not
  // fit; data as large as the buffer goes to `write` whole.
  void append(std::string_view data) {
    if (data.size() > room()) return appendBeyondRoom(data);
    std::memcpy(at_, data.data(), data.size());
    at_ += data.size();
  }
  // Hands what is held to `write`.
  void finish() { at_ = flush(begin_, at_, *write_); }

  // For a writer that fills the buffer in place (output/layout_sink.h):
  // where the next byte goes, where the room ends, and taking back the
  // cursor it moved. makeRoom hands what is held to `write` when fewer than
  // `size` bytes are free; `size` is at most the buffer's size.
  char* cursor() const { return at_; }
  std::size_t capacity() const { return static_cast<std::size_t>(end_ - begin_); }
  const char* limit() const { return end_; }
  void moveTo(char* at) { at_ = at; }
  void makeRoom(std::size_t size) {
    if (size > room()) at_ = flush(begin_, at_, *write_);
  }

 private:
  std::size_t room() const { return static_cast<std::size_t>(end_ - at_); }
  void appendBeyondRoom(std::string_view data) {
    at_ = flushAndAppend(begin_, at_, end_, *write_, data);
  }
  // Each returns where the next byte goes.
  static char* flush(char* begin, char* at, const Write& write);
  static char* flushAndAppend(char* begin, char* at, const char* end, const Write& write,
                              std::string_view data);

  char* at_;
  char* begin_;
  const char* end_;
  const Write* write_;
};

}  // namespace sl
