#pragma once

// The failure of a read or a write, as the dialogue reports it.

#include <string>
#include <string_view>

#include "common/fatal_error.h"

namespace sl {

// Every input or output failure is reported in one form: what happened, the
// operation and the stream, one line each, each ending in a line feed:
//   end of file
//   operation: read one character
//   stream: standard input
inline FatalError ioFailure(std::string_view what, std::string_view operation,
                            std::string_view stream) {
  std::string message(what);
  message.append("\noperation: ").append(operation);
  message.append("\nstream: ").append(stream).append("\n");
  return FatalError{std::move(message)};
}

inline constexpr std::string_view kReadOperation = "read one character";
inline constexpr std::string_view kWriteOperation = "write";

}  // namespace sl
