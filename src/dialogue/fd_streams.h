#pragma once

// The byte streams over the process's standard streams.

#include <string>

#include "dialogue/byte_streams.h"

#if defined(_WIN32)
#include "dialogue/line_ends.h"
#endif

namespace sl {

// A byte source or sink on an open file descriptor. `name` says which stream
// it is ("standard input", ...) in the messages of failures.
//
// On Windows the descriptor is read and written in binary mode, and the
// stream converts the line ends itself (dialogue/line_ends.h); at a console
// it reads and writes Latin-1, whatever the console's code page, which is
// set back when the stream is done with.
#if !defined(_WIN32)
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
#else
class FdSource : public ByteSource {
 public:
  FdSource(int fd, std::string name);
  ~FdSource() override;
  FdSource(const FdSource&) = delete;
  FdSource& operator=(const FdSource&) = delete;
  std::size_t read(char* buffer, std::size_t capacity) override;

 private:
  std::size_t readBytes(char* buffer, std::size_t capacity);

  int fd_;
  std::string name_;
  unsigned consoleCodePage_ = 0;  // the console's own, to set back; 0 off a console
  CrLfReader lineEnds_;
};

class FdSink : public ByteSink {
 public:
  FdSink(int fd, std::string name);
  ~FdSink() override;
  FdSink(const FdSink&) = delete;
  FdSink& operator=(const FdSink&) = delete;
  void write(const char* data, std::size_t size) override;

 private:
  void writeBytes(const char* data, std::size_t size);

  int fd_;
  std::string name_;
  unsigned consoleCodePage_ = 0;
};
#endif

}  // namespace sl
