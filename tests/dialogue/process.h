#pragma once

#include <string>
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

// Runs the program on a pseudo-terminal. Waits for the first prompt before
// typing `typed`, then returns everything the terminal showed (echo
// included, with line ends as the terminal writes them) and the status.
ProcessResult runOnTerminal(const std::string& typed);

}  // namespace sl::testing
