#include <unistd.h>

#include <csignal>

#include "dialogue/dialogue.h"
#include "dialogue/fd_streams.h"

// Binds the dialogue to the process's standard streams. Command-line
// arguments are ignored.
int main() {
  // A reader that goes away must not kill the program: the failed write is
  // reported like any other failure.
  std::signal(SIGPIPE, SIG_IGN);
  sl::FdSource input(STDIN_FILENO, "standard input");
  sl::FdSink output(STDOUT_FILENO, "standard output");
  sl::FdSink errors(STDERR_FILENO, "standard error");
  return sl::runDialogue(
      input, output, errors,
      {.output = isatty(STDOUT_FILENO) == 1, .errors = isatty(STDERR_FILENO) == 1});
}
