#include "dialogue/process.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include "dialogue/dialogue.h"

namespace sl::testing {
namespace {

// A temporary file, removed when done with.
class TempFile {
 public:
  explicit TempFile(const std::string& contents = "") {
    char name[] = "/tmp/sltranslate-test-XXXXXX";
    fd_ = mkstemp(name);
    if (fd_ < 0) throw std::runtime_error("mkstemp");
    path_ = name;
    if (!contents.empty() &&
        ::write(fd_, contents.data(), contents.size()) != static_cast<ssize_t>(contents.size())) {
      throw std::runtime_error("write");
    }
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

int statusOf(int waitStatus) {
  if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
  if (WIFSIGNALED(waitStatus)) return 128 + WTERMSIG(waitStatus);
  return -1;
}

[[noreturn]] void execProgram(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  std::string program = SLTRANSLATE_PATH;
  argv.push_back(program.data());
  std::vector<std::string> copies = arguments;
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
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
    if (addressSpaceLimit != 0) {
      const rlimit limit{addressSpaceLimit, addressSpaceLimit};
      setrlimit(RLIMIT_AS, &limit);
    }
    dup2(errorFile.fd(), 2);
    switch (out) {
      case OutputWiring::kFile:
        dup2(outputFile.fd(), 1);
        break;
      case OutputWiring::kMergedWithErrors:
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

ProcessResult runOnTerminal(const std::string& typed) {
  int master = -1;
  const pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
  if (child < 0) throw std::runtime_error("forkpty");
  if (child == 0) execProgram({});

  std::string shown;
  bool typedYet = false;
  const std::string prompt = kPrompt;
  for (;;) {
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
    if (!typedYet && shown.find(prompt.substr(0, prompt.size() - 1)) != std::string::npos) {
      typedYet = true;
      if (::write(master, typed.data(), typed.size()) != static_cast<ssize_t>(typed.size())) break;
    }
  }
  close(master);
  int waitStatus = 0;
  waitpid(child, &waitStatus, 0);
  return {shown, "", statusOf(waitStatus)};
}

}  // namespace sl::testing
