#pragma once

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
//
// Input is read straight into the buffer that holds the expression, and a
// single line feed is turned into its blank where it stands, so the text is
// never copied: it is a view of the buffer.
class InputReader {
 public:
  explicit InputReader(ByteSource& source) : source_(source) {}

  // The next expression as one line of text; empty when the first two bytes
  // are both line feeds. Raises FatalError when the input ends first. The
  // text is held here and stays valid until the next call, and the
  // kReadableAfterText bytes after it may be read too (they hold nothing
  // meaningful).
  std::string_view readExpression();

  static constexpr std::size_t kReadableAfterText = 16;

 private:
  // Reads more input after what the buffer holds, first dropping what the
  // expressions before this one used; `scan` is moved with the bytes.
  // Raises FatalError at the end of the input.
  void readMore(std::size_t& scan);

  // Each read asks for this much at least, and at most for kMaxReadSize.
  static constexpr std::size_t kReadSize = 64 * 1024;
  static constexpr std::size_t kMaxReadSize = 1024 * 1024;
  ByteSource& source_;
  GrowableBytes buffer_;
  // Where the current expression starts in buffer_; before it, bytes that
  // earlier expressions used.
  std::size_t start_ = 0;
};

}  // namespace sl
