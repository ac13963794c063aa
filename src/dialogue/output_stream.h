#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "dialogue/byte_streams.h"

namespace sl {

// Standard output's buffer. On a terminal it is line-buffered, so the prompt
// shows before the program waits for input; otherwise output goes out in
// blocks of 512 bytes, and a larger write sends its whole blocks at once.
// It is never flushed just because input is about to be read.
//
// Once a write has failed, the stream writes nothing more: the failure is
// reported once, and no later flush tries again.
class OutputStream {
 public:
  static constexpr std::size_t kBlockSize = 512;
  enum class Buffering { kLine, kBlock };

  OutputStream(ByteSink& sink, Buffering buffering) : sink_(sink), buffering_(buffering) {}

  // Raises FatalError when a write fails.
  void append(std::string_view data);
  void flush();

 private:
  void emit(const char* data, std::size_t size);

  ByteSink& sink_;
  Buffering buffering_;
  std::array<char, kBlockSize> buffer_{};
  std::size_t used_ = 0;
  bool failed_ = false;
};

// Gathers many small appends, such as the pieces of a long translation, into
// large writes to an OutputStream, so a long text costs a few system calls
// rather than one per block. Only for text that is certain to be written:
// what it holds is the stream's, bar the final finish().
class StagedWriter {
 public:
  explicit StagedWriter(OutputStream& out) : out_(out) {}
  StagedWriter(const StagedWriter&) = delete;
  StagedWriter& operator=(const StagedWriter&) = delete;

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
  // Hands what is held to the stream.
  void finish();

 private:
  void appendBeyondCapacity(std::string_view data);

  static constexpr std::size_t kCapacity = 64 * 1024;
  OutputStream& out_;
  // Left uninitialised: a writer is made for every expression, and only the
  // bytes up to used_ are ever read.
  std::array<char, kCapacity> buffer_;
  std::size_t used_ = 0;
};

}  // namespace sl
