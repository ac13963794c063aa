// Reads and writes on file descriptors, each repeated until it is done or
// fails for good.

#include "dialogue/fd_streams.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "dialogue/io_failure.h"

namespace sl {
namespace {

// Whether a failed call is worth repeating: it was interrupted, or the
// descriptor was left non-blocking by whoever handed it over, in which case
// waiting until it is ready gives the blocking reads and writes the
// dialogue relies on.
bool retryAfter(int error, int fd, short readiness) {
  if (error == EINTR) return true;
  if (error != EAGAIN && error != EWOULDBLOCK) return false;
  pollfd ready{fd, readiness, 0};
  while (poll(&ready, 1, -1) < 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

}  // namespace

std::size_t FdSource::read(char* buffer, std::size_t capacity) {
  for (;;) {
    const ssize_t got = ::read(fd_, buffer, capacity);
    if (got >= 0) return static_cast<std::size_t>(got);
    const int error = errno;
    if (retryAfter(error, fd_, POLLIN)) continue;
    throw ioFailure(std::string("read error: ") + std::strerror(error), kReadOperation, name_);
  }
}

void FdSink::write(const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t put = ::write(fd_, data, size);
    if (put < 0) {
      const int error = errno;
      if (retryAfter(error, fd_, POLLOUT)) continue;
      throw ioFailure(std::string("write error: ") + std::strerror(error), kWriteOperation, name_);
    }
    data += put;
    size -= static_cast<std::size_t>(put);
  }
}

}  // namespace sl
