#pragma once

#include "dialogue/byte_streams.h"

namespace sl {

inline constexpr char kPrompt[] =
    "Please enter the small lisp expression, followed by two carriage return to translate!\n";

// The console dialogue: prompt, read one expression, write its translation,
// until an empty expression ends it. Returns the exit status: 0 at the normal
// end, 1 after a fatal error has been reported on `errors`.
// `outputIsTerminal` chooses line buffering for `output`.
int runDialogue(ByteSource& input, ByteSink& output, ByteSink& errors, bool outputIsTerminal);

}  // namespace sl
