#pragma once

// The output buffer of the console dialogue.

#include <array>
#include <cstddef>
#include <cstring>
#include <span>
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
  static constexpr std::size_t kRoomInPlace = 64 * 1024;
  enum class Buffering { kLine, kBlock };

  OutputStream(ByteSink& sink, Buffering buffering) : sink_(sink), buffering_(buffering) {}

  // Raises FatalError when a write fails. Inline for what fits the block
  // with room to spare: every prompt, and most translations, are that.
  void append(std::string_view data) {
    // Written so that the compiler, too, sees the copy stay in the block.
    if (buffering_ == Buffering::kBlock && data.size() < kBlockSize &&
        used_ < kBlockSize - data.size() && !failed_) {
      std::memcpy(buffer_.data() + used_, data.data(), data.size());
      used_ += data.size();
      return;
    }
    appendAndWrite(data);
  }
  void flush();

  // Room after what is held, to write into in place and then take in with
  // appendWrittenInPlace(): a translation is written there directly, as
  // though appended whole.
  std::span<char> roomInPlace() { return std::span(buffer_).subspan(used_); }
  void appendWrittenInPlace(std::size_t size) {
    if (buffering_ == Buffering::kBlock && used_ + size < kBlockSize && !failed_) {
      used_ += size;
      return;
    }
    takeInAndWrite(size);
  }
  // The same as appendWrittenInPlace(size) and then append(next), in one
  // step where that sends at most one block: then the two send the same.
  void appendWrittenInPlaceThen(std::size_t size, std::string_view next) {
    if (buffering_ == Buffering::kBlock && !failed_) {
      // Read before the copy, which could change them for all the compiler
      // knows.
      const std::size_t used = used_;
      const std::size_t after = used + size + next.size();
      if (after < 2 * kBlockSize) {
        std::memcpy(buffer_.data() + used + size, next.data(), next.size());
        if (after < kBlockSize) {
          used_ = after;
          return;
        }
        return takeInAndWrite(size + next.size());
      }
    }
    appendWrittenInPlace(size);
    append(next);
  }

 private:
  void appendAndWrite(std::string_view data);
  void takeInAndWrite(std::size_t size);
  void emit(const char* data, std::size_t size);

  ByteSink& sink_;
  Buffering buffering_;
  // The block, and after it the room for writing in place. Between calls
  // it holds less than a block.
  std::array<char, kBlockSize + kRoomInPlace> buffer_;
  std::size_t used_ = 0;
  bool failed_ = false;
};

}  // namespace sl
