#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "common/growable_bytes.h"
#include "lexer/token_list.h"
#include "output/layout.h"
#include "output/staged_output.h"
#include "translator/fixed_pieces.h"
#include "translator/translate_expression.h"

namespace sl {

namespace direct_translation {

// Room made before each step: enough for its fixed text and a short token.
// The most one step writes besides its token is a separator, "(NUM \"" and
// "\")"; a token of up to 16 bytes is copied as 16 bytes, which may run past
// it, and a longer one makes room of its own.
inline constexpr std::size_t kStepRoom = 64;
// Longer tokens go through StagedOutput::append, which writes those that do
// not fit its buffer straight on.
inline constexpr std::size_t kLongToken = 4096;

// The frame of an open bracket: its kind, and for a list whether it has had
// an element yet; outside every bracket, the frame of the whole expression.
inline constexpr std::uint8_t kClauses = 0;
inline constexpr std::uint8_t kList = 1;
inline constexpr std::uint8_t kArguments = 2;
inline constexpr std::uint8_t kWhole = 3;
inline constexpr std::uint8_t kListWithElement = 5;

// A name is followed by a blank; only "then" and "else" are laid out
// otherwise.
static_assert(decorationOfTranslatedPiece("x").prefix.empty() &&
              decorationOfTranslatedPiece("x").suffix == " ");

// The staged output's buffer as the loop fills it: the cursor and the end of
// the room are copied out of StagedOutput, so that, with every member inlined
// and no address taken, the compiler keeps them in registers.
class Cursor {
 public:
  explicit Cursor(StagedOutput out) : out_(out), at_(out.cursor()), limit_(out.limit()) {}

  [[gnu::always_inline]] void makeRoom(std::size_t size) {
    if (static_cast<std::size_t>(limit_ - at_) >= size) return;
    out_.moveTo(at_);
    out_.makeRoom(size);
    at_ = out_.cursor();
    limit_ = out_.limit();
  }
  [[gnu::always_inline]] void put(std::string_view fixed) {
    std::memcpy(at_, fixed.data(), fixed.size());
    at_ += fixed.size();
  }
  // A token of the text that ends at `textEnd`, in the room made for it.
  [[gnu::always_inline]] void putToken(const ScannedToken& token, const char* textEnd) {
    const auto size = static_cast<std::size_t>(token.end - token.start);
    if (size <= 16 && textEnd - token.start >= 16) {
      std::memcpy(at_, token.start, 16);
    } else if (size <= 16) {
      copyShort(at_, token.start, size);
    } else if (size <= kLongToken) {
      makeRoom(size + kStepRoom);
      std::memcpy(at_, token.start, size);
    } else {
      out_.moveTo(at_);
      out_.append({token.start, size});
      at_ = out_.cursor();
      limit_ = out_.limit();
      makeRoom(kStepRoom);
      return;
    }
    at_ += size;
  }
  // A name and the blank after it; "then" and "else" are laid out as the
  // conditional's own.
  [[gnu::always_inline]] void putName(const ScannedToken& token, const char* textEnd) {
    const auto size = static_cast<std::size_t>(token.end - token.start);
    if (size != 4) {
      putToken(token, textEnd);
      put(" ");
      return;
    }
    const Decoration decoration = decorationOfTranslatedPiece({token.start, size});
    // Any other name of four bytes has no prefix, and an empty view may
    // hold no address to copy from.
    if (!decoration.prefix.empty()) put(decoration.prefix);
    putToken(token, textEnd);
    put(decoration.suffix);
  }
  // Ends the translation with the closing piece and hands the staged output
  // back, its cursor moved on.
  StagedOutput finish() {
    makeRoom(kStepRoom);
    put(kClosingPiece);
    out_.moveTo(at_);
    return out_;
  }

 private:
  StagedOutput out_;
  char* at_;
  const char* limit_;
};

// The innermost open bracket's frame and the depth are the loop's own
// variables; the frames of the outer ones are kept in `outer`.
[[gnu::always_inline]] inline void open(std::uint8_t kind, std::uint8_t& innermost,
                                        std::size_t& depth, GrowableBytes& outer) {
  if (depth != 0) outer.push_back(static_cast<char>(innermost));
  innermost = kind;
  ++depth;
}
// Whether a bracket is still open after this one closes.
[[gnu::always_inline]] inline bool close(std::uint8_t& innermost, std::size_t& depth,
                                         GrowableBytes& outer) {
  if (--depth == 0) return false;
  innermost = static_cast<std::uint8_t>(outer.back());
  outer.pop_back();
  return true;
}

}  // namespace direct_translation

// The road of one expression (output/translate_text.h) taken in one loop:
// the translation engine's steps (translator/translation_engine.h) with the
// formatting sink's layout (output/formatting_sink.h) written straight into
// the staged output's buffer. The piece road stays the definition; this is
// the same translation with the text position, the output cursor and the
// innermost open bracket held in the loop's own variables, where the
// compiler keeps them in registers, and with room made once per step rather
// than once per piece. Tests and fuzzers hold the two roads equal.
//
// It reads exactly the positions the engine reads and raises the same
// FatalError where the engine would, by which time `out` may have had the
// output in front of the failure.
inline StagedOutput translateDirect(TokenList tokens, StagedOutput staged) {
  using namespace direct_translation;
  if (tokens.isEmpty()) {
    staged.appendFixed(kClosingPiece);
    return staged;
  }
  const std::string_view text = tokens.rest();
  const char* p = text.data();
  const char* const textEnd = p + text.size();
  Cursor out(staged);
  std::uint8_t innermost = kWhole;
  std::size_t depth = 0;
  GrowableBytes outer;
  // Every token but ")" begins an element of a list: a "," goes in front of
  // each but the first.
  const auto beginElement = [&innermost, &out] {
    if (innermost == kListWithElement) {
      out.put(laidOut(FixedPieces::kSeparator));
    } else if (innermost == kList) {
      innermost = kListWithElement;
    }
  };

  // Each turn takes one token: a step of the innermost bracketed sequence,
  // an atom, or the opening of a bracketed form. Inside brackets every
  // position is asked about, as the engine asks: a failure raises, and the
  // end leaves a bracket open.
  for (ScannedToken token = tokens.scanned();; token = scanToken(p, textEnd)) {
    out.makeRoom(kStepRoom);
    p = token.end;
    switch (token.kind) {
      case TokenKind::kEnd:
        throw unclosedBracketError(nullptr, tokens, depth);
      case TokenKind::kFailure:
        raiseLexicalFailure(token.start, textEnd);
      case TokenKind::kNumber:
        beginElement();
        out.put(laidOut(FixedPieces::kNumeralOpen));
        out.putToken(token, textEnd);
        out.put(laidOut(FixedPieces::kNumeralClose));
        break;
      case TokenKind::kQuoted:
        beginElement();
        out.put(laidOut(FixedPieces::kLiteralOpen));
        out.putToken(token, textEnd);
        out.put(laidOut(FixedPieces::kClose));
        break;
      case TokenKind::kIdentifier: {
        beginElement();
        out.putName(token, textEnd);
        // name "[" arguments "]": "[" is a token of its own wherever it stands.
        const char* const next = token_scan::skipWhile(p, textEnd, isWhitespace);
        if (next != textEnd && *next == '[') {
          out.put(laidOut(FixedPieces::kOpen));
          open(kArguments, innermost, depth, outer);
          p = next + 1;
          continue;
        }
        break;
      }
      case TokenKind::kArrow:
        if (innermost == kClauses) {
          out.put(laidOut(FixedPieces::kThen));
          continue;
        }
        beginElement();
        out.putToken(token, textEnd);
        break;
      default:  // kSpecial
        switch (token.firstByte) {
          case '(':
            beginElement();
            out.put(laidOut(FixedPieces::kListOpen));
            open(kList, innermost, depth, outer);
            continue;
          case '[':
            beginElement();
            out.put(laidOut(FixedPieces::kIf));
            open(kClauses, innermost, depth, outer);
            continue;
          case ')':
            if (innermost == kList || innermost == kListWithElement) {
              out.put(laidOut(FixedPieces::kListClose));
              if (close(innermost, depth, outer)) continue;
              return out.finish();
            }
            break;
          case ']':
            if (innermost == kClauses || innermost == kArguments) {
              if (innermost == kArguments) out.put(laidOut(FixedPieces::kClose));
              if (close(innermost, depth, outer)) continue;
              return out.finish();
            }
            break;
          case ';':
            if (innermost == kClauses) {
              out.put(laidOut(FixedPieces::kElseIf));
              continue;
            }
            if (innermost == kArguments) {
              out.put(laidOut(FixedPieces::kSeparator));
              continue;
            }
            break;
          default:
            break;
        }
        // A stray ")", "]", ";" or "-" stands for itself.
        beginElement();
        out.putToken(token, textEnd);
        break;
    }
    // An atom. A whole expression that is one token ends here, once the
    // position after it has been asked about.
    if (depth == 0) {
      const ScannedToken following = scanToken(p, textEnd);
      if (following.kind == TokenKind::kFailure) raiseLexicalFailure(following.start, textEnd);
      return out.finish();
    }
  }
}

}  // namespace sl
