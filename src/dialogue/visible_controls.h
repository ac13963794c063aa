#pragma once

// The control bytes of a report made visible for a terminal.

#include <string>
#include <string_view>

namespace sl {

// `text` as a terminal can show it without taking any of it as a command:
// every control byte, 0x00-0x1F but tab and line feed, 0x7F and 0x80-0x9F,
// in the notation of `cat -v` ("^[" for ESC, "^M" for a carriage return,
// "^?" for DEL, "M-^[" for 0x9B), and every other byte as it is. A report
// quotes the user's text, which may hold an arrow key's escape sequence or
// whatever a file sent: written raw, it could move the cursor over the
// report, retitle the window or, on some terminals, write the clipboard.
std::string withControlsVisible(std::string_view text);

}  // namespace sl
