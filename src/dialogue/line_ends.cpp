// CR LF read as LF and LF written as CR LF, for the platforms whose lines
// end with CR LF.

#include "dialogue/line_ends.h"

#include <cstring>

namespace sl {
namespace {

constexpr char kCtrlZ = '\x1A';

// Turns each CR LF among the first `size` bytes of `bytes` into LF, in
// place; returns how many bytes are left.
std::size_t collapseCrLf(char* bytes, std::size_t size) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < size; ++i) {
    if (bytes[i] == '\r' && i + 1 < size && bytes[i + 1] == '\n') continue;
    bytes[kept++] = bytes[i];
  }
  return kept;
}

}  // namespace

std::size_t CrLfReader::read(char* buffer, std::size_t capacity,
                             FunctionRef<std::size_t(char*, std::size_t)> readRaw) {
  while (!ended_) {
    std::size_t size = 0;
    if (heldCr_) buffer[size++] = '\r';
    const std::size_t got = readRaw(buffer + size, capacity - size);
    if (got == 0) {
      ended_ = true;
      heldCr_ = false;
      return size;
    }
    size += got;
    if (endsAtCtrlZ_) {
      if (const void* at = std::memchr(buffer, kCtrlZ, size)) {
        ended_ = true;
        size = static_cast<std::size_t>(static_cast<const char*>(at) - buffer);
      }
    }
    size = collapseCrLf(buffer, size);
    heldCr_ = !ended_ && size > 0 && buffer[size - 1] == '\r';
    if (heldCr_) --size;
    if (size > 0 || ended_) return size;
  }
  return 0;
}

void writeWithCrLf(std::string_view data, FunctionRef<void(const char*, std::size_t)> writeRaw) {
  char staged[4096];
  std::size_t used = 0;
  for (const char byte : data) {
    // Room for a CR LF at least.
    if (used + 2 > sizeof staged) {
      writeRaw(staged, used);
      used = 0;
    }
    if (byte == '\n') staged[used++] = '\r';
    staged[used++] = byte;
  }
  if (used > 0) writeRaw(staged, used);
}

}  // namespace sl
