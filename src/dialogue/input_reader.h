#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "common/growable_bytes.h"
#include "dialogue/byte_streams.h"

namespace sl {

// Reads expressions from standard input. An expression may span several
// lines and ends with an empty line; each single line feed inside it becomes
// a blank, and the byte after it is taken as it is. Bytes read ahead of the
// current expression stay here for the next call, exactly as if they were
// still unread in the stream.
class InputReader {
 public:
  explicit InputReader(ByteSource& source) : source_(source) {}

  // The next expression as one line of text; empty when the first two bytes
  // are both line feeds. Raises FatalError when the input ends first. The
  // text is held here and stays valid until the next call.
  std::string_view readExpression();

 private:
  // The next byte; raises FatalError at the end of the input.
  char next();
  void refill();

  static constexpr std::size_t kCapacity = 64 * 1024;
  ByteSource& source_;
  std::array<char, kCapacity> buffer_{};
  std::size_t position_ = 0;
  std::size_t filled_ = 0;
  GrowableBytes text_;
};

}  // namespace sl
