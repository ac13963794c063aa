// The control bytes of a report made visible, in cat -v's notation.

#include "dialogue/visible_controls.h"

namespace sl {

std::string withControlsVisible(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '\t' || byte == '\n' || (byte >= 0x20 && byte < 0x7F) || byte >= 0xA0) {
      shown += c;
      continue;
    }
    // The C1 controls are the C0 ones with the high bit set, hence "M-".
    if (byte >= 0x80) shown += "M-";
    const unsigned char low = byte & 0x7F;
    shown += '^';
    shown += low == 0x7F ? '?' : static_cast<char>(low + 0x40);
  }
  return shown;
}

}  // namespace sl
