// The program: the console dialogue bound to the standard streams.

#include <unistd.h>

#include <csignal>

#include "dialogue/dialogue.h"
#include "dialogue/fd_streams.h"

// Binds the dialogue to the process's standard streams. Command-line
// arguments are ignored.
int main() {
  // A reader that goes away must not kill the program: the failed write is
  // reported like any other failure.
#if defined(SIGPIPE)  // not on Windows, where a broken pipe is a failed write
  std::signal(SIGPIPE, SIG_IGN);
#endif
  sl::FdSource input(STDIN_FILENO, "standard input");
  sl::FdSink output(STDOUT_FILENO, "standard output");
  sl::FdSink errors(STDERR_FILENO, "standard error");
  // A terminal is any non-zero answer: Windows' runtime gives 0x40.
  return sl::runDialogue(
      input, output, errors,
      {.output = isatty(STDOUT_FILENO) != 0, .errors = isatty(STDERR_FILENO) != 0});
}
