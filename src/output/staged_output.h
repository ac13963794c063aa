#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <string_view>

namespace sl {

// Gathers many small appends, such as the pieces of a long translation, into
// chunks of up to 64 KB for `write`, so that a long text costs a few calls
// of it rather than one per piece.
class StagedOutput {
 public:
  using Write = std::function<void(std::string_view)>;
  static constexpr std::size_t kCapacity = 64 * 1024;

  explicit StagedOutput(const Write& write) : write_(write) {}
  StagedOutput(const StagedOutput&) = delete;
  StagedOutput& operator=(const StagedOutput&) = delete;

  // Inline: a translation appends every piece, most of them a few bytes.
  // Up to 16 bytes are copied by two loads and two stores that may overlap,
  // with no call and no loop.
  void append(std::string_view data) {
    const std::size_t size = data.size();
    if (size > kCapacity - used_) return appendBeyondCapacity(data);
    char* to = buffer_.data() + used_;
    const char* from = data.data();
    // Each range test is one comparison: below its lower end the
    // subtraction wraps round to a large number.
    if (size - 8 <= 8) {
      copy<8>(to, from, size);
    } else if (size - 4 < 4) {
      copy<4>(to, from, size);
    } else if (size - 1 < 3) {
      to[0] = from[0];
      to[size / 2] = from[size / 2];
      to[size - 1] = from[size - 1];
    } else {
      std::memcpy(to, from, size);  // longer than 16: pieces are never empty
    }
    used_ += size;
  }
  // The same for a text whose size the compiler knows, such as a group of
  // fixed pieces: one copy of that many bytes.
  void appendFixed(std::string_view data) {
    if (data.size() > kCapacity - used_) return appendBeyondCapacity(data);
    std::memcpy(buffer_.data() + used_, data.data(), data.size());
    used_ += data.size();
  }
  // Hands what is held to `write`.
  void finish();

 private:
  // The first and the last `kWord` bytes of `size` (kWord to 2 * kWord).
  template <std::size_t kWord>
  static void copy(char* to, const char* from, std::size_t size) {
    char head[kWord];
    char tail[kWord];
    std::memcpy(head, from, kWord);
    std::memcpy(tail, from + size - kWord, kWord);
    std::memcpy(to, head, kWord);
    std::memcpy(to + size - kWord, tail, kWord);
  }
  void appendBeyondCapacity(std::string_view data);

  const Write& write_;
  // Left uninitialised: one is made for every translation, and only the
  // bytes up to used_ are ever read.
  std::array<char, kCapacity> buffer_;
  std::size_t used_ = 0;
};

}  // namespace sl
