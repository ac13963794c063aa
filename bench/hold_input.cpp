// Reads the first expression of standard input with the program's own
// reader, and does nothing with it: the floor of any run that has to hold a
// whole long expression before it writes any of it. bench/run times it
// beside the program. What it costs is mostly the system's: copying the
// bytes in, and clearing every fresh page they land on.
#include <cstdio>

#include "common/fatal_error.h"
#include "dialogue/fd_streams.h"
#include "dialogue/input_reader.h"

int main() {
  sl::FdSource input(0, "standard input");
  sl::InputReader reader(input);
  try {
    return reader.readExpression().empty() ? 1 : 0;
  } catch (const sl::FatalError& error) {
    std::fprintf(stderr, "%s\n", error.message().c_str());
    return 2;
  }
}
