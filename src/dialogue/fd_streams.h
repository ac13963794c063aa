#pragma once

#include <string>

#include "dialogue/byte_streams.h"

namespace sl {

// A byte source or sink on an open file descriptor. `name` says which stream
// it is ("standard input", ...) in the messages of failures.
class FdSource : public ByteSource {
 public:
  FdSource(int fd, std::string name) : fd_(fd), name_(std::move(name)) {}
  std::size_t read(char* buffer, std::size_t capacity) override;

 private:
  int fd_;
  std::string name_;
};

class FdSink : public ByteSink {
 public:
  FdSink(int fd, std::string name) : fd_(fd), name_(std::move(name)) {}
  void write(const char* data, std::size_t size) override;

 private:
  int fd_;
  std::string name_;
};

}  // namespace sl
