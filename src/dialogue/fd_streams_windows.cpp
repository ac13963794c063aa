// Reads and writes on file descriptors with Windows' C runtime: in binary
// mode, each call capped at what the runtime's count holds, the line ends
// converted here. There are no non-blocking descriptors to wait for.

#include "dialogue/fd_streams.h"

// After the C++ library's headers, which keep windows.h from defining min
// and max.
#define WIN32_LEAN_AND_MEAN
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include "dialogue/io_failure.h"

namespace sl {
namespace {

// _read and _write take an unsigned count and return an int.
constexpr std::size_t kLargestCall = INT_MAX;

// Latin-1, the program's characters: what a console shows and reads while
// the program runs, so that a name typed as "é" reaches it as the byte 0xE9.
constexpr unsigned kLatin1CodePage = 28591;

bool isConsole(int fd) {
  DWORD mode = 0;
  return GetConsoleMode(reinterpret_cast<HANDLE>(_get_osfhandle(fd)), &mode) != 0;
}

}  // namespace

FdSource::FdSource(int fd, std::string name)
    : fd_(fd), name_(std::move(name)), lineEnds_(isConsole(fd)) {
  _setmode(fd_, _O_BINARY);
  if (isConsole(fd_)) {
    consoleCodePage_ = GetConsoleCP();
    SetConsoleCP(kLatin1CodePage);
  }
}

FdSource::~FdSource() {
  if (consoleCodePage_ != 0) SetConsoleCP(consoleCodePage_);
}

std::size_t FdSource::read(char* buffer, std::size_t capacity) {
  return lineEnds_.read(buffer, capacity,
                        [this](char* to, std::size_t room) { return readBytes(to, room); });
}

std::size_t FdSource::readBytes(char* buffer, std::size_t capacity) {
  const int got = _read(fd_, buffer, static_cast<unsigned>(std::min(capacity, kLargestCall)));
  if (got >= 0) return static_cast<std::size_t>(got);
  throw ioFailure(std::string("read error: ") + std::strerror(errno), kReadOperation, name_);
}

FdSink::FdSink(int fd, std::string name) : fd_(fd), name_(std::move(name)) {
  _setmode(fd_, _O_BINARY);
  if (isConsole(fd_)) {
    consoleCodePage_ = GetConsoleOutputCP();
    SetConsoleOutputCP(kLatin1CodePage);
  }
}

FdSink::~FdSink() {
  if (consoleCodePage_ != 0) SetConsoleOutputCP(consoleCodePage_);
}

void FdSink::write(const char* data, std::size_t size) {
  writeWithCrLf({data, size},
                [this](const char* bytes, std::size_t count) { writeBytes(bytes, count); });
}

void FdSink::writeBytes(const char* data, std::size_t size) {
  while (size > 0) {
    const int put = _write(fd_, data, static_cast<unsigned>(std::min(size, kLargestCall)));
    if (put < 0) {
      throw ioFailure(std::string("write error: ") + std::strerror(errno), kWriteOperation, name_);
    }
    data += put;
    size -= static_cast<std::size_t>(put);
  }
}

}  // namespace sl
