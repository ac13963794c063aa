#pragma once

// The translation of a short text straight into the caller's buffer.

#include <cstddef>
#include <span>
#include <string_view>

#include "output/layout.h"
#include "output/layout_sink.h"
#include "output/output_targets.h"
#include "translator/bracket_frame.h"
#include "translator/readable_bytes.h"
#include "translator/translation.h"

namespace sl {

inline constexpr std::size_t kReadableAfterText = 16;
static_assert(kReadableAfterText >= kReadableFromToken,
              "in a padded text, every token may be read as kReadableFromToken bytes");
inline constexpr std::size_t kLongestTextInPlace = 4096;

// Room enough for the translation of a text of `size` bytes in place: the
// most it can give (output/layout.h), and a step's room to spare.
constexpr std::size_t roomToTranslateInPlace(std::size_t size) {
  return mostOutputOf(size) + kStepRoom;
}

// The translation of a short text, written straight into the caller's
// buffer rather than handed on in chunks: for the console dialogue, whose
// expressions are mostly a few bytes, so that one costs no more than its
// tokens. Returns where the translation ends in `room`, or nullptr when the
// text is longer than kLongestTextInPlace or its translation may not fit
// there (one that leaves 64 bytes to spare always does); then nothing in
// `room` is the translation, and the text is to go the streaming way. A
// text that fails raises its FatalError, as the streaming translation
// would, having handed nothing on. The kReadableAfterText bytes after the
// text must be readable: every short token is copied as 16 bytes, whatever
// follows it. The first of them is a line feed, as it is after a text from
// the console's reader; where it is not, the text takes the streaming way.
//
// Inline in its caller, the loop of the dialogue: an expression of a few
// bytes would otherwise pay for saving and restoring every register the
// loop takes.
[[gnu::always_inline]] inline char* translateInPlace(std::string_view text, std::span<char> room) {
  // The line feed after the text is checked once here, rather than the
  // text's end before every token.
  if (text.size() > kLongestTextInPlace || room.size() < kStepRoom ||
      text.data()[text.size()] != '\n') {
    return nullptr;
  }
  FixedTarget fixed(room);
  BoundedFrames<kLongestTextInPlace> outer;
  try {
    translateExpression<true>(text, LayoutSink<FixedTarget>(fixed), outer);
  } catch (const FixedTargetFull&) {
    return nullptr;
  }
  return fixed.cursor();
}

}  // namespace sl
