// The built program run as a real process on Windows: CreateProcess, its
// standard streams files, and a job object for the memory limit. There are no terminals and
// no shell here: runProgram alone, with the wirings Windows has.

#include "dialogue/process.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <winioctl.h>

#include <cstdint>
#include <stdexcept>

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
  Handle output(temporaryFile());
  Handle errors(out == OutputWiring::kMergedWithErrors ? INVALID_HANDLE_VALUE : temporaryFile());
  Handle inputFile;
  if (in == InputWiring::kFile) {
    inputFile.reset(temporaryFile(input));
  } else if (in == InputWiring::kEndlessZeros) {
    inputFile.reset(temporaryFile());
    endlessZeros(inputFile.get());
  } else {
    throw std::logic_error("only a file gives the input on Windows");
  }

  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = inputFile.get();
  startup.hStdOutput = output.get();
  startup.hStdError = out == OutputWiring::kMergedWithErrors ? output.get() : errors.get();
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
  if (addressSpaceLimit != 0) {
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limit{};
    limit.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_PROCESS_MEMORY;
    limit.ProcessMemoryLimit = addressSpaceLimit;
    if (!SetInformationJobObject(job.get(), JobObjectExtendedLimitInformation, &limit,
                                 sizeof limit) ||
        !AssignProcessToJobObject(job.get(), process.get())) {
      TerminateProcess(process.get(), 127);
      throw std::runtime_error("job object");
    }
  }
  ResumeThread(thread.get());
  // Only a guard against a hung program, never a measure of speed.
  if (WaitForSingleObject(process.get(), 120000) != WAIT_OBJECT_0) {
    TerminateProcess(process.get(), 128 + 9);
    WaitForSingleObject(process.get(), INFINITE);
  }
  DWORD status = 0;
  GetExitCodeProcess(process.get(), &status);
  return {contentsOf(output.get()),
          out == OutputWiring::kMergedWithErrors ? "" : contentsOf(errors.get()),
          static_cast<int>(status)};
}

}  // namespace sl::testing
