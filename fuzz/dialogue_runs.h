#pragma once

// The console dialogue run on logging memory streams, for the dialogue's
// properties.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/dialogue.h"
#include "support/memory_streams.h"

// Runs of the whole dialogue on memory streams that keep a log of every call
// made on them, so that properties about the order of reads and writes can be
// checked afterwards.
namespace sl::fuzz {

// Written out as the user reads it, not taken from the program, so that a
// changed prompt breaks the properties.
inline constexpr std::string_view kPromptText =
    "Please enter the small lisp expression, followed by two carriage return to translate!\n";

// One log for the three streams of a run: 'r' per read, 'o' per write to the
// output, 'e' per write to the error stream, in the order they were made.
class LoggedSink : public ByteSink {
 public:
  LoggedSink(MemorySink& inner, std::string& log, char tag) : inner_(inner), log_(log), tag_(tag) {}
  void write(const char* data, std::size_t size) override {
    log_.push_back(tag_);
    inner_.write(data, size);
    ends_.push_back(inner_.text().size());
  }
  // The length of the text after each write that succeeded.
  const std::vector<std::size_t>& ends() const { return ends_; }

 private:
  MemorySink& inner_;
  std::string& log_;
  char tag_;
  std::vector<std::size_t> ends_;
};

// Also notes whether a read was made while the output so far did not end
// with the prompt: on a terminal the prompt must show before the wait.
class LoggedSource : public ByteSource {
 public:
  LoggedSource(MemorySource& inner, const MemorySink& output, std::string& log)
      : inner_(inner), output_(output), log_(log) {}
  std::size_t read(char* buffer, std::size_t capacity) override {
    log_.push_back('r');
    if (!output_.text().ends_with(kPromptText)) readWithPromptHeld_ = true;
    return inner_.read(buffer, capacity);
  }
  bool readWithPromptHeld() const { return readWithPromptHeld_; }

 private:
  MemorySource& inner_;
  const MemorySink& output_;
  std::string& log_;
  bool readWithPromptHeld_ = false;
};

struct RunSetup {
  std::size_t chunk = 0;  // bytes per read at most; 0 for no cap
  bool terminal = false;
  // The call of each stream that fails (from 1); 0 for none.
  std::size_t failReadAt = 0;
  std::size_t failWriteAt = 0;
  std::size_t failErrorAt = 0;
};

struct RunResult {
  int status = 0;
  std::string out;
  std::string err;
  std::string log;
  std::vector<std::size_t> outEnds;
  std::size_t reads = 0;
  std::size_t outWrites = 0;
  std::size_t outWritesAfterFailure = 0;
  bool readWithPromptHeld = false;
};

inline RunResult runOn(std::string_view input, const RunSetup& setup) {
  MemorySource source(input, setup.chunk, setup.failReadAt);
  MemorySink output(setup.failWriteAt);
  MemorySink errors(setup.failErrorAt);
  RunResult run;
  LoggedSource loggedSource(source, output, run.log);
  LoggedSink loggedOutput(output, run.log, 'o');
  LoggedSink loggedErrors(errors, run.log, 'e');
  run.status = runDialogue(loggedSource, loggedOutput, loggedErrors, {.output = setup.terminal});
  run.out = output.text();
  run.err = errors.text();
  run.outEnds = loggedOutput.ends();
  run.reads = source.reads();
  run.outWrites = output.writes();
  run.outWritesAfterFailure = output.writesAfterFailure();
  run.readWithPromptHeld = loggedSource.readWithPromptHeld();
  return run;
}

}  // namespace sl::fuzz
