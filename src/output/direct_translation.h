#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "common/growable_bytes.h"
#include "lexer/char_classes.h"
#include "lexer/token_list.h"
#include "output/layout.h"
#include "output/staged_output.h"
#include "translator/fixed_pieces.h"
#include "translator/translate_expression.h"

namespace sl {

namespace direct_translation {

// Room made before each step: enough for its fixed text and a short token.
// The most fixed text one step writes is "\n   else if " (12 bytes), or a
// separator, "(NUM \"" and "\")" around a token; a token of up to 16 bytes
// is copied as 16 bytes, which may run past it, and a longer one makes room
// of its own, or goes through StagedOutput::append when it would not fit the
// buffer with a step's room. The staged output's buffer holds at least this.
inline constexpr std::size_t kStepRoom = 64;

// The first and the last `kWord` bytes of `size` (kWord to 2 * kWord).
template <std::size_t kWord>
void copyWords(char* to, const char* from, std::size_t size) {
  char head[kWord];
  char tail[kWord];
  std::memcpy(head, from, kWord);
  std::memcpy(tail, from + size - kWord, kWord);
  std::memcpy(to, head, kWord);
  std::memcpy(to + size - kWord, tail, kWord);
}

// Copies 1 to 16 bytes (`size`) by two loads and two stores that may
// overlap, with no call and no loop: most tokens are that short.
inline void copyShort(char* to, const char* from, std::size_t size) {
  // Each range test is one comparison: below its lower end the subtraction
  // wraps round to a large number.
  if (size - 8 <= 8) {
    copyWords<8>(to, from, size);
  } else if (size - 4 < 4) {
    copyWords<4>(to, from, size);
  } else {
    to[0] = from[0];
    to[size / 2] = from[size / 2];
    to[size - 1] = from[size - 1];
  }
}

// The frame of an open bracket, a byte of this loop's own: its kind, and for
// a list whether it has had an element yet.
inline constexpr std::uint8_t kClauses = 0;
inline constexpr std::uint8_t kList = 1;
inline constexpr std::uint8_t kArguments = 2;
inline constexpr std::uint8_t kHasElement = 4;
inline constexpr std::uint8_t kListWithElement = kList | kHasElement;

// A name is followed by a blank; only "then" and "else" are laid out
// otherwise.
static_assert(decorationOfTranslatedPiece("x").prefix.empty() &&
              decorationOfTranslatedPiece("x").suffix == " ");

// What a byte begins inside brackets, from the character classes: one
// look-up and one jump per token.
enum class Start : std::uint8_t {
  kWhitespace,
  kNumeral,
  kName,
  kLiteral,
  kHyphen,
  kListOpen,
  kListClose,
  kBracketOpen,
  kBracketClose,
  kSemicolon,
  // Whitespace too, but told apart: it is what stands after a padded text.
  kLineFeed,
  kFailure,
};

constexpr std::array<Start, 256> makeStarts() {
  std::array<Start, 256> starts{};
  for (int c = 0; c < 256; ++c) {
    const auto byte = static_cast<unsigned char>(c);
    Start start = Start::kFailure;
    if (byte == '\n') {
      start = Start::kLineFeed;
    } else if (isWhitespace(byte)) {
      start = Start::kWhitespace;
    } else if (isDecimalDigit(byte)) {
      start = Start::kNumeral;
    } else if (isLowerLetter(byte)) {
      start = Start::kName;
    } else if (byte == '"') {
      start = Start::kLiteral;
    } else if (isSpecialChar(byte)) {
      switch (byte) {
        case '-':
          start = Start::kHyphen;
          break;
        case '(':
          start = Start::kListOpen;
          break;
        case ')':
          start = Start::kListClose;
          break;
        case '[':
          start = Start::kBracketOpen;
          break;
        case ']':
          start = Start::kBracketClose;
          break;
        default:  // ';', the last of the six
          start = Start::kSemicolon;
          break;
      }
    }
    starts[static_cast<std::size_t>(c)] = start;
  }
  return starts;
}
inline constexpr std::array<Start, 256> kStarts = makeStarts();

// The loop's jump on a byte's start takes it that the table holds nothing
// beyond these: a Start added after kFailure needs its case there, and this
// check moved.
constexpr bool holdsOnlyStarts(const std::array<Start, 256>& starts) {
  for (Start start : starts) {
    if (start > Start::kFailure) return false;
  }
  return true;
}
static_assert(holdsOnlyStarts(kStarts));

// Where the loop's output goes. Each kind of room says where its free
// bytes begin and end, and what happens when they run out.
//
// The staged output's buffer, handed on whenever it fills.
class StagedRoom {
 public:
  explicit StagedRoom(StagedOutput& out) : out_(out) { assert(out.capacity() >= kStepRoom); }
  char* cursor() const { return out_.cursor(); }
  const char* limit() const { return out_.limit(); }
  // Hands on what is held when fewer than `size` bytes are free after `at`;
  // returns where the next byte goes.
  char* makeRoom(char* at, std::size_t size) {
    out_.moveTo(at);
    out_.makeRoom(size);
    return out_.cursor();
  }
  // Whether a token of `size` bytes fits the buffer with a step's room.
  bool fits(std::size_t size) const { return size + kStepRoom <= out_.capacity(); }
  // A token too long for the buffer, handed on whole.
  char* appendWhole(char* at, std::string_view token) {
    out_.moveTo(at);
    out_.append(token);
    return out_.cursor();
  }
  void finish(char* at) { out_.moveTo(at); }

 private:
  StagedOutput& out_;
};

// The translation ends with this when a FixedRoom runs out.
struct RoomRunOut {};

// A buffer that the whole translation must fit: nothing is handed on, and
// running out of it raises RoomRunOut. Nothing on its way calls out of the
// loop, so the compiler is free with every register.
class FixedRoom {
 public:
  explicit FixedRoom(std::span<char> room) : at_(room.data()), limit_(room.data() + room.size()) {
    assert(room.size() >= kStepRoom);
  }
  char* cursor() const { return at_; }
  const char* limit() const { return limit_; }
  [[noreturn, gnu::noinline, gnu::cold]] char* makeRoom(char*, std::size_t) { throw RoomRunOut{}; }
  // Any token fits, or makeRoom raises: appendWhole is never called.
  bool fits(std::size_t) const { return true; }
  [[noreturn]] char* appendWhole(char* at, std::string_view) { makeRoom(at, 0); }
  void finish(char* at) { at_ = at; }

 private:
  char* at_;
  const char* limit_;
};

// The room as the loop fills it: the cursor and the last place a step may
// start are the loop's own, so that, with every member inlined and no
// address taken, the compiler keeps them in registers. The room itself is
// touched only when it runs short and at the end.
template <typename Room>
class Cursor {
 public:
  explicit Cursor(Room& room)
      : room_(room), at_(room.cursor()), lastStepStart_(room.limit() - kStepRoom) {}

  // Room for a step, the check made before every token.
  [[gnu::always_inline]] void makeStepRoom() {
    if (at_ <= lastStepStart_) return;
    at_ = room_.makeRoom(at_, kStepRoom);
  }
  [[gnu::always_inline]] void makeRoom(std::size_t size) {
    if (static_cast<std::size_t>(lastStepStart_ + kStepRoom - at_) >= size) return;
    at_ = room_.makeRoom(at_, size);
  }
  [[gnu::always_inline]] void put(std::string_view fixed) {
    std::memcpy(at_, fixed.data(), fixed.size());
    at_ += fixed.size();
  }
  [[gnu::always_inline]] void put(FixedPieces group) { put(laidOut(group)); }
  // The token from `start` to `end`, in the room made for it. When `wide`,
  // 16 bytes may be read from its start.
  [[gnu::always_inline]] void putToken(const char* start, const char* end, bool wide) {
    const auto size = static_cast<std::size_t>(end - start);
    if (size <= 16 && wide) {
      std::memcpy(at_, start, 16);
    } else if (size <= 16) {
      copyShort(at_, start, size);
    } else if (room_.fits(size)) {
      makeRoom(size + kStepRoom);
      std::memcpy(at_, start, size);
    } else {
      at_ = room_.appendWhole(at_, {start, size});
      makeStepRoom();
      return;
    }
    at_ += size;
  }
  // A name and the blank after it; "then" and "else" are laid out as the
  // conditional's own.
  [[gnu::always_inline]] void putName(const char* start, const char* end, bool wide) {
    const auto size = static_cast<std::size_t>(end - start);
    if (size != 4) {
      putToken(start, end, wide);
      put(" ");
      return;
    }
    const Decoration decoration = decorationOfTranslatedPiece({start, size});
    // Any other name of four bytes has no prefix, and an empty view may
    // hold no address to copy from.
    if (!decoration.prefix.empty()) put(decoration.prefix);
    putToken(start, end, wide);
    put(decoration.suffix);
  }
  [[gnu::always_inline]] void putNumeral(const char* start, const char* end, bool wide) {
    put(FixedPieces::kNumeralOpen);
    putToken(start, end, wide);
    put(FixedPieces::kNumeralClose);
  }
  [[gnu::always_inline]] void putLiteral(const char* start, const char* end, bool wide) {
    put(FixedPieces::kLiteralOpen);
    putToken(start, end, wide);
    put(FixedPieces::kClose);
  }
  // Ends the translation with the closing piece, and leaves the room's
  // cursor after it.
  void finish() {
    makeStepRoom();
    put(kClosingPiece);
    room_.finish(at_);
  }

 private:
  Room& room_;
  char* at_;
  // The last place where a step has its room: kept rather than the end of
  // the room, so that the check before every token is one comparison.
  const char* const lastStepStart_;
};

// The innermost open bracket's frame and the depth are the loop's own
// variables; the frames of the outer ones are kept in `outer`.
template <typename Frames>
[[gnu::always_inline]] inline void open(std::uint8_t kind, std::uint8_t& innermost,
                                        std::size_t& depth, Frames& outer) {
  if (depth != 0) outer.push_back(static_cast<char>(innermost));
  innermost = kind;
  ++depth;
}
// Whether a bracket is still open after this one closes.
template <typename Frames>
[[gnu::always_inline]] inline bool close(std::uint8_t& innermost, std::size_t& depth,
                                         Frames& outer) {
  if (--depth == 0) return false;
  innermost = static_cast<std::uint8_t>(outer.back());
  outer.pop_back();
  return true;
}

// Out of the loop, and taking the text from its first token rather than the
// tokens, so that the loop passes nothing on the stack and keeps no copy of
// the tokens in memory: they are scanned again here, as they were.
[[noreturn, gnu::noinline, gnu::cold]] inline void raiseUnclosed(const char* text,
                                                                 const char* textEnd,
                                                                 std::size_t depth) {
  throw unclosedBracketError(nullptr, tokenize({text, static_cast<std::size_t>(textEnd - text)}),
                             depth);
}

// Where the whitespace from `p` ends.
[[gnu::always_inline]] inline const char* skipWhitespace(const char* p, const char* textEnd) {
  return token_scan::skipWhile(p, textEnd, isWhitespace);
}

// Where the whitespace after a name ends, and whether a "[" stands there.
// In a padded text blanks are passed over with no test of the text's end:
// the line feed there stops them, and is no "["; a line feed inside the
// text goes on the plain way.
template <bool kPadded>
[[gnu::always_inline]] inline const char* endOfWhitespace(const char* p, const char* textEnd) {
  if constexpr (kPadded) {
    while (kStarts[token_scan::byteAt(p)] == Start::kWhitespace) ++p;
    if (*p != '\n' || p == textEnd) return p;
  }
  return skipWhitespace(p, textEnd);
}
template <bool kPadded>
[[gnu::always_inline]] inline bool isBracketAt(const char* p, const char* textEnd) {
  return (kPadded || p != textEnd) && *p == '[';
}

// Where the numeral or the name whose second byte is at `p` ends. In a
// padded text the line feed after it ends either, so their first bytes are
// tested with no test of the text's end.
template <bool kPadded>
[[gnu::always_inline]] inline const char* endOfNumeral(const char* p, const char* textEnd) {
  if constexpr (kPadded) {
    while (isDecimalDigit(token_scan::byteAt(p))) ++p;
    return p;
  } else {
    return token_scan::skipWhile(p, textEnd, isDecimalDigit);
  }
}
template <bool kPadded>
[[gnu::always_inline]] inline const char* endOfName(const char* p, const char* textEnd) {
  if constexpr (kPadded) {
    for (int i = 0; i < 8; ++i, ++p) {
      if (!isLetterOrDigit(token_scan::byteAt(p))) return p;
    }
  }
  return token_scan::endOfLettersOrDigits(p, textEnd);
}

}  // namespace direct_translation

// The road of one expression (output/translate_text.h) taken in one loop:
// the translation engine's steps (translator/translation_engine.h) with the
// formatting sink's layout (output/formatting_sink.h) written straight into
// a room of output: the staged output's buffer, or a buffer that the whole
// translation must fit. The piece road stays the definition; this is
// the same translation with the text position, the output cursor and the
// innermost open bracket held in the loop's own variables, where the
// compiler keeps them in registers, with each token told by one look-up of
// its first byte, and with room made once per step rather than once per
// piece. The grammar is thus written twice here, once for the first token
// and once inside brackets, besides the engine: tests and fuzzers hold the
// two roads equal.
//
// It appends to `room`, which holds at least kStepRoom bytes, and leaves its
// cursor after the translation. It asks about exactly the positions the
// engine asks about and raises the same FatalError where the engine would; a
// short token is copied as the 16 bytes from its start, which may lie past
// the expression but never past what may be read. After a failure the room
// may have handed on the output in front of it, and must not be used again.
// The frames of the outer brackets are kept in `outer`: a GrowableBytes, or
// anything with its push_back(), back() and pop_back() that holds as many as
// can be open.
//
// A caller whose text is padded says so with kPadded: the text is followed
// by a line feed, and 16 bytes in all after it may be read. Every short token
// is then copied as 16 bytes, and the text's end needs no test of its own
// before each token, nor within numerals, names and blanks: the line feed
// there ends them, and at the top of the loop it is told apart from the
// others.
template <bool kPadded, typename Room, typename Frames>
void translateInto(const TokenList& tokens, Room& room, Frames& outer) {
  using namespace direct_translation;
  Cursor<Room> out(room);
  if (tokens.isEmpty()) {
    out.finish();
    return;
  }
  const std::string_view text = tokens.rest();
  const char* const textEnd = text.data() + text.size();
  // Whether a token starting at `token` can be copied as 16 bytes without
  // reading past what may be read.
  const char* const wideCopyEnd = text.size() >= 16 ? textEnd - 15 : text.data();
  const auto wide = [wideCopyEnd](const char* token) { return kPadded || token < wideCopyEnd; };
  std::uint8_t innermost = kClauses;
  std::size_t depth = 0;

  // The first token, already scanned: it opens a bracketed form, or it is
  // the whole expression, and then the position after it is asked about.
  const ScannedToken first = tokens.scanned();
  const char* p = first.end;
  out.makeStepRoom();
  switch (first.kind) {
    case TokenKind::kIdentifier:
      out.putName(first.start, first.end, wide(first.start));
      if (const char* next = endOfWhitespace<kPadded>(p, textEnd);
          isBracketAt<kPadded>(next, textEnd)) {
        out.put(FixedPieces::kOpen);
        open(kArguments, innermost, depth, outer);
        p = next + 1;
      }
      break;
    case TokenKind::kNumber:
      out.putNumeral(first.start, first.end, wide(first.start));
      break;
    case TokenKind::kQuoted:
      out.putLiteral(first.start, first.end, wide(first.start));
      break;
    default:
      if (first.kind == TokenKind::kSpecial && first.firstByte == '(') {
        out.put(FixedPieces::kListOpen);
        open(kList, innermost, depth, outer);
      } else if (first.kind == TokenKind::kSpecial && first.firstByte == '[') {
        out.put(FixedPieces::kIf);
        open(kClauses, innermost, depth, outer);
      } else {
        // A stray ")", "]", ";", "-" or "-->" stands for itself.
        out.putToken(first.start, first.end, wide(first.start));
      }
      break;
  }
  if (depth == 0) {
    const ScannedToken following = scanToken(p, textEnd);
    if (following.kind == TokenKind::kFailure) raiseLexicalFailure(following.start, textEnd);
    out.finish();
    return;
  }

  // Inside brackets, one token a turn: a step of the innermost bracketed
  // sequence, an atom, or the opening of a bracketed form. Every position
  // is asked about here, as the engine asks: a failure raises, and the end
  // leaves a bracket open.
  //
  // Every token but ")" begins an element of a list: a "," goes in front of
  // each but the first.
  const auto beginElement = [&innermost, &out] {
    if (innermost == kListWithElement) {
      out.put(FixedPieces::kSeparator);
    } else if (innermost == kList) {
      innermost = kListWithElement;
    }
  };
  for (;;) {
    out.makeStepRoom();
    Start start = Start::kWhitespace;
    for (;; ++p) {
      if (!kPadded && p == textEnd) raiseUnclosed(text.data(), textEnd, depth);
      start = kStarts[token_scan::byteAt(p)];
      if (start != Start::kWhitespace) break;
    }
    const char* const token = p;
    switch (start) {
      case Start::kNumeral:
        p = endOfNumeral<kPadded>(p + 1, textEnd);
        beginElement();
        out.putNumeral(token, p, wide(token));
        continue;
      case Start::kName:
        p = endOfName<kPadded>(p + 1, textEnd);
        beginElement();
        out.putName(token, p, wide(token));
        // The whitespace after the name is passed over once, here.
        p = endOfWhitespace<kPadded>(p, textEnd);
        if (isBracketAt<kPadded>(p, textEnd)) {
          out.put(FixedPieces::kOpen);
          open(kArguments, innermost, depth, outer);
          ++p;
        }
        continue;
      case Start::kLiteral:
        p = token_scan::endOfQuoted(p, textEnd);
        beginElement();
        out.putLiteral(token, p, wide(token));
        continue;
      case Start::kHyphen:
        if (token_scan::isArrowAt(p, textEnd)) {
          p += 3;
          if (innermost == kClauses) {
            out.put(FixedPieces::kThen);
            continue;
          }
        } else {
          p += 1;
        }
        break;
      case Start::kListOpen:
        ++p;
        beginElement();
        out.put(FixedPieces::kListOpen);
        open(kList, innermost, depth, outer);
        continue;
      case Start::kBracketOpen:
        ++p;
        beginElement();
        out.put(FixedPieces::kIf);
        open(kClauses, innermost, depth, outer);
        continue;
      case Start::kListClose:
        ++p;
        if (innermost == kList || innermost == kListWithElement) {
          out.put(FixedPieces::kListClose);
          if (close(innermost, depth, outer)) continue;
          out.finish();
          return;
        }
        break;
      case Start::kBracketClose:
        ++p;
        if (innermost == kClauses || innermost == kArguments) {
          if (innermost == kArguments) out.put(FixedPieces::kClose);
          if (close(innermost, depth, outer)) continue;
          out.finish();
          return;
        }
        break;
      case Start::kSemicolon:
        ++p;
        if (innermost == kClauses) {
          out.put(FixedPieces::kElseIf);
          continue;
        }
        if (innermost == kArguments) {
          out.put(FixedPieces::kSeparator);
          continue;
        }
        break;
      case Start::kLineFeed:
        if (kPadded && p == textEnd) raiseUnclosed(text.data(), textEnd, depth);
        ++p;
        continue;
      case Start::kFailure:
        raiseLexicalFailure(p, textEnd);
      default:  // whitespace, passed over above; the table holds nothing else
        __builtin_unreachable();
    }
    // A stray ")", "]", ";", "-" or "-->" stands for itself.
    beginElement();
    out.putToken(token, p, wide(token));
  }
}

// The loop writing into the staged output's buffer, which holds at least
// kStepRoom bytes, and leaving its cursor after the translation; kPadded is
// translateInto's. After a failure `staged` may have handed on the output in
// front of it, and must not be used again.
template <bool kPadded = false>
void translateDirect(const TokenList& tokens, StagedOutput& staged) {
  direct_translation::StagedRoom room(staged);
  GrowableBytes outer;
  translateInto<kPadded>(tokens, room, outer);
}

}  // namespace sl
