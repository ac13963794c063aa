// Tests of the notation that shows control bytes.

#include "dialogue/visible_controls.h"

#include <gtest/gtest.h>

#include <string>

namespace sl {
namespace {

TEST(VisibleControls, ShowsWhatATerminalWouldActOn) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      // An arrow key and a carriage return, as typed at the prompt.
      {"\x1b[A", "^[[A"},
      {"a\rb", "a^Mb"},
      {std::string("\0", 1), "^@"},
      {"\x01\x07\x08\x0b\x0c\x1f", "^A^G^H^K^L^_"},
      {"\x7f", "^?"},
      // The C1 controls: 0x9B opens a command as ESC [ does.
      {"\x80\x89\x8a\x9b\x9f", "M-^@M-^IM-^JM-^[M-^_"},
      // A window title asked for, with the bell that ends it.
      {"\x1b]0;owned\x07", "^[]0;owned^G"},
      // Tab and line feed lay out the report; the rest is text, the
      // Latin-1 letters and UTF-8's lead bytes among it.
      {"\t\n", "\t\n"},
      {" ~!^[M-", " ~!^[M-"},
      {"\xa0\xc3\xa9\xe9\xff", "\xa0\xc3\xa9\xe9\xff"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(withControlsVisible(c.text), c.shown) << c.text;
}

// Whatever the byte, nothing shown is a control byte but tab and line feed.
TEST(VisibleControls, NothingShownIsAControl) {
  for (int b = 0; b < 256; ++b) {
    for (const char c : withControlsVisible(std::string(1, static_cast<char>(b)))) {
      const auto shown = static_cast<unsigned char>(c);
      EXPECT_TRUE(shown == '\t' || shown == '\n' ||
                  (shown >= 0x20 && shown != 0x7f && shown < 0x80) || shown >= 0xa0)
          << b;
    }
  }
}

}  // namespace
}  // namespace sl
