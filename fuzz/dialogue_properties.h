#pragma once

// The properties every input must keep through the console dialogue.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "dialogue_runs.h"
#include "translation_properties.h"

// What must hold for any standard input given to the dialogue, whole or cut
// into reads of any size, on a terminal or not, and when one read or write
// fails. Shared by the fuzz target and the test that replays its corpus; each
// check returns a description of the first property that does not hold, or
// "" when all do.
namespace sl::fuzz {

inline constexpr std::string_view kEndOfInput =
    "end of file\noperation: read one character\nstream: standard input\n";
inline constexpr std::string_view kInjectedRead =
    "read error: injected\noperation: read one character\nstream: memory\n";
inline constexpr std::string_view kInjectedWrite =
    "write error: injected\noperation: write\nstream: memory\n";

inline std::string report(std::string_view message) {
  return "\nFail: " + std::string(message) + "\n";
}

// The failure messages the dialogue may report.
inline bool isKnownMessage(std::string_view message) {
  if (startsWith(message, kLexicalPrefix) || startsWith(message, kUnclosedPrefix)) return true;
  if (message == kEndOfInput || message == "out of memory") return true;
  // An I/O failure: "<what>\noperation: <operation>\nstream: <name>\n".
  const std::size_t operation = message.find("\noperation: ");
  const std::size_t stream = message.find("\nstream: ");
  if (operation == std::string_view::npos || stream == std::string_view::npos) return false;
  if (stream < operation || !endsWith(message, "\n")) return false;
  const std::string_view what = message.substr(0, operation);
  const std::string_view op = message.substr(operation + 12, stream - operation - 12);
  const std::string_view name = message.substr(stream + 9, message.size() - stream - 10);
  if (name.empty() || name.find('\n') != std::string_view::npos) return false;
  return (startsWith(what, "read error: ") && op == "read one character") ||
         (startsWith(what, "write error: ") && op == "write");
}

// Splits standard input as the dialogue must: an expression ends at an empty
// line, and a single line feed stands for a blank with the byte after it
// kept, whatever it is. Nothing when the input ends first.
inline std::optional<std::string> readExpression(std::string_view input, std::size_t& pos) {
  std::string text;
  for (;;) {
    if (pos == input.size()) return std::nullopt;
    const char c = input[pos++];
    if (c != '\n') {
      text.push_back(c);
      continue;
    }
    if (pos == input.size()) return std::nullopt;
    const char after = input[pos++];
    if (after == '\n') return text;
    text.push_back(' ');
    text.push_back(after);
  }
}

// What a dialogue on `input` must give: a prompt before each expression and
// its translation after it, up to an empty expression (status 0) or the
// first failure (status 1, with `message`).
struct ExpectedDialogue {
  int status = 0;
  std::string out;
  std::string message;
};

inline ExpectedDialogue expectedDialogue(std::string_view input) {
  ExpectedDialogue expected;
  std::size_t pos = 0;
  for (;;) {
    expected.out.append(kPromptText);
    const std::optional<std::string> text = readExpression(input, pos);
    if (!text) return {1, std::move(expected.out), std::string(kEndOfInput)};
    if (text->empty()) return expected;
    const std::string outcome = translationOutcome(*text);
    if (startsWith(outcome, "!")) return {1, std::move(expected.out), outcome.substr(1)};
    expected.out.append(outcome);
  }
}

// At most one report, and nothing at all after it.
inline std::string checkReportIsLast(const RunResult& run) {
  const std::size_t report = run.log.find('e');
  if (report == std::string::npos) return run.status == 0 ? "" : "status 1 without a report";
  if (run.status != 1) return "a report with status " + std::to_string(run.status);
  if (report + 1 != run.log.size()) return "a read or write after the report: " + run.log;
  if (!startsWith(run.err, "\nFail: ") || !endsWith(run.err, "\n") ||
      !isKnownMessage(std::string_view(run.err).substr(7, run.err.size() - 8))) {
    return "a report of unknown form: " + run.err;
  }
  return "";
}

inline std::string checkPlainRun(const RunResult& run, const ExpectedDialogue& expected,
                                 const RunSetup& setup) {
  if (std::string v = checkReportIsLast(run); !v.empty()) return v;
  if (run.status != expected.status) return "status " + std::to_string(run.status);
  if (run.out != expected.out) return "output differs from the reference reader's";
  if (run.err != (run.status == 0 ? "" : report(expected.message))) return "wrong report";
  if (setup.terminal && run.readWithPromptHeld) return "input read before the prompt was shown";
  return "";
}

inline bool sameResult(const RunResult& a, const RunResult& b) {
  return a.status == b.status && a.out == b.out && a.err == b.err;
}

// One write to the output fails: the output stops just before it, and the
// failure is reported, unless it came while flushing for an earlier one.
inline std::string checkFailingWrite(const RunResult& run, const RunResult& plain, std::size_t n) {
  if (run.outWrites < n) return sameResult(run, plain) ? "" : "a write failure that never came";
  if (std::string v = checkReportIsLast(run); !v.empty()) return v;
  if (run.status != 1) return "a failed write ended with status 0";
  if (run.outWritesAfterFailure != 0) return "output written after the failed write";
  if (n > plain.outEnds.size()) return "more writes than without the failure";
  if (run.out != plain.out.substr(0, n == 1 ? 0 : plain.outEnds[n - 2])) {
    return "output before the failed write differs";
  }
  if (run.err != report(kInjectedWrite) && !(plain.status == 1 && run.err == plain.err)) {
    return "wrong report for a failed write: " + run.err;
  }
  return "";
}

// One read fails: the report names it, and the output is that of the
// expressions before, up to the prompt for the one being read.
inline std::string checkFailingRead(const RunResult& run, const RunResult& plain, std::size_t n) {
  if (run.reads < n) return sameResult(run, plain) ? "" : "a read failure that never came";
  if (std::string v = checkReportIsLast(run); !v.empty()) return v;
  if (run.err != report(kInjectedRead)) return "wrong report for a failed read: " + run.err;
  if (!startsWith(plain.out, run.out) || !endsWith(run.out, kPromptText)) {
    return "output before the failed read is not the full run's up to a prompt";
  }
  return "";
}

// The error stream itself fails: the exit status alone tells.
inline std::string checkFailingReport(const RunResult& run, const RunResult& plain) {
  if (run.status != plain.status || run.out != plain.out) return "a failed report changed the run";
  return run.err.empty() ? "" : "text kept from a failed report";
}

// The fuzz input: the first byte caps the bytes per read (0 for no cap); the
// second chooses a failure to inject (bits 0-1: none, a read, an output
// write, the report), on a terminal or not (bit 2), at which call (bits 3-7,
// plus 1); the rest is standard input.
inline std::string dialogueViolation(std::string_view bytes) {
  const auto byte = [&bytes](std::size_t i) {
    return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0U;
  };
  const std::string_view input = bytes.size() > 2 ? bytes.substr(2) : std::string_view{};
  const std::size_t chunk = byte(0);
  const unsigned failure = byte(1) & 3U;
  const bool failOnTerminal = (byte(1) & 4U) != 0;
  const std::size_t n = (byte(1) >> 3) + 1U;

  const ExpectedDialogue expected = expectedDialogue(input);
  if (expected.status == 1 && !isKnownMessage(expected.message)) {
    return "a failure message of unknown form: " + expected.message;
  }
  RunResult plain[2];
  for (bool terminal : {false, true}) {
    for (std::size_t c : {chunk, std::size_t{0}}) {
      const RunSetup setup{c, terminal};
      RunResult run = runOn(input, setup);
      if (std::string v = checkPlainRun(run, expected, setup); !v.empty()) {
        return v + (terminal ? " (terminal" : " (block") + ", chunk " + std::to_string(c) + ")";
      }
      if (c == chunk) plain[terminal ? 1 : 0] = std::move(run);
    }
  }
  const RunResult& base = plain[failOnTerminal ? 1 : 0];
  RunSetup setup{chunk, failOnTerminal};
  switch (failure) {
    case 1:
      setup.failReadAt = n;
      return checkFailingRead(runOn(input, setup), base, n);
    case 2:
      setup.failWriteAt = n;
      return checkFailingWrite(runOn(input, setup), base, n);
    case 3:
      setup.failErrorAt = 1;
      return checkFailingReport(runOn(input, setup), base);
    default:
      return "";
  }
}

}  // namespace sl::fuzz
