#pragma once

// The check pass: a loop that follows only the brackets of an expression,
// to learn whether translating it would fail before any output goes out.

#include <cstddef>
#include <string_view>

#include "common/growable_bytes.h"
#include "lexer/plain_block.h"
#include "lexer/read_ahead.h"
#include "lexer/token_cursor.h"
#include "translator/unclosed_bracket.h"

namespace sl {

// Raises the FatalError that translating the expression at the front of
// `tokens` would raise, without translating it: it reads exactly the
// positions the translation reads, so it meets a deferred lexical failure
// exactly when the translation would, and finds a bracket left open.
//
// It only follows the brackets, keeping for each open one the byte that
// closes it rather than its frame (translator/bracket_frame.h): sixteen of
// them are compared with the text at once. Every "(" and every "[" opens
// one wherever it stands inside brackets (a list, a conditional, or the
// arguments after a name), and each bracket closes at the first token that
// closes its kind while it is innermost: ")" for a list, "]" for the other
// two. The separators of clauses and arguments open and close nothing.
inline void checkExpression(TokenCursor tokens) {
  if (tokens.atEndOrRaise()) return;
  TokenCursor at = tokens.tail();
  // The closing token of each open bracket, innermost last.
  GrowableBytes closers;
  if (tokens.is('(')) {
    closers.push_back(')');
  } else if (tokens.is('[')) {
    closers.push_back(']');
  } else {
    // A single token, unless a name is followed by "[": the position after
    // it is asked about either way.
    if (at.atEndOrRaise() || tokens.kind() != TokenKind::kIdentifier || !at.is('[')) return;
    closers.push_back(']');
    at = at.tail();
  }
  // From here the text is read from `rest`: 16 plain bytes at a time where
  // they allow (lexer/plain_block.h), otherwise a token at a time.
  std::string_view rest = at.rest();
  const char* const textEnd = rest.data() + rest.size();
  const auto follow = [&closers](char token) {
    if (token == closers.back()) {
      closers.pop_back();
    } else if (token == '(') {
      closers.push_back(')');
    } else if (token == '[') {
      closers.push_back(']');
    }
    return closers.empty();
  };
  for (;;) {
    // Where each look begins depends on the look before, so the processor
    // cannot run ahead to the bytes of the next: the text is asked for
    // ahead of it instead.
    readAhead(rest.data());
    if (rest.size() >= 16) {
      if (const PlainBlock block = plainBlockAt(rest.data()); block.length != 0) {
        // Deep nesting opens or closes sixteen brackets at a time.
        if (block.brackets == 0xFFFF) {
          if (closersOfSixteenOpenings(rest.data(), closers.roomFor(16))) {
            closers.added(16);
            rest.remove_prefix(16);
            continue;
          }
          if (closers.size() > 16 &&
              closesSixteen(rest.data(), closers.data() + closers.size() - 16)) {
            closers.dropBack(16);
            rest.remove_prefix(16);
            continue;
          }
        }
        for (unsigned marks = block.brackets; marks != 0; marks &= marks - 1) {
          if (follow(rest[static_cast<std::size_t>(__builtin_ctz(marks))])) return;
        }
        rest.remove_prefix(block.length);
        continue;
      }
    }
    const TokenCursor token = tokenize(rest);
    if (token.atEndOrRaise()) raiseUnclosedBracket(tokens.rest(), closers.size());
    const std::string_view text = token.first();
    if (token.kind() == TokenKind::kSpecial && follow(text.front())) return;
    const char* const after = text.data() + text.size();
    rest = {after, static_cast<std::size_t>(textEnd - after)};
  }
}

}  // namespace sl
