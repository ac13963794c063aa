#pragma once

// The translation loop: the grammar, written once.

#include <cstddef>
#include <string_view>
#include <utility>

#include "lexer/byte_starts.h"
#include "lexer/lexical_failure.h"
#include "lexer/padded_scans.h"
#include "translator/bracket_frame.h"
#include "translator/bracket_runs.h"
#include "translator/fixed_pieces.h"
#include "translator/readable_bytes.h"

// The translation of one expression: its grammar, written once, as one loop
// over the text that hands what it finds to a sink.
//
//   expression -> name "[" arguments "]" | numeral | name | literal
//               | "(" elements ")" | "[" clauses "]" | any other token
//
// Inside "[ clauses ]" a "-->" reads "then" and a ";" reads "else if"; inside
// "name[ arguments ]" a ";" reads ","; inside "( elements )" every token but
// ")" begins an element, and every element but the first has a "," in front.
// Anything a bracket does not take as its own step begins an expression, and
// a ")", "]", ";", "-" or "-->" that begins one stands for itself.
//
// The loop decides what each form becomes, and hands the sink the pieces of
// the translation in order, and where brackets open and close: the program
// lays the pieces out as output (output/layout_sink.h); the message of a
// bracket left open is gathered from the same pieces
// (translator/unclosed_bracket.cpp). A sink provides:
//   step()                       before each token;
//   name(start, end, wide)       a name, which the layout follows with a blank;
//   token(start, end, wide)      any other token copied as it stands: a
//                                numeral, a literal, or a stray token;
//                                `wide` says that kReadableFromToken bytes
//                                may be read from `start`;
//   fixed(group)                 a group of fixed pieces
//                                (translator/fixed_pieces.h);
//   firstElement()               a list's first element, or the
//                                expression's own first token, begins;
//   opened(kind, at), closed(kind)
//                                a bracket opens at `at`, after its opening
//                                group, or the innermost one closes, before
//                                its closing group (kinds:
//                                translator/bracket_frame.h);
//   end()                        the expression is complete;
//   lexicalFailure(at, textEnd)  no token can start at `at`;
//   unclosed(text, depth)        the text ended with `depth` brackets open.
// A sink to which where brackets open and close changes nothing, nor where
// a list's first element begins, may take the groups of a run of brackets
// whole: repeatedFixed<group>(count) as `count` steps that each lay out
// that group (handOpenedLists and handClosedLists below). A sink
// without it sees each bracket of the run on its own.
// After a failure the loop stops; a sink may raise there. A sink that
// watches only some of these derives from IgnoringSink, which takes the
// others and does nothing.
//
// The loop reads exactly the positions a translation must: the token after
// a one-token expression, where a failure ends it, and nothing after the
// bracket that closes a bracketed one. Nesting is kept in frames of one byte
// (`outer`), never on the native stack, so its depth is limited by memory
// alone. A caller whose text is padded says so with kPadded: the text is
// followed by a line feed, and 16 bytes in all after it may be read. Its end
// then needs no test of its own before each token, nor within numerals,
// names and blanks: the line feed there ends them, and is told apart from
// the others at the top of the loop.

namespace sl {

template <typename Sink>
concept TranslationSink = requires(Sink& sink, const char* at, bool wide, FixedPieces group,
                                   Frame kind, std::string_view text, std::size_t depth) {
  sink.step();
  sink.name(at, at, wide);
  sink.token(at, at, wide);
  sink.fixed(group);
  sink.firstElement();
  sink.opened(kind, at);
  sink.closed(kind);
  sink.end();
  sink.lexicalFailure(at, at);
  sink.unclosed(text, depth);
};

// The loop's cases for the brackets are chosen by the byte table: each
// kind's opening and closing byte (translator/bracket_frame.h) must start
// what the case expects.
static_assert(
    kStarts[static_cast<unsigned char>(openingByteOf(frame::kList))] == Start::kOpenParen &&
    kStarts[static_cast<unsigned char>(closingByteOf(frame::kList))] == Start::kCloseParen &&
    kStarts[static_cast<unsigned char>(openingByteOf(frame::kClauses))] == Start::kOpenSquare &&
    kStarts[static_cast<unsigned char>(closingByteOf(frame::kClauses))] == Start::kCloseSquare &&
    openingByteOf(frame::kArguments) == openingByteOf(frame::kClauses) &&
    closingByteOf(frame::kArguments) == closingByteOf(frame::kClauses));

// Takes every finding and does nothing with it: the base of a sink that
// watches only a few.
struct IgnoringSink {
  void step() {}
  void name(const char*, const char*, bool) {}
  void token(const char*, const char*, bool) {}
  void fixed(FixedPieces) {}
  void firstElement() {}
  void opened(Frame, const char*) {}
  void closed(Frame) {}
  void end() {}
  void lexicalFailure(const char*, const char*) {}
  void unclosed(std::string_view, std::size_t) {}
};

// Whether a sink takes the groups of a run of brackets whole (above).
template <typename Sink>
concept TakesRepeatedGroups = requires(Sink& sink, std::size_t count) {
  sink.template repeatedFixed<FixedPieces::kListOpen>(count);
};

// Hands the sink a run of `count` lists opened at `at` and the bytes after
// it, each as the first element of the one before and each a step of its
// own: whole, to a sink that takes runs whole.
template <typename Sink>
[[gnu::always_inline]] inline void handOpenedLists(Sink& sink, const char* at, std::size_t count) {
  if constexpr (TakesRepeatedGroups<Sink>) {
    sink.template repeatedFixed<FixedPieces::kListOpen>(count);
  } else {
    for (std::size_t i = 0; i < count; ++i) {
      sink.step();
      sink.firstElement();
      sink.fixed(FixedPieces::kListOpen);
      sink.opened(frame::kList, at + i);
    }
  }
}

// Hands the sink a run of `count` lists closed, the innermost first: the
// first in the step of the ")" that closes it, each after it a step of its
// own.
template <typename Sink>
[[gnu::always_inline]] inline void handClosedLists(Sink& sink, std::size_t count) {
  if constexpr (TakesRepeatedGroups<Sink>) {
    sink.template repeatedFixed<FixedPieces::kListClose>(count);
  } else {
    for (std::size_t i = 0; i < count; ++i) {
      if (i != 0) sink.step();
      sink.closed(frame::kList);
      sink.fixed(FixedPieces::kListClose);
    }
  }
}

// What a translation leaves: its sink, with what it gathered, and the
// position after the expression.
template <typename Sink>
struct Translated {
  Sink sink;
  const char* after;
};

// Translates the expression at the front of `text` into `sink`, keeping the
// frames of outer brackets in `outer`.
//
// The first token goes through the same steps as every other: outside every
// bracket (frame::kTopLevel) no token is a step of a sequence, and an atom
// there is the whole expression. The token after it is then read as the
// next one would be, so that one where no token can start ends the
// translation, and any other ends the expression before it. A text of
// whitespace alone runs out before its first token: a complete expression
// with none. The sink is the loop's own while it runs, and so are the
// position, the innermost frame and the depth: with every call inlined and
// no address of theirs kept, the compiler holds them in registers.
template <bool kPadded, TranslationSink Sink, typename Frames>
[[gnu::always_inline]] inline Translated<Sink> translateExpression(std::string_view text, Sink sink,
                                                                   Frames& outer) {
  const char* const textEnd = text.data() + text.size();
  // Whether kReadableFromToken bytes may be read from `token`.
  const char* const wideCopyEnd =
      text.size() >= kReadableFromToken ? textEnd - (kReadableFromToken - 1) : text.data();
  const auto wide = [wideCopyEnd](const char* token) { return kPadded || token < wideCopyEnd; };
  Frame innermost = frame::kTopLevel;
  std::size_t depth = 0;
  const char* p = text.data();

  // The lambdas below that hold the sink by reference are inlined before
  // any other step of the compiler's (always_inline): inlined late, they
  // would leave the sink in memory, not in registers, and every token would
  // pay for it.
  //
  // Every token but ")" begins an element of a list: a "," goes in front of
  // each but the first. Outside every bracket the first token begins the
  // expression, and a token after it would begin a second one: the
  // expression is complete without it (false). One test tells both kinds of
  // frame whose first element is told from the rest from the others
  // (frame::kListOrTopLevel).
  const auto beginElement = [&]() __attribute__((always_inline)) {
    // A call's arguments and a conditional's clauses are told by one test;
    // most elements of a long list come after another: that path runs on.
    if ((innermost & frame::kListOrTopLevel) == 0) return true;
    if (innermost == frame::kListWithElement) [[likely]] {
      sink.fixed(FixedPieces::kSeparator);
    } else {
      if (innermost == frame::kTopLevelWithElement) return false;
      innermost |= frame::kHasElement;
      sink.firstElement();
    }
    return true;
  };

  // Where the last name ended: a "[" after whitespace alone opens its
  // arguments.
  const char* nameEnd = nullptr;
  // Opens a call's arguments at the "[" at `at`.
  const auto openArguments = [&](const char* at) __attribute__((always_inline)) {
    sink.fixed(FixedPieces::kOpen);
    sink.opened(frame::kArguments, at);
    openFrame(frame::kArguments, innermost, depth, outer);
  };

  // Lays out the numeral from `start` to `p`, after `open`, and passes over
  // one blank after it.
  const auto layOutNumeral = [&](FixedPieces open, const char* start)
      __attribute__((always_inline)) {
    sink.fixed(open);
    sink.token(start, p, wide(start));
    sink.fixed(FixedPieces::kNumeralClose);
    p = pastOneBlank<kPadded>(p, textEnd);
  };

  // Where the token at hand starts.
  const char* token = p;
  // Where the expression ends; the loop leaves for the places below it.
  const char* after = p;
  for (;;) {
    sink.step();
  nextByte:
    if (!kPadded && p == textEnd) goto ranOut;
    token = p;
    switch (startAt(p)) {
      // Whitespace is passed over by the same jump as every token: most
      // tokens have none in front of them, or one that the token before
      // passed over already.
      case Start::kWhitespace:
        ++p;
        goto nextByte;
      // numeral -> digits: "(NUM \"" digits "\")"
      case Start::kNumeral:
        p = endOfNumeral<kPadded>(p + 1, textEnd);
        // After another element of a list, the "," goes out joined to the
        // group: a list of numerals is the commonest long list. The
        // numerals after it, each after one blank, are its steps too, taken
        // in a loop of their own: the list's frame stays as it is.
        if (innermost == frame::kListWithElement) [[likely]] {
          layOutNumeral(FixedPieces::kSeparatedNumeralOpen, token);
          while (isByteInClassAt<kPadded>(p, textEnd, isDecimalDigit)) {
            sink.step();
            token = p;
            p = endOfNumeral<kPadded>(p + 1, textEnd);
            layOutNumeral(FixedPieces::kSeparatedNumeralOpen, token);
          }
          continue;
        }
        if (!beginElement()) {
          after = token;
          goto complete;
        }
        layOutNumeral(FixedPieces::kNumeralOpen, token);
        continue;
      // name -> letter letters-or-digits, and name "[" arguments "]" ->
      // name "(" arguments ")"
      case Start::kName:
      name:
        p = endOfName<kPadded>(p + 1, textEnd);
        if (!beginElement()) {
          after = token;
          goto complete;
        }
        sink.name(token, p, wide(token));
        if (isByteAt<kPadded>(p, textEnd, openingByteOf(frame::kArguments))) {
          openArguments(p);
          ++p;
          continue;
        }
        // Whether a "[" after whitespace opens its arguments is asked there:
        // the whitespace is passed over once, by the loop.
        nameEnd = p;
        // Inside a call's arguments or a conditional's clauses, a name is
        // most often followed by the separator its frame takes: a ";" right
        // after it, or the arrow after one blank. That step is taken here,
        // and in a conditional the name after it too, sparing the loop its
        // jump on their first bytes. The conditional's road is kept off the
        // straight one that other names take.
        if (innermost == frame::kArguments) {
          if (isByteAt<kPadded>(p, textEnd, ';')) {
            sink.step();
            ++p;
            goto argumentSeparator;
          }
        } else if (innermost == frame::kClauses) [[unlikely]] {
          const char* const q = pastOneBlank<kPadded>(p, textEnd);
          if (isByteAt<kPadded>(q, textEnd, '-') && isArrowAt<kPadded>(q, textEnd)) {
            sink.step();
            sink.fixed(FixedPieces::kThen);
            p = pastOneBlank<kPadded>(q + 3, textEnd);
          } else if (isByteAt<kPadded>(p, textEnd, ';')) {
            sink.step();
            sink.fixed(FixedPieces::kElseIf);
            p = pastOneBlank<kPadded>(p + 1, textEnd);
          } else {
            continue;
          }
          if (isByteInClassAt<kPadded>(p, textEnd, isLowerLetter)) {
            sink.step();
            token = p;
            goto name;
          }
        }
        continue;
      // literal -> "\"" bytes "\"": "(SYM " literal ")"
      case Start::kLiteral:
        p = token_scan::endOfQuoted(p, textEnd);
        if (!beginElement()) {
          after = token;
          goto complete;
        }
        sink.fixed(FixedPieces::kLiteralOpen);
        sink.token(token, p, wide(token));
        sink.fixed(FixedPieces::kClose);
        continue;
      // "-->" between a clause's condition and its result: "then"
      case Start::kHyphen:
        if (isArrowAt<kPadded>(p, textEnd)) {
          p += 3;
          if (innermost == frame::kClauses) {
            sink.fixed(FixedPieces::kThen);
            p = pastOneBlank<kPadded>(p, textEnd);
            continue;
          }
        } else {
          p += 1;
        }
        break;
      // "(" elements ")": "(LST [" elements "])"
      case Start::kOpenParen:
        ++p;
        if (!beginElement()) {
          after = token;
          goto complete;
        }
        sink.fixed(FixedPieces::kListOpen);
        sink.opened(frame::kList, token);
        openFrame(frame::kList, innermost, depth, outer);
        // Each "(" of a run after it opens a list as the first element of
        // the list the one before it opened. The run is measured at once,
        // and its frames go on at once: deep nesting goes round this loop
        // a run at a time.
        if (isByteAt<kPadded>(p, textEnd, openingByteOf(frame::kList))) {
          const std::size_t count = lengthOfRun<kPadded>(p, textEnd, openingByteOf(frame::kList));
          handOpenedLists(sink, p, count);
          openNestedLists(count, depth, outer);
          p += count;
        }
        continue;
      // "[" clauses "]": "if " clauses
      case Start::kOpenSquare:
        ++p;
        // A "[" with whitespace alone between it and a name opens the
        // name's arguments (a "[" right after one was taken with it). The
        // whitespace in front is read once more, backwards: no byte is
        // read more than twice.
        if (startOfWhitespaceBefore(token, text.data()) == nameEnd) {
          openArguments(token);
          continue;
        }
        if (!beginElement()) {
          after = token;
          goto complete;
        }
        sink.fixed(FixedPieces::kIf);
        sink.opened(frame::kClauses, token);
        openFrame(frame::kClauses, innermost, depth, outer);
        continue;
      // The ")" that closes a list, and each ")" of a run after it that
      // closes the next list out, while that is a list: as many as the run
      // and the frames allow, at once.
      case Start::kCloseParen:
        ++p;
        if (!isList(innermost)) break;
        {
          const std::size_t more =
              isByteAt<kPadded>(p, textEnd, closingByteOf(frame::kList))
                  ? listsOnTop(outer, lengthOfRun<kPadded>(p, textEnd, closingByteOf(frame::kList)))
                  : 0;
          handClosedLists(sink, 1 + more);
          p += more;
          if (!closeLists(1 + more, innermost, depth, outer)) {
            after = p;
            goto complete;
          }
        }
        continue;
      // The "]" that closes the arguments of a call, or a conditional, whose
      // clauses end with their last expression.
      case Start::kCloseSquare:
        ++p;
        if (innermost == frame::kClauses || innermost == frame::kArguments) {
          sink.closed(innermost);
          if (innermost == frame::kArguments) sink.fixed(FixedPieces::kClose);
          if (closeFrame(innermost, depth, outer)) continue;
          after = p;
          goto complete;
        }
        break;
      // ";" between clauses: "else if"; between arguments: ","
      case Start::kSemicolon:
        ++p;
        if (innermost == frame::kClauses) {
          sink.fixed(FixedPieces::kElseIf);
          p = pastOneBlank<kPadded>(p, textEnd);
          continue;
        }
        if (innermost == frame::kArguments) {
          // An argument that is a name with the next ";" right after it
          // takes no "[" and is no call: the steps of such a run of names
          // are taken here, in a loop of their own. A name that another
          // token follows is read again by the loop, once. A name's own
          // case comes here with the ";" right after it.
        argumentSeparator:
          for (;;) {
            sink.fixed(FixedPieces::kSeparator);
            p = pastOneBlank<kPadded>(p, textEnd);
            if (!isByteInClassAt<kPadded>(p, textEnd, isLowerLetter)) break;
            token = p;
            p = endOfName<kPadded>(p + 1, textEnd);
            if (!isByteAt<kPadded>(p, textEnd, ';')) {
              p = token;
              break;
            }
            sink.step();
            sink.name(token, p, wide(token));
            sink.step();
            ++p;
          }
          continue;
        }
        break;
      // A line feed is whitespace, unless it is the one after a padded text.
      case Start::kLineFeed:
        if (kPadded && p == textEnd) goto ranOut;
        ++p;
        continue;
      // No token starts here.
      case Start::kFailure:
        sink.lexicalFailure(p, textEnd);
        after = p;
        goto stop;
      default:  // the table holds nothing else
        __builtin_unreachable();
    }
    // A ")", "]", ";", "-" or "-->" that no bracket takes stands for itself.
    if (!beginElement()) {
      after = token;
      goto complete;
    }
    sink.token(token, p, wide(token));
  }

  // The text ran out: after the expression's one token, or inside brackets.
ranOut:
  after = textEnd;
  if (depth != 0) {
    sink.unclosed(text, depth);
    goto stop;
  }
complete:
  sink.end();
stop:
  return {std::move(sink), after};
}

}  // namespace sl
