#include "dialogue/fd_streams.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "dialogue/io_failure.h"

namespace sl {

std::size_t FdSource::read(char* buffer, std::size_t capacity) {
  for (;;) {
    const ssize_t got = ::read(fd_, buffer, capacity);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno == EINTR) continue;
    throw ioFailure(std::string("read error: ") + std::strerror(errno), kReadOperation, name_);
  }
}

void FdSink::write(const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t put = ::write(fd_, data, size);
    if (put < 0) {
      if (errno == EINTR) continue;
      throw ioFailure(std::string("write error: ") + std::strerror(errno), kWriteOperation, name_);
    }
    data += put;
    size -= static_cast<std::size_t>(put);
  }
}

}  // namespace sl
