#pragma once

// The check pass: a loop that follows only the brackets of an expression,
// to learn whether translating it would fail before any output goes out.

#include <cstddef>
#include <string_view>

#include "common/growable_bytes.h"
#include "lexer/byte_starts.h"
#include "lexer/lexical_failure.h"
#include "lexer/padded_scans.h"
#include "lexer/plain_block.h"
#include "lexer/read_ahead.h"
#include "lexer/token_scans.h"
#include "translator/bracket_frame.h"
#include "translator/sixteen_closers.h"
#include "translator/unclosed_bracket.h"

namespace sl {

// Raises the FatalError that translating the expression at the front of
// `text` would raise, without translating it. It reads the text as the
// translation does (translator/translation.h), with the same byte table and
// scans, and exactly the positions the translation reads: so it meets a
// lexical failure exactly where the translation would, and finds a bracket
// left open.
//
// It only follows the brackets, keeping for each open one the byte that
// closes it rather than its frame: sixteen of them are compared with the
// text at once (translator/sixteen_closers.h). Every "(" and every "["
// opens one wherever it stands inside brackets (a list, a conditional, or
// the arguments after a name), and each bracket closes at the first token
// that closes its kind while it is innermost: ")" for a list, "]" for the
// other two. The separators of clauses and arguments open and close nothing.
inline void checkExpression(std::string_view text) {
  const char* const textEnd = text.data() + text.size();
  const char* const first = skipWhitespace(text.data(), textEnd);
  if (first == textEnd) return;
  // The closing byte of each open bracket, innermost last.
  GrowableBytes closers;
  const char* p = first;
  switch (startAt(first)) {
    // "(" elements ")"
    case Start::kOpenParen:
      closers.push_back(closingByteOf(frame::kList));
      ++p;
      break;
    // "[" clauses "]"
    case Start::kOpenSquare:
      closers.push_back(closingByteOf(frame::kClauses));
      ++p;
      break;
    case Start::kFailure:
      raiseLexicalFailure(first, textEnd);
    // A single token, unless a name is followed by "[": the position after
    // it is asked about either way.
    default:
      p = skipWhitespace(endOfTokenAt(first, textEnd), textEnd);
      if (startAt(first) == Start::kName && p != textEnd &&
          *p == openingByteOf(frame::kArguments)) {
        closers.push_back(closingByteOf(frame::kArguments));
        ++p;
        break;
      }
      if (p != textEnd && startAt(p) == Start::kFailure) raiseLexicalFailure(p, textEnd);
      return;
  }
  const auto follow = [&closers](char token) {
    if (token == closers.back()) {
      closers.pop_back();
    } else if (token == openingByteOf(frame::kList)) {
      closers.push_back(closingByteOf(frame::kList));
    } else if (token == openingByteOf(frame::kClauses)) {
      closers.push_back(closingByteOf(frame::kClauses));
    }
    return closers.empty();
  };
  // From here the text is read 16 plain bytes at a time where they allow
  // (lexer/plain_block.h), otherwise a token at a time.
  for (;;) {
    // Where each look begins depends on the look before, so the processor
    // cannot run ahead to the bytes of the next: the text is asked for
    // ahead of it instead.
    readAhead(p);
    if (textEnd - p >= 16) {
      if (const PlainBlock block = plainBlockAt(p); block.length != 0) {
        // Deep nesting opens or closes sixteen brackets at a time.
        if (block.brackets == 0xFFFF) {
          if (closersOfSixteenOpenings(p, closers.roomFor(16))) {
            closers.added(16);
            p += 16;
            continue;
          }
          if (closers.size() > 16 && closesSixteen(p, closers.data() + closers.size() - 16)) {
            closers.dropBack(16);
            p += 16;
            continue;
          }
        }
        for (unsigned marks = block.brackets; marks != 0; marks &= marks - 1) {
          if (follow(p[__builtin_ctz(marks)])) return;
        }
        p += block.length;
        continue;
      }
    }
    p = skipWhitespace(p, textEnd);
    if (p == textEnd) {
      raiseUnclosedBracket({first, static_cast<std::size_t>(textEnd - first)}, closers.size());
    }
    switch (startAt(p)) {
      case Start::kFailure:
        raiseLexicalFailure(p, textEnd);
      case Start::kOpenParen:
      case Start::kCloseParen:
      case Start::kOpenSquare:
      case Start::kCloseSquare:
        if (follow(*p)) return;
        ++p;
        continue;
      default:
        p = endOfTokenAt(p, textEnd);
        continue;
    }
  }
}

}  // namespace sl
