#pragma once

#include <cstddef>
#include <cstring>
#include <span>
#include <string_view>

#include "common/function_ref.h"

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

// Copies 1 to 16 bytes (`size`) by two loads and two stores that may overlap, with
// no call and no loop: most pieces of a translation are that short.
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

// Gathers many small appends, such as the pieces of a long translation, into
// chunks of its buffer's size for `write`, so that a long text costs a few
// calls of it rather than one per piece.
//
// It is a small value, four pointers, that its writers hold themselves
// rather than behind a reference, which spares a load on every append; its
// slow paths take the pointers by value. Copies share the buffer: the one
// appended to last is the one to finish. `write` must outlive it.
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

  // Inline: a translation appends every piece, most of them a few bytes.
  void append(std::string_view data) {
    const std::size_t size = data.size();
    if (size > room()) return appendBeyondRoom(data);
    if (size - 1 < 16) {
      copyShort(at_, data.data(), size);
    } else {
      std::memcpy(at_, data.data(), size);  // longer than 16: pieces are never empty
    }
    at_ += size;
  }
  // The same for a text whose size the compiler knows, such as a group of
  // fixed pieces: one copy of that many bytes.
  void appendFixed(std::string_view data) {
    if (data.size() > room()) return appendBeyondRoom(data);
    std::memcpy(at_, data.data(), data.size());
    at_ += data.size();
  }
  // Hands what is held to `write`.
  void finish() { at_ = flush(begin_, at_, *write_); }

  // For a writer that fills the buffer in place (output/direct_translation.h):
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
