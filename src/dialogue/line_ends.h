#pragma once

// Windows' line ends converted at the stream: CR LF read as LF, LF written
// as CR LF.

#include <cstddef>
#include <string_view>

#include "common/function_ref.h"

namespace sl {

// Line ends where the platform ends a line with CR LF (Windows): the
// streams are read and written as bytes, and this code alone converts.
// Inside the program a line ends with one LF. Every other byte passes as it
// is, a lone CR and 0x1A among them: the C runtime's own text mode would
// end the input at 0x1A, in files and pipes too.

// Reads text whose lines end with CR LF, giving LF for each CR LF. A CR that
// ends a read is held until the next shows whether LF follows it; at the end
// of the input it is a CR. At a console (`endsAtCtrlZ`), input ends at a
// Ctrl-Z (0x1A) as a console user ends it there: Ctrl-Z, then Enter; the
// rest of that read is dropped.
class CrLfReader {
 public:
  explicit CrLfReader(bool endsAtCtrlZ) : endsAtCtrlZ_(endsAtCtrlZ) {}

  // Reads up to `capacity` bytes, at least 2, into `buffer` through
  // `readRaw`, which reads up to as many bytes as it is asked for and gives
  // 0 at the end; returns how many, 0 at the end.
  std::size_t read(char* buffer, std::size_t capacity,
                   FunctionRef<std::size_t(char*, std::size_t)> readRaw);

 private:
  bool endsAtCtrlZ_;
  bool heldCr_ = false;
  bool ended_ = false;
};

// Writes `data` through `writeRaw` with each LF as CR LF, in pieces of a
// few kilobytes.
void writeWithCrLf(std::string_view data, FunctionRef<void(const char*, std::size_t)> writeRaw);

}  // namespace sl
