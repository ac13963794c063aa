#pragma once

// The console dialogue over byte streams.

#include "dialogue/byte_streams.h"

namespace sl {

inline constexpr char kPrompt[] =
    "Please enter the small lisp expression, followed by two carriage return to translate!\n";

// Which of the dialogue's output streams are terminals, as the program
// finds them when it starts.
struct Terminals {
  // Standard output then goes out line by line, rather than in blocks.
  bool output = false;
  // A report then shows the control bytes of the text it quotes visibly
  // (withControlsVisible), where it would otherwise write them raw.
  bool errors = false;
};

// The console dialogue: prompt, read one expression, write its translation,
// until an empty expression ends it. Returns the exit status: 0 at the normal
// end, 1 after a fatal error has been reported on `errors`. The translations
// on `output` are always written as they are, terminal or not.
int runDialogue(ByteSource& input, ByteSink& output, ByteSink& errors, Terminals terminals);

}  // namespace sl
