#pragma once

#include "common/growable_bytes.h"
#include "lexer/token_list.h"
#include "translator/translate_expression.h"

namespace sl {

// Raises the FatalError that translating the expression at the front of
// `tokens` would raise, without translating it: it reads exactly the
// positions the translation reads, so it meets a deferred lexical failure
// exactly when the translation would, and finds a bracket left open.
//
// It only follows the brackets. Every "(" and every "[" opens one wherever
// it stands inside brackets (a list, a conditional, or the arguments after
// a name), and each bracket closes at the first token that closes its kind
// while it is innermost: ")" for a list, "]" for the other two. The
// separators of clauses and arguments open and close nothing.
inline void checkExpression(TokenList tokens) {
  if (tokens.isEmpty()) return;
  TokenList at = tokens.tail();
  // The closing token of each open bracket, innermost last.
  GrowableBytes closers;
  if (tokens.is('(')) {
    closers.push_back(')');
  } else if (tokens.is('[')) {
    closers.push_back(']');
  } else {
    // A single token, unless a name is followed by "[": the position after
    // it is asked about either way.
    if (at.isEmpty() || tokens.kind() != TokenKind::kIdentifier || !at.is('[')) return;
    closers.push_back(']');
    at = at.tail();
  }
  for (; !closers.empty(); at = at.tail()) {
    if (at.isEmpty()) throw unclosedBracketError(nullptr, tokens, closers.size());
    if (at.is(closers.back())) {
      closers.pop_back();
    } else if (at.is('(')) {
      closers.push_back(')');
    } else if (at.is('[')) {
      closers.push_back(']');
    }
  }
}

}  // namespace sl
