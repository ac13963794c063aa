// The built program run as a process, on POSIX.

#include "dialogue/process.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include "dialogue/dialogue_cases.h"

namespace sl::testing {
namespace {

// A temporary file, removed when done with.
class TempFile {
 public:
  // mkstemp writes the chosen name over the X's, so the name must be a writable array and is
  // copied to path_ only afterwards.
  explicit TempFile(const std::string& contents = "") {
    char name[] = "/tmp/sltranslate-test-XXXXXX";
    fd_ = mkstemp(name);
    if (fd_ < 0) throw std::runtime_error("mkstemp");
    path_ = name;
    if (!contents.empty() &&
        ::write(fd_, contents.data(), contents.size()) != static_cast<ssize_t>(contents.size())) {
      throw std::runtime_error("write");
    }
    // A child that gets this descriptor through dup2 shares its file offset, so without the rewind
    // it would start reading at the end and see no input.
    lseek(fd_, 0, SEEK_SET);
  }
  ~TempFile() {
    close(fd_);
    unlink(path_.c_str());
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  int fd() const { return fd_; }
  std::string contents() const {
    std::string text;
    char buffer[65536];
    ssize_t got;
    // The child's writes moved the shared offset to the end of the file, so go back to the start
    // before reading.
    lseek(fd_, 0, SEEK_SET);
    while ((got = ::read(fd_, buffer, sizeof buffer)) > 0) {
      text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
  }

 private:
  int fd_;
  std::string path_;
};

// Follows the shell's convention: exit(3) gives 3, and death by SIGKILL, signal 9, gives 137. A
// status that is neither gives -1.
int statusOf(int waitStatus) {
  if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
  if (WIFSIGNALED(waitStatus)) return 128 + WTERMSIG(waitStatus);
  return -1;
}

// The program's command line. A build for another processor, whose tests
// run under an emulator, runs the program under it too (SLTRANSLATE_LAUNCHER:
// the emulator's command, its words separated by blanks).
std::vector<std::string> programCommand(const std::vector<std::string>& arguments) {
  std::vector<std::string> words;
#if defined(SLTRANSLATE_LAUNCHER)
  std::string_view launcher = SLTRANSLATE_LAUNCHER;
  while (!launcher.empty()) {
    const std::size_t end = std::min(launcher.find(' '), launcher.size());
    words.emplace_back(launcher.substr(0, end));
    launcher.remove_prefix(std::min(end + 1, launcher.size()));
  }
#endif
  words.emplace_back(SLTRANSLATE_PATH);
  words.insert(words.end(), arguments.begin(), arguments.end());
  return words;
}

[[noreturn]] void execProgram(const std::vector<std::string>& arguments) {
  std::vector<std::string> words = programCommand(arguments);
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  _exit(127);
}

}  // namespace

ProcessResult runProgram(const std::string& input, InputWiring in, OutputWiring out,
                         const std::vector<std::string>& arguments, std::size_t addressSpaceLimit) {
  TempFile inputFile(input);
  TempFile outputFile;
  TempFile errorFile;
  int pipeEnds[2] = {-1, -1};
  if (out == OutputWiring::kPipeClosedByReader) {
    if (pipe(pipeEnds) != 0) throw std::runtime_error("pipe");
    close(pipeEnds[0]);  // the reader is gone before the program writes
  }
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork");
  if (child == 0) {
    switch (in) {
      case InputWiring::kFile:
        dup2(inputFile.fd(), 0);
        break;
      case InputWiring::kClosed:
        close(0);
        break;
      case InputWiring::kDirectory:
        dup2(open("/", O_RDONLY | O_DIRECTORY), 0);
        break;
      case InputWiring::kEndlessZeros:
        dup2(open("/dev/zero", O_RDONLY), 0);
        break;
    }
    // Set in the child, so the test process keeps its own limit; the new limit survives exec. Zero
    // leaves the inherited limit alone.
    if (addressSpaceLimit != 0) {
      const rlimit limit{addressSpaceLimit, addressSpaceLimit};
      setrlimit(RLIMIT_AS, &limit);
    }
    // Comes before the output wiring, because kMergedWithErrors replaces descriptor 2 again.
    dup2(errorFile.fd(), 2);
    switch (out) {
      case OutputWiring::kFile:
        dup2(outputFile.fd(), 1);
        break;
      case OutputWiring::kMergedWithErrors:
        // Both descriptors share one file offset, so the two streams follow each other in the
        // order written and do not overwrite each other.
        dup2(outputFile.fd(), 1);
        dup2(outputFile.fd(), 2);
        break;
      case OutputWiring::kDevFull:
        dup2(open("/dev/full", O_WRONLY), 1);
        break;
      case OutputWiring::kPipeClosedByReader:
        dup2(pipeEnds[1], 1);
        break;
      case OutputWiring::kClosed:
        close(1);
        break;
    }
    execProgram(arguments);
  }
  if (pipeEnds[1] >= 0) close(pipeEnds[1]);
  int waitStatus = 0;
  waitpid(child, &waitStatus, 0);
  return {outputFile.contents(), errorFile.contents(), statusOf(waitStatus)};
}

ProcessResult runOnTerminal(const std::string& typed, ErrorsWiring errors) {
  // The prompt, but for its line feed, which the terminal shows as "\r\n".
  return runOnTerminal({{kP.size() - 1, typed}}, errors);
}

ProcessResult runOnTerminal(const std::vector<Keystrokes>& keys, ErrorsWiring errors) {
  TempFile errorFile;
  int master = -1;
  const pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
  if (child < 0) throw std::runtime_error("forkpty");
  if (child == 0) {
    if (errors == ErrorsWiring::kFile) dup2(errorFile.fd(), 2);
    execProgram({});
  }

  std::string shown;
  std::size_t next = 0;
  for (;;) {
    // Keys due are typed before waiting for more to show.
    while (next < keys.size() && shown.size() >= keys[next].after) {
      const std::string& typed = keys[next++].typed;
      if (::write(master, typed.data(), typed.size()) != static_cast<ssize_t>(typed.size())) {
        next = keys.size();
      }
    }
    pollfd p{master, POLLIN, 0};
    // Only a guard against a hung program, never a measure of speed.
    if (poll(&p, 1, 20000) <= 0) {
      kill(child, SIGKILL);
      break;
    }
    char buffer[4096];
    const ssize_t got = ::read(master, buffer, sizeof buffer);
    if (got <= 0) break;  // the program has ended and closed the terminal
    shown.append(buffer, static_cast<std::size_t>(got));
  }
  close(master);
  int waitStatus = 0;
  waitpid(child, &waitStatus, 0);
  return {shown, errorFile.contents(), statusOf(waitStatus)};
}

ProcessResult runShell(const std::string& script, const std::string& directory, OutputWiring out) {
  TempFile outputFile;
  TempFile errorFile;
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork");
  if (child == 0) {
    if (chdir(directory.c_str()) != 0) _exit(127);
    dup2(open("/dev/null", O_RDONLY), 0);
    dup2(outputFile.fd(), 1);
    dup2(out == OutputWiring::kMergedWithErrors ? outputFile.fd() : errorFile.fd(), 2);
    execl("/bin/sh", "sh", "-c", script.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int waitStatus = 0;
  waitpid(child, &waitStatus, 0);
  return {outputFile.contents(), errorFile.contents(), statusOf(waitStatus)};
}

namespace {

// The two ends of a channel: the program's, and the test's for input or
// for output.
struct ChannelEnds {
  int program;
  int test;
};

// Every end is closed on exec: the program gets its own ends as its
// standard streams, and no other process started meanwhile keeps one open.
ChannelEnds openChannel(LiveProcess::Channel channel, bool forInput) {
  // A terminal's slave end serves for reading and writing alike, so `forInput` matters only for a
  // pipe.
  if (channel == LiveProcess::Channel::kTerminal) {
    int master = -1;
    int slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
      throw std::runtime_error("openpty");
    fcntl(master, F_SETFD, FD_CLOEXEC);
    fcntl(slave, F_SETFD, FD_CLOEXEC);
    termios modes{};
    // Reading the modes first changes echo alone and keeps the rest, such as the turning of line
    // feeds into "\r\n".
    tcgetattr(slave, &modes);
    modes.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(slave, TCSANOW, &modes);
    return {slave, master};
  }
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  // pipe2 puts the reading end first: the program reads its input from ends[0] and writes its
  // output to ends[1].
  return forInput ? ChannelEnds{ends[0], ends[1]} : ChannelEnds{ends[1], ends[0]};
}

}  // namespace

LiveProcess::LiveProcess(Channel input, Channel output) {
  // Typing into a program that has ended must fail the test, not kill it.
  std::signal(SIGPIPE, SIG_IGN);
  const ChannelEnds in = openChannel(input, true);
  const ChannelEnds out = openChannel(output, false);
  child_ = fork();
  if (child_ < 0) throw std::runtime_error("fork");
  if (child_ == 0) {
    // The copies dup2 makes are not closed on exec, unlike the originals. Standard error stays
    // that of the test process.
    dup2(in.program, 0);
    dup2(out.program, 1);
    close(in.test);
    close(out.test);
    execProgram({});
  }
  // If the test kept the program's end of an output pipe open, reading would never reach end of
  // file.
  close(in.program);
  close(out.program);
  input_ = in.test;
  output_ = out.test;
}

LiveProcess::~LiveProcess() {
  // finish() sets child_ to -1, and kill(-1) would signal every process the test may signal.
  if (child_ > 0) {
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
  if (input_ >= 0) close(input_);
  if (output_ >= 0) close(output_);
}

void LiveProcess::type(std::string_view bytes) {
  if (::write(input_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    throw std::runtime_error("type");
  }
}

// Output accumulates in shown_ across calls, so `bytes` counts from the program's start. The
// result is shorter than asked if time runs out or the output ends, and a later call may extend
// the string it refers to.
const std::string& LiveProcess::outputOnceItHolds(std::size_t bytes,
                                                  std::chrono::milliseconds patience) {
  // One deadline for the whole call, so output trickling in does not prolong the wait.
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (shown_.size() < bytes) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd p{output_, POLLIN, 0};
    if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
    char buffer[4096];
    const ssize_t got = ::read(output_, buffer, sizeof buffer);
    if (got <= 0) break;
    shown_.append(buffer, static_cast<std::size_t>(got));
  }
  return shown_;
}

// No string reaches npos bytes, so this reads until the output ends or the time is up. The input
// stays open, so what was typed must already make the program end; one still waiting for more is
// killed and reports 137.
ProcessResult LiveProcess::finish() {
  // Only a guard against a hung program, never a measure of speed.
  outputOnceItHolds(std::string::npos, std::chrono::seconds(20));
  int waitStatus = 0;
  kill(child_, SIGKILL);  // harmless once the program has ended
  waitpid(child_, &waitStatus, 0);
  child_ = -1;
  return {shown_, "", statusOf(waitStatus)};
}

}  // namespace sl::testing
