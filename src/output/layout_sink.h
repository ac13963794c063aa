#pragma once

// The program's sink: the translation laid out as output.

#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "lexer/lexical_failure.h"
#include "output/layout.h"
#include "output/output_targets.h"
#include "output/short_copy.h"
#include "translator/bracket_frame.h"
#include "translator/fixed_pieces.h"
#include "translator/unclosed_bracket.h"

namespace sl {

// The translation laid out straight into its target's buffer (a
// StagedTarget or a FixedTarget, output/output_targets.h): what the program
// writes. It is the sink of the translation's loop (translator/translation.h)
// that the program runs.
//
// The cursor and the last place a step may start are its own, so that, with
// every member inlined and no address taken, the compiler keeps them in
// registers. The target itself is touched only when it runs short and at the
// end. A short token is copied as the kWideCopy bytes from its start where
// the loop says they may be read, which may run past it in the output but
// never past the room made for the step.
template <typename Target>
class LayoutSink {
 public:
  explicit LayoutSink(Target& target)
      : target_(target), at_(target.cursor()), lastStepStart_(target.limit() - kStepRoom) {}

  // Room for a step, made before every token.
  [[gnu::always_inline]] void step() {
    if (at_ <= lastStepStart_) return;
    at_ = target_.makeRoom(at_, kStepRoom);
  }
  // A name and the blank after it; "then" and "else" are laid out as the
  // conditional's own.
  [[gnu::always_inline]] void name(const char* start, const char* end, bool wide) {
    const auto size = static_cast<std::size_t>(end - start);
    if (size != kDecoratedNameSize) {
      putToken(start, end, wide);
      put(" ");
      return;
    }
    const Decoration decoration = decorationOfTranslatedPiece({start, size});
    // Any other name of that length has no prefix, and an empty view may
    // hold no address to copy from.
    if (!decoration.prefix.empty()) put(decoration.prefix);
    putToken(start, end, wide);
    put(decoration.suffix);
  }
  // Any other token, copied as it stands.
  [[gnu::always_inline]] void token(const char* start, const char* end, bool wide) {
    putToken(start, end, wide);
  }
  // A group is copied as one store of the 1, 4, 8 or 16 bytes its text is
  // kept in, which may run past it within the step's room. (A store of two
  // bytes with its value in the instruction is slow to decode, so the
  // compiler would make it two instructions.)
  [[gnu::always_inline]] void fixed(FixedPieces group) {
    const fixed_layout::LaidOutGroup& laid = fixed_layout::kGroups[static_cast<std::size_t>(group)];
    const std::size_t size = laid.size;
    if (size == 1) {
      *at_ = laid.bytes[0];
    } else if (size <= 4) {
      std::memcpy(at_, laid.bytes.data(), 4);
    } else if (size <= 8) {
      std::memcpy(at_, laid.bytes.data(), 8);
    } else {
      std::memcpy(at_, laid.bytes.data(), laid.bytes.size());
    }
    at_ += size;
  }
  // A run of brackets (translator/translation.h): `count` copies of their
  // group, as many at once as fill kRepeatedStore bytes, each store in the
  // room of a step of its own.
  template <FixedPieces kGroup>
  [[gnu::always_inline]] void repeatedFixed(std::size_t count) {
    constexpr std::size_t kSize = laidOut(kGroup).size();
    constexpr std::size_t kPerStore = fixed_layout::kRepeatedStore / kSize;
    // A constant of this function's own, rather than a variable of the
    // library's that a shared build would have to export.
    constexpr std::array<char, fixed_layout::kRepeatedStore> kCopies =
        fixed_layout::repeatedCopies<kGroup>();
    for (;;) {
      step();
      std::memcpy(at_, kCopies.data(), fixed_layout::kRepeatedStore);
      if (count <= kPerStore) break;
      at_ += fixed_layout::kRepeatedStore;
      count -= kPerStore;
    }
    at_ += count * kSize;
  }
  // Where brackets open and close, and where a list's first element begins,
  // changes nothing in the layout: the pieces say it all.
  [[gnu::always_inline]] void firstElement() {}
  [[gnu::always_inline]] void opened(Frame, const char*) {}
  [[gnu::always_inline]] void closed(Frame) {}
  // Ends the translation with the closing piece, and leaves the room's
  // cursor after it.
  void end() {
    step();
    put(kClosingPiece);
    target_.finish(at_);
  }
  [[noreturn]] static void lexicalFailure(const char* at, const char* textEnd) {
    raiseLexicalFailure(at, textEnd);
  }
  [[noreturn]] static void unclosed(std::string_view text, std::size_t depth) {
    raiseUnclosedBracket(text, depth);
  }

 private:
  [[gnu::always_inline]] void makeRoom(std::size_t size) {
    if (static_cast<std::size_t>(lastStepStart_ + kStepRoom - at_) >= size) return;
    at_ = target_.makeRoom(at_, size);
  }
  [[gnu::always_inline]] void put(std::string_view fixed) {
    std::memcpy(at_, fixed.data(), fixed.size());
    at_ += fixed.size();
  }
  // The token from `start` to `end`, in the room made for it. When `wide`,
  // kWideCopy bytes may be read from its start.
  [[gnu::always_inline]] void putToken(const char* start, const char* end, bool wide) {
    const auto size = static_cast<std::size_t>(end - start);
    if (size <= kWideCopy && wide) [[likely]] {
      std::memcpy(at_, start, kWideCopy);
    } else if (size <= kWideCopy) {
      copyShort(at_, start, size);
    } else if (target_.fits(size)) {
      makeRoom(size + kStepRoom);
      std::memcpy(at_, start, size);
    } else {
      at_ = target_.appendWhole(at_, {start, size});
      step();
      return;
    }
    at_ += size;
  }

  Target& target_;
  char* at_;
  // The last place where a step has its room: kept rather than the end of
  // the room, so that the check before every token is one comparison.
  const char* const lastStepStart_;
};

}  // namespace sl
