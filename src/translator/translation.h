#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

#include "lexer/byte_starts.h"
#include "lexer/padded_scans.h"
#include "lexer/token_cursor.h"
#include "translator/bracket_frame.h"
#include "translator/fixed_pieces.h"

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
// The sink decides what becomes of each finding: the program lays it out
// as output (output/layout_sink.h); the message of a bracket left open is
// gathered from the same findings (translator/unclosed_bracket.cpp). A sink
// provides:
//   step()                       before each token;
//   name(start, end, wide), numeral(...), literal(...), stray(...)
//                                a token, where `wide` says that 16 bytes
//                                may be read from `start`;
//   fixed(group)                 "then", "else if", or a "," between
//                                elements or arguments;
//   firstElement()               a list's first element, or the
//                                expression's own first token, begins;
//   opened(kind, at), closed(kind)
//                                a bracket opens at `at`, or the innermost
//                                one closes (kinds: translator/bracket_frame.h);
//   end()                        the expression is complete;
//   lexicalFailure(at, textEnd)  no token can start at `at`;
//   unclosed(text, depth)        the text ended with `depth` brackets open.
// After a failure the loop stops; a sink may raise there.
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
  sink.numeral(at, at, wide);
  sink.literal(at, at, wide);
  sink.stray(at, at, wide);
  sink.fixed(group);
  sink.firstElement();
  sink.opened(kind, at);
  sink.closed(kind);
  sink.end();
  sink.lexicalFailure(at, at);
  sink.unclosed(text, depth);
};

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
// translation, and any other ends the expression before it. The sink is the
// loop's own while it runs, and so are the position, the innermost frame
// and the depth: with every call inlined and no address of theirs kept, the
// compiler holds them in registers.
template <bool kPadded, TranslationSink Sink, typename Frames>
[[gnu::always_inline]] inline Translated<Sink> translateExpression(std::string_view text, Sink sink,
                                                                   Frames& outer) {
  const char* const textEnd = text.data() + text.size();
  // Whether a token starting at `token` can be copied as 16 bytes without
  // reading past what may be read.
  const char* const wideCopyEnd = text.size() >= 16 ? textEnd - 15 : text.data();
  const auto wide = [wideCopyEnd](const char* token) { return kPadded || token < wideCopyEnd; };
  Frame innermost = frame::kTopLevel;
  std::size_t depth = 0;
  const char* p = skipWhitespace(text.data(), textEnd);

  // Every token but ")" begins an element of a list: a "," goes in front of
  // each but the first. Outside every bracket the first token begins the
  // expression, and a token after it would begin a second one: the
  // expression is complete without it (false). One test tells both kinds of
  // frame whose first element is told from the rest from the others
  // (frame::kListOrTopLevel).
  const auto beginElement = [&innermost, &sink] {
    if (innermost == frame::kListWithElement) {
      sink.fixed(FixedPieces::kSeparator);
    } else if ((innermost & frame::kListOrTopLevel) != 0) {
      if (innermost == frame::kTopLevelWithElement) return false;
      innermost |= frame::kHasElement;
      sink.firstElement();
    }
    return true;
  };

  // Where the expression ends; the loop leaves for the places below it.
  const char* after = p;
  if (p == textEnd) goto complete;
  for (;;) {
    sink.step();
    Start start = Start::kWhitespace;
    for (;; ++p) {
      if (!kPadded && p == textEnd) goto ranOut;
      start = startAt(p);
      if (start != Start::kWhitespace) break;
    }
    const char* const token = p;
    switch (start) {
      case Start::kNumeral:
        p = endOfNumeral<kPadded>(p + 1, textEnd);
        if (!beginElement()) {
          after = token;
          goto complete;
        }
        sink.numeral(token, p, wide(token));
        continue;
      case Start::kName:
        p = endOfName<kPadded>(p + 1, textEnd);
        if (!beginElement()) {
          after = token;
          goto complete;
        }
        sink.name(token, p, wide(token));
        // The whitespace after the name is passed over once, here.
        p = endOfWhitespace<kPadded>(p, textEnd);
        if (isBracketAt<kPadded>(p, textEnd)) {
          sink.opened(frame::kArguments, p);
          openFrame(frame::kArguments, innermost, depth, outer);
          ++p;
        }
        continue;
      case Start::kLiteral:
        p = token_scan::endOfQuoted(p, textEnd);
        if (!beginElement()) {
          after = token;
          goto complete;
        }
        sink.literal(token, p, wide(token));
        continue;
      case Start::kHyphen:
        if (token_scan::isArrowAt(p, textEnd)) {
          p += 3;
          if (innermost == frame::kClauses) {
            sink.fixed(FixedPieces::kThen);
            continue;
          }
        } else {
          p += 1;
        }
        break;
      case Start::kListOpen:
        ++p;
        if (!beginElement()) {
          after = token;
          goto complete;
        }
        sink.opened(frame::kList, token);
        openFrame(frame::kList, innermost, depth, outer);
        continue;
      case Start::kBracketOpen:
        ++p;
        if (!beginElement()) {
          after = token;
          goto complete;
        }
        sink.opened(frame::kClauses, token);
        openFrame(frame::kClauses, innermost, depth, outer);
        continue;
      case Start::kListClose:
        ++p;
        if (innermost == frame::kList || innermost == frame::kListWithElement) {
          sink.closed(frame::kList);
          if (closeFrame(innermost, depth, outer)) continue;
          after = p;
          goto complete;
        }
        break;
      case Start::kBracketClose:
        ++p;
        if (innermost == frame::kClauses || innermost == frame::kArguments) {
          sink.closed(innermost);
          if (closeFrame(innermost, depth, outer)) continue;
          after = p;
          goto complete;
        }
        break;
      case Start::kSemicolon:
        ++p;
        if (innermost == frame::kClauses) {
          sink.fixed(FixedPieces::kElseIf);
          continue;
        }
        if (innermost == frame::kArguments) {
          sink.fixed(FixedPieces::kSeparator);
          continue;
        }
        break;
      case Start::kLineFeed:
        if (kPadded && p == textEnd) goto ranOut;
        ++p;
        continue;
      case Start::kFailure:
        sink.lexicalFailure(p, textEnd);
        after = p;
        goto stop;
      default:  // whitespace, passed over above; the table holds nothing else
        __builtin_unreachable();
    }
    // A ")", "]", ";", "-" or "-->" that no bracket takes stands for itself.
    if (!beginElement()) {
      after = token;
      goto complete;
    }
    sink.stray(token, p, wide(token));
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
