// Reads standard input whole into memory, as the program holds an
// expression before it writes any of it, and finds its first line feed:
// the floor of any run that has to see a whole long expression first.
// bench/run times it beside the program.
//
// The bytes go where the program's reader puts them, into a GrowableBytes,
// in reads of up to the same size; what it costs is mostly the system's: copying
// them in, and clearing every fresh page they land on.
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "common/growable_bytes.h"

int main() {
  constexpr std::size_t kReadSize = 1024 * 1024;
  sl::GrowableBytes bytes;
  for (;;) {
    const ssize_t got = read(0, bytes.roomFor(kReadSize), kReadSize);
    if (got < 0) {
      std::perror("read");
      return 2;
    }
    if (got == 0) break;
    bytes.added(static_cast<std::size_t>(got));
  }
  return std::memchr(bytes.data(), '\n', bytes.size()) != nullptr ? 0 : 1;
}
