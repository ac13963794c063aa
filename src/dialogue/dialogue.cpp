// The console dialogue's loop: a prompt, one expression read, its
// translation written, until the empty expression; and the one place that
// reports a FatalError.

#include "dialogue/dialogue.h"

#include <new>
#include <span>
#include <string>

#include "common/fatal_error.h"
#include "dialogue/input_reader.h"
#include "dialogue/output_stream.h"
#include "dialogue/visible_controls.h"
#include "output/translate_in_chunks.h"
#include "output/translate_in_place.h"

namespace sl {
namespace {

// Everything written before the error goes out first; then the report,
// in one unbuffered write, made safe to show when it goes to a terminal.
int reportFatalError(const FatalError& error, OutputStream& output, ByteSink& errors,
                     bool errorsAreTerminal) {
  try {
    output.flush();
  } catch (const FatalError&) {
    // Already failing: the report below is what matters.
  }
  const std::string report =
      "\nFail: " + (errorsAreTerminal ? withControlsVisible(error.message()) : error.message()) +
      "\n";
  try {
    errors.write(report.data(), report.size());
  } catch (const FatalError&) {
    // Nowhere left to report to; the exit status still tells.
  }
  return 1;
}

// A text short enough to be translated in place surely fits the output's
// room for it, whatever that holds.
static_assert(roomToTranslateInPlace(kLongestTextInPlace) <= OutputStream::kRoomInPlace);
static_assert(InputReader::kReadableAfterText >= kReadableAfterText);

}  // namespace

int runDialogue(ByteSource& input, ByteSink& output, ByteSink& errors, Terminals terminals) {
  OutputStream out(
      output, terminals.output ? OutputStream::Buffering::kLine : OutputStream::Buffering::kBlock);
  try {
    // Inside the try: on running out of memory, the expression text it holds
    // is freed before the failure is reported.
    InputReader reader(input);
    out.append(kPrompt);
    for (;;) {
      const std::string_view text = reader.readExpression();
      if (text.empty()) break;
      // Nothing of a failing expression is written. A short one is translated
      // straight into the output's buffer and taken in, with the next
      // prompt, once it got through; a long one's translation is held until
      // its first 64 KB are due, and the text is checked whole before they
      // go out.
      const std::span<char> room = out.roomInPlace();
      if (const char* end = translateInPlace(text, room)) {
        out.appendWrittenInPlaceThen(static_cast<std::size_t>(end - room.data()), kPrompt);
        continue;
      }
      translatePaddedInChunks(text, [&out](std::string_view chunk) { out.append(chunk); });
      out.append(kPrompt);
    }
    out.flush();
  } catch (const FatalError& error) {
    return reportFatalError(error, out, errors, terminals.errors);
  } catch (const std::bad_alloc&) {
    // An expression longer than memory can hold: end like any other failure
    // rather than abort. What was held is freed by now.
    return reportFatalError(FatalError{"out of memory"}, out, errors, terminals.errors);
  }
  return 0;
}

}  // namespace sl
