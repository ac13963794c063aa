#pragma once

// The byte streams the console dialogue reads and writes.

#include <cstddef>
#include <string>

namespace sl {

// Where the dialogue's bytes come from and go to. The program binds these to
// its standard streams; tests and fuzzers bind them to memory.

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Reads up to `capacity` bytes into `buffer` and returns how many; 0 means
  // the end of the input. Raises FatalError when reading fails.
  virtual std::size_t read(char* buffer, std::size_t capacity) = 0;
};

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Writes all `size` bytes. Raises FatalError when writing fails.
  virtual void write(const char* data, std::size_t size) = 0;
};

}  // namespace sl
