#pragma once

// The translation laid out into the staged output.

#include <string_view>

#include "common/growable_bytes.h"
#include "output/layout_sink.h"
#include "output/output_targets.h"
#include "output/staged_output.h"
#include "translator/translation.h"

namespace sl {

// The program lays out a run of brackets at once.
static_assert(TakesRepeatedGroups<LayoutSink<StagedTarget>>);

namespace staged_translation {
// The loop, kept out of line from where the target and the frames are made:
// behind references, their members stay in memory, and the registers go to
// the loop's own variables (about a twentieth fewer instructions on every
// long shape of text).
template <bool kPadded>
[[gnu::noinline]] Translated<LayoutSink<StagedTarget>> layOutIntoStaged(
    std::string_view text, LayoutSink<StagedTarget> sink, GrowableBytes& outer) {
  return translateExpression<kPadded>(text, std::move(sink), outer);
}
}  // namespace staged_translation

// Translates the expression at the front of `text`, laid out into the
// staged output's buffer (which holds at least kStepRoom bytes), and leaves
// its cursor after the translation. kPadded: the text is followed by a line
// feed and 16 readable bytes in all (translator/translation.h). After a
// failure `staged` may have handed on the output in front of it, and must
// not be used again.
template <bool kPadded = false>
void translateIntoStaged(std::string_view text, StagedOutput& staged) {
  StagedTarget target(staged);
  GrowableBytes outer;
  staged_translation::layOutIntoStaged<kPadded>(text, LayoutSink<StagedTarget>(target), outer);
}

}  // namespace sl
