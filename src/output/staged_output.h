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
  void append(std::string_view data) {
    if (data.size() <= kCapacity - used_) {
      char* to = buffer_.data() + used_;
      if (data.size() <= 8) {
        for (char c : data) *to++ = c;
      } else {
        std::memcpy(to, data.data(), data.size());
      }
      used_ += data.size();
    } else {
      appendBeyondCapacity(data);
    }
  }
  // Hands what is held to `write`.
  void finish();

 private:
  void appendBeyondCapacity(std::string_view data);

  const Write& write_;
  // Left uninitialised: one is made for every translation, and only the
  // bytes up to used_ are ever read.
  std::array<char, kCapacity> buffer_;
  std::size_t used_ = 0;
};

}  // namespace sl
