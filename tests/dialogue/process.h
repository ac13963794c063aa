#pragma once

// The built program run as a real process, its streams wired as a test needs.

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace sl::testing {

// Runs the built program as a real process, with its standard streams wired
// as a test needs them.
struct ProcessResult {
  std::string output;  // standard output (both streams, when merged)
  std::string errors;  // standard error
  int status;          // the exit status, or 128 + the signal that ended it
};

enum class InputWiring { kFile, kClosed, kDirectory, kEndlessZeros };
enum class OutputWiring { kFile, kMergedWithErrors, kDevFull, kPipeClosedByReader, kClosed };

ProcessResult runProgram(const std::string& input, InputWiring in = InputWiring::kFile,
                         OutputWiring out = OutputWiring::kFile,
                         const std::vector<std::string>& arguments = {},
                         std::size_t addressSpaceLimit = 0);

// Where a run on a pseudo-terminal sends standard error: to the terminal,
// or to a file of its own (ProcessResult::errors).
enum class ErrorsWiring { kTerminal, kFile };

// `text` as the program writes it into a file or a pipe: on Windows each
// line feed goes out as CR LF.
inline std::string asWritten(std::string_view text) {
#if defined(_WIN32)
  std::string written;
  for (const char byte : text) {
    if (byte == '\n') written += '\r';
    written += byte;
  }
  return written;
#else
  return std::string(text);
#endif
}

#if defined(_WIN32)
// Runs the program with its three standard streams pipes: `input` is
// written into one while the others are read.
ProcessResult runProgramThroughPipes(const std::string& input);
// Whether this is wine rather than Windows.
bool runsUnderWine();
#else
// Terminals, the shell and fork, which Windows has not.
// Runs the program on a pseudo-terminal. Waits for the first prompt before
// typing `typed`, then returns everything the terminal showed (echo
// included, with line ends as the terminal writes them) and the status.
ProcessResult runOnTerminal(const std::string& typed,
                            ErrorsWiring errors = ErrorsWiring::kTerminal);

// Keys typed on the terminal once it has shown `after` bytes, echo
// included: a person types the next line once the screen shows what
// answers the last.
struct Keystrokes {
  std::size_t after;
  std::string typed;
};
// Runs the program on a pseudo-terminal, typing each of `keys` in turn.
ProcessResult runOnTerminal(const std::vector<Keystrokes>& keys,
                            ErrorsWiring errors = ErrorsWiring::kTerminal);

// Runs `script` with /bin/sh in `directory`, standard input empty, standard
// output and standard error wired as `out` says: kFile or kMergedWithErrors.
ProcessResult runShell(const std::string& script, const std::string& directory, OutputWiring out);

// The program running, its standard input and output each a pipe or a
// terminal, for tests that watch output arrive while the program waits for
// input. A terminal input does not echo, and a terminal output shows each
// line feed as "\r\n".
class LiveProcess {
 public:
  enum class Channel { kPipe, kTerminal };
  LiveProcess(Channel input, Channel output);
  ~LiveProcess();
  LiveProcess(const LiveProcess&) = delete;
  LiveProcess& operator=(const LiveProcess&) = delete;

  void type(std::string_view bytes);
  // Everything written so far, once it holds at least `bytes` bytes or
  // `patience` has passed.
  const std::string& outputOnceItHolds(std::size_t bytes, std::chrono::milliseconds patience);
  // Waits for the program to end and returns the rest of its output and its
  // exit status.
  ProcessResult finish();

 private:
  pid_t child_ = -1;
  int input_ = -1;   // the end the test types into
  int output_ = -1;  // the end the test reads from
  std::string shown_;
};
#endif

}  // namespace sl::testing
