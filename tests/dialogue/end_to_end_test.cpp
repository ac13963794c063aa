// Tests of the built program as a real process.

#include <gtest/gtest.h>

#include <chrono>

#include "dialogue/dialogue_cases.h"
#include "dialogue/process.h"
#include "support/names_around_a_chunk.h"
#include "support/same_text.h"

namespace sl::testing {
namespace {

void expectAsInTheCase(const ProcessResult& result, const DialogueCase& c) {
  EXPECT_TRUE(sameText(result.output, asWritten(c.output))) << c.name;
  EXPECT_EQ(result.errors, asWritten(c.errors)) << c.name;
  EXPECT_EQ(result.status, c.status) << c.name;
}

TEST(EndToEnd, Cases) {
  for (const DialogueCase& c : dialogueCases()) expectAsInTheCase(runProgram(c.input), c);
}

// A name of every length around the 64 KB chunk in which a long
// expression's translation is gathered, at every place in it, one
// expression after another.
TEST(EndToEnd, NamesAroundTheChunkSize) {
  std::string input;
  std::string output = kP;
  for (const auto& [text, translation] : namesAroundAChunk()) {
    input += text + "\n\n";
    output += translation + kP;
  }
  const ProcessResult result = runProgram(input + "\n\n");
  EXPECT_TRUE(sameText(result.output, asWritten(output)));
  EXPECT_EQ(result.errors, "");
  EXPECT_EQ(result.status, 0);
}

// A name longer than a chunk called on an argument as long, through a pipe:
// the name, held back until the text is checked, comes out once and first.
TEST(EndToEnd, LongNamesCalledOnLongArgumentsThroughAPipe) {
  for (const auto& [text, translation] : longNamesCalledOnLongArguments()) {
    const std::string input = text + "\n\n\n\n";
#if defined(_WIN32)
    const ProcessResult result = runProgramThroughPipes(input);
#else
    LiveProcess program(LiveProcess::Channel::kPipe, LiveProcess::Channel::kPipe);
    // The pipe holds the last line feeds while the program reads the rest.
    program.type(input);
    const ProcessResult result = program.finish();
#endif
    EXPECT_TRUE(sameText(result.output, asWritten(kP + translation + kP))) << text.substr(0, 20);
    EXPECT_EQ(result.status, 0);
  }
}

TEST(EndToEnd, ArgumentsAreIgnored) {
  const ProcessResult result =
      runProgram("x\n\n\n\n", InputWiring::kFile, OutputWiring::kFile, {"--help", "-v"});
  EXPECT_EQ(result.output, asWritten(kP + "x \n\n" + kP));
  EXPECT_EQ(result.status, 0);
}

// Both streams into one file: everything held in the output buffer is in
// the file, in order, before the report.
TEST(EndToEnd, OutputAndReportInOneFileKeepTheirOrder) {
  const ProcessResult result =
      runProgram("x\n\n\n(a !b)\n\n", InputWiring::kFile, OutputWiring::kMergedWithErrors);
  EXPECT_EQ(result.output,
            asWritten(kP + "x \n\n" + kP + "\nFail: Invalid Small Lisp Expression !b)\n"));
  EXPECT_EQ(result.status, 1);
}

#if !defined(_WIN32)
// POSIX's devices and its messages.
TEST(EndToEnd, OutputFailuresAreReported) {
  struct Case {
    OutputWiring wiring;
    std::string firstLine;
  };
  const Case cases[] = {
      {OutputWiring::kDevFull, "\nFail: write error: No space left on device\n"},
      {OutputWiring::kPipeClosedByReader, "\nFail: write error: Broken pipe\n"},
      {OutputWiring::kClosed, "\nFail: write error: Bad file descriptor\n"},
  };
  const std::string tail = "operation: write\nstream: standard output\n\n";
  for (const Case& c : cases) {
    // Once at the final flush of a normal end, once while the dialogue goes on.
    for (const std::string& input : {std::string("x\n\n\n\n"), std::string(3000, 'a') + "\n\n"}) {
      const ProcessResult result = runProgram(input, InputWiring::kFile, c.wiring);
      EXPECT_EQ(result.errors, c.firstLine + tail) << c.firstLine;
      EXPECT_EQ(result.status, 1) << c.firstLine;
    }
  }
}

// A failing expression while standard output is failing too: the flush
// before the report fails, and the report is still the expression's.
TEST(EndToEnd, ReportSurvivesAFailingOutput) {
  for (OutputWiring wiring :
       {OutputWiring::kDevFull, OutputWiring::kPipeClosedByReader, OutputWiring::kClosed}) {
    const ProcessResult result = runProgram("(a !b)\n\n", InputWiring::kFile, wiring);
    EXPECT_EQ(result.errors, "\nFail: Invalid Small Lisp Expression !b)\n");
    EXPECT_EQ(result.status, 1);
  }
}

TEST(EndToEnd, InputFailuresAreReported) {
  const std::string tail = "operation: read one character\nstream: standard input\n\n";
  const ProcessResult closed = runProgram("", InputWiring::kClosed);
  EXPECT_EQ(closed.output, kP);
  EXPECT_EQ(closed.errors, "\nFail: read error: Bad file descriptor\n" + tail);
  EXPECT_EQ(closed.status, 1);
  const ProcessResult directory = runProgram("", InputWiring::kDirectory);
  EXPECT_EQ(directory.errors, "\nFail: read error: Is a directory\n" + tail);
  EXPECT_EQ(directory.status, 1);
}
#endif

// Why the program cannot be held to an address-space limit here, if it
// cannot.
const char* noAddressSpaceLimit() {
#if defined(__SANITIZE_ADDRESS__)
  return "AddressSanitizer needs more address space than the limit leaves";
#elif defined(SLTRANSLATE_LAUNCHER)
  return "the emulator that runs the program accepts an address-space limit and does not apply it";
#elif defined(_WIN32)
  return runsUnderWine() ? "wine accepts a job's memory limit and does not apply it" : nullptr;
#else
  return nullptr;
#endif
}

// A line that never ends outgrows memory; that is reported, not a crash.
TEST(EndToEnd, RunningOutOfMemoryIsReported) {
  if (const char* why = noAddressSpaceLimit()) GTEST_SKIP() << why;
  const ProcessResult result =
      runProgram("", InputWiring::kEndlessZeros, OutputWiring::kFile, {}, std::size_t{256} << 20);
  EXPECT_EQ(result.output, asWritten(kP));
  EXPECT_EQ(result.errors, asWritten("\nFail: out of memory\n"));
  EXPECT_EQ(result.status, 1);
}

// A long expression needs little more address space than its text and its
// buffer's growth: 50 MB translate within a 107 MB limit.
TEST(EndToEnd, LongExpressionWithinAnAddressSpaceLimit) {
  if (const char* why = noAddressSpaceLimit()) GTEST_SKIP() << why;
  const std::string literal = "\"" + std::string(50'000'000, 'a') + "\"";
  const ProcessResult result = runProgram(literal + "\n\n\n\n", InputWiring::kFile,
                                          OutputWiring::kFile, {}, std::size_t{110'000} << 10);
  EXPECT_EQ(result.errors, "");
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(result.output == asWritten(kP + "(SYM " + literal + ")\n\n" + kP));
}

#if defined(_WIN32)
// Pipes, which hand the program its input a piece at a time.
TEST(EndToEnd, CasesThroughPipes) {
  for (const DialogueCase& c : dialogueCases()) {
    expectAsInTheCase(runProgramThroughPipes(c.input), c);
  }
}

// A file with Windows' line ends reads as it does elsewhere, and its output
// has them too; a lone CR and Ctrl-Z are bytes like any other.
TEST(EndToEnd, WindowsLineEndsInAndOut) {
  const ProcessResult result = runProgram("f[x; 2]\r\n\r\n\"a\rb\x1A\"\r\n\r\n(a\r\n!b)\r\n\r\n");
  const std::string prompt =
      "Please enter the small lisp expression, followed by two carriage return to translate!\r\n";
  EXPECT_EQ(result.output,
            prompt + "f (x ,(NUM \"2\"))\r\n\r\n" + prompt + "(SYM \"a\rb\x1A\")\r\n\r\n" + prompt);
  EXPECT_EQ(result.errors, "\r\nFail: Invalid Small Lisp Expression !b)\r\n");
  EXPECT_EQ(result.status, 1);
}
#else
// On a terminal the prompt shows before anything is typed (the runner types
// only once it has seen it), and each translation shows as it is complete.
TEST(EndToEnd, PromptIsVisibleOnATerminal) {
  const ProcessResult result = runOnTerminal("x\n\n\n\n");
  EXPECT_EQ(result.status, 0);
  const std::string prompt = kP.substr(0, kP.size() - 1) + "\r\n";
  const std::size_t first = result.output.find(prompt);
  ASSERT_EQ(first, 0u) << result.output;
  const std::size_t translation = result.output.find("x \r\n\r\n" + prompt);
  EXPECT_NE(translation, std::string::npos) << result.output;
}

// A report to a terminal shows the control bytes of the text it quotes
// visibly: the arrow key typed here would otherwise move the cursor, and the
// shell's prompt would overwrite the report. Sent to a file, even with the
// terminal for input and output, the report keeps every byte as it is. The
// translation on standard output is written raw either way, as content is.
TEST(EndToEnd, ReportShowsControlBytesOnlyOnATerminal) {
  const std::string typed = "\"\x1b[A\"\n\n(x \x1b[A\n\n";
  const std::string translation = "(SYM \"\x1b[A\")\r\n\r\n";

  const ProcessResult shown = runOnTerminal(typed);
  EXPECT_EQ(shown.status, 1);
  EXPECT_NE(shown.output.find(translation), std::string::npos) << shown.output;
  EXPECT_TRUE(shown.output.ends_with("\r\nFail: Invalid Small Lisp Expression ^[[A\r\n"))
      << shown.output;

  const ProcessResult filed = runOnTerminal(typed, ErrorsWiring::kFile);
  EXPECT_EQ(filed.status, 1);
  EXPECT_NE(filed.output.find(translation), std::string::npos) << filed.output;
  EXPECT_EQ(filed.output.find("Fail"), std::string::npos) << filed.output;
  EXPECT_EQ(filed.errors, "\nFail: Invalid Small Lisp Expression \x1b[A\n");
}

using Channel = LiveProcess::Channel;
// Long enough for any machine to have sent what was due; a test that
// expects output never waits this long unless the output is missing.
constexpr std::chrono::milliseconds kPatience{20000};
// How long a test watches for output that must not come. Too short a look
// can only miss a fault, never invent one.
constexpr std::chrono::milliseconds kLook{300};

// Without a terminal, a block that has just filled to 512 bytes goes out at
// once, while the program goes on to wait for input; the bytes after the
// last whole block stay held. So for a short expression, translated in
// place, and for one over 4 KB, whose translation is appended whole.
TEST(EndToEnd, AFullBlockGoesOutBeforeTheNextRead) {
  // The prompt, a translation of 340 bytes and the prompt again make 512,
  // one of 4,436 bytes 4,608; and one byte less or more.
  for (std::size_t nameLength : {337u, 336u, 4433u, 4432u, 4434u}) {
    SCOPED_TRACE(nameLength);
    LiveProcess program(Channel::kPipe, Channel::kPipe);
    const std::string name(nameLength, 'a');
    program.type(name + "\n\n");
    const std::string expected = kP + name + " \n\n" + kP;
    const std::size_t whole = expected.size() / 512 * 512;
    EXPECT_EQ(program.outputOnceItHolds(whole, kPatience), expected.substr(0, whole));
    if (whole != expected.size()) {
      EXPECT_EQ(program.outputOnceItHolds(whole + 1, kLook), expected.substr(0, whole));
    }
    program.type("\n\n");
    const ProcessResult result = program.finish();
    EXPECT_EQ(result.output, expected);
    EXPECT_EQ(result.status, 0);
  }
}

// The buffering follows standard output alone: line by line on a terminal
// whatever the input is, and in blocks into a pipe even when the input is a
// terminal.
TEST(EndToEnd, StandardOutputAloneDecidesTheBuffering) {
  {
    LiveProcess program(Channel::kPipe, Channel::kTerminal);
    const std::string prompt = kP.substr(0, kP.size() - 1) + "\r\n";
    EXPECT_EQ(program.outputOnceItHolds(prompt.size(), kPatience), prompt);
    program.type("x\n\n");
    EXPECT_EQ(program.outputOnceItHolds(2 * prompt.size() + 6, kPatience),
              prompt + "x \r\n\r\n" + prompt);
    program.type("\n\n");
    EXPECT_EQ(program.finish().status, 0);
  }
  {
    LiveProcess program(Channel::kTerminal, Channel::kPipe);
    EXPECT_EQ(program.outputOnceItHolds(1, kLook), "");
    program.type("x\n\n");
    EXPECT_EQ(program.outputOnceItHolds(1, kLook), "");
    program.type("\n\n");
    const ProcessResult result = program.finish();
    EXPECT_EQ(result.output, kP + "x \n\n" + kP);
    EXPECT_EQ(result.status, 0);
  }
}

#endif

}  // namespace
}  // namespace sl::testing
