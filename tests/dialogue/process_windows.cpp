// The built program run as a real process on Windows: CreateProcess, its
// standard streams files or pipes, and a job object for the memory limit. There are no terminals
// and no shell here: runProgram alone, with the wirings Windows has.

#include "dialogue/process.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <winioctl.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <thread>

namespace sl::testing {
namespace {

// A handle, closed when done with.
class Handle {
 public:
  explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
  ~Handle() { close(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return handle_; }
  void reset(HANDLE handle) {
    close();
    handle_ = handle;
  }
  void close() {
    if (handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr) CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
  }

 private:
  HANDLE handle_;
};

// The program inherits the handles made with these, and only those.
SECURITY_ATTRIBUTES inheritable() {
  return {sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
}

// A temporary file that the program inherits, gone once closed.
HANDLE temporaryFile(const std::string& contents = "") {
  char folder[MAX_PATH + 1];
  char name[MAX_PATH + 1];
  if (GetTempPathA(sizeof folder, folder) == 0 || GetTempFileNameA(folder, "slt", 0, name) == 0) {
    throw std::runtime_error("GetTempFileName");
  }
  SECURITY_ATTRIBUTES inherited = inheritable();
  const HANDLE file = CreateFileA(
      name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
      &inherited, CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("CreateFile");
  DWORD written = 0;
  if (!contents.empty() &&
      (!WriteFile(file, contents.data(), static_cast<DWORD>(contents.size()), &written, nullptr) ||
       written != contents.size())) {
    throw std::runtime_error("WriteFile");
  }
  SetFilePointer(file, 0, nullptr, FILE_BEGIN);
  return file;
}

// Makes `file` hold 16 GB of zeros, as good as endless to a program held to
// less memory, in no time: the file system stores none of them.
void endlessZeros(HANDLE file) {
  LARGE_INTEGER size;
  size.QuadPart = std::int64_t{16} << 30;
  DWORD returned = 0;
  DeviceIoControl(file, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &returned, nullptr);
  if (!SetFilePointerEx(file, size, nullptr, FILE_BEGIN) || !SetEndOfFile(file)) {
    throw std::runtime_error("SetEndOfFile");
  }
  SetFilePointer(file, 0, nullptr, FILE_BEGIN);
}

// Everything in a file, from its start.
std::string contentsOf(HANDLE file) {
  SetFilePointer(file, 0, nullptr, FILE_BEGIN);
  std::string text;
  char buffer[65536];
  DWORD got = 0;
  while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) text.append(buffer, got);
  return text;
}

// The program's command line: its path and the arguments, none of which
// need quoting here.
std::string commandLine(const std::vector<std::string>& arguments) {
  std::string line = "\"" SLTRANSLATE_PATH "\"";
  for (const std::string& argument : arguments) line += " " + argument;
  return line;
}

// Runs the program on these standard handles, which it inherits, within
// `memoryLimit` bytes of committed memory (none if 0), `whileRunning` run
// once it has started; returns its exit status.
int runOn(HANDLE input, HANDLE output, HANDLE errors, const std::vector<std::string>& arguments,
          std::size_t memoryLimit, const std::function<void()>& whileRunning) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = input;
  startup.hStdOutput = output;
  startup.hStdError = errors;
  std::string line = commandLine(arguments);
  PROCESS_INFORMATION started{};
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_SUSPENDED, nullptr,
                      nullptr, &startup, &started)) {
    throw std::runtime_error("CreateProcess");
  }
  Handle process(started.hProcess);
  Handle thread(started.hThread);
  // The limit holds the memory the program commits, which on Windows is
  // what an address-space limit holds elsewhere.
  Handle job(CreateJobObjectA(nullptr, nullptr));
  if (memoryLimit != 0) {
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limit{};
    limit.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_PROCESS_MEMORY;
    limit.ProcessMemoryLimit = memoryLimit;
    if (!SetInformationJobObject(job.get(), JobObjectExtendedLimitInformation, &limit,
                                 sizeof limit) ||
        !AssignProcessToJobObject(job.get(), process.get())) {
      TerminateProcess(process.get(), 127);
      throw std::runtime_error("job object");
    }
  }
  ResumeThread(thread.get());
  if (whileRunning) whileRunning();
  // Only a guard against a hung program, never a measure of speed.
  if (WaitForSingleObject(process.get(), 120000) != WAIT_OBJECT_0) {
    TerminateProcess(process.get(), 128 + 9);
    WaitForSingleObject(process.get(), INFINITE);
  }
  DWORD status = 0;
  GetExitCodeProcess(process.get(), &status);
  return static_cast<int>(status);
}

// A pipe, one end the program's, which it inherits (the reader if
// `programReads`), the other the test's.
struct Pipe {
  Handle reader;
  Handle writer;
  Pipe(bool programReads) {
    HANDLE ends[2];
    SECURITY_ATTRIBUTES inherited = inheritable();
    if (!CreatePipe(&ends[0], &ends[1], &inherited, 0)) throw std::runtime_error("CreatePipe");
    reader.reset(ends[0]);
    writer.reset(ends[1]);
    SetHandleInformation(programReads ? ends[1] : ends[0], HANDLE_FLAG_INHERIT, 0);
  }
};

// Everything that comes through `pipe` until its writer closes it.
std::string drain(HANDLE pipe) {
  std::string text;
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) && got > 0) text.append(buffer, got);
  return text;
}

}  // namespace

bool runsUnderWine() {
  const HMODULE system = GetModuleHandleA("ntdll.dll");
  return system != nullptr && GetProcAddress(system, "wine_get_version") != nullptr;
}

ProcessResult runProgram(const std::string& input, InputWiring in, OutputWiring out,
                         const std::vector<std::string>& arguments, std::size_t addressSpaceLimit) {
  if (out != OutputWiring::kFile && out != OutputWiring::kMergedWithErrors) {
    throw std::logic_error("only files take the output on Windows");
  }
  const bool merged = out == OutputWiring::kMergedWithErrors;
  Handle output(temporaryFile());
  Handle errors(merged ? INVALID_HANDLE_VALUE : temporaryFile());
  Handle inputFile;
  if (in == InputWiring::kFile) {
    inputFile.reset(temporaryFile(input));
  } else if (in == InputWiring::kEndlessZeros) {
    inputFile.reset(temporaryFile());
    endlessZeros(inputFile.get());
  } else {
    throw std::logic_error("only a file gives the input on Windows");
  }
  const int status = runOn(inputFile.get(), output.get(), merged ? output.get() : errors.get(),
                           arguments, addressSpaceLimit, {});
  return {contentsOf(output.get()), merged ? "" : contentsOf(errors.get()), status};
}

ProcessResult runProgramThroughPipes(const std::string& input) {
  Pipe in(true);
  Pipe out(false);
  Pipe err(false);
  std::string output;
  std::string errors;
  const int status = runOn(in.reader.get(), out.writer.get(), err.writer.get(), {}, 0, [&] {
    // The program's ends are its own now: each pipe ends when it is done.
    in.reader.close();
    out.writer.close();
    err.writer.close();
    std::thread typist([&] {
      DWORD written = 0;
      WriteFile(in.writer.get(), input.data(), static_cast<DWORD>(input.size()), &written, nullptr);
      in.writer.close();
    });
    std::thread errorReader([&] { errors = drain(err.reader.get()); });
    output = drain(out.reader.get());
    errorReader.join();
    typist.join();
  });
  return {output, errors, status};
}

}  // namespace sl::testing
