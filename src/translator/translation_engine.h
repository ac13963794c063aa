#pragma once

#include <cstddef>
#include <string_view>

#include "lexer/token_list.h"
#include "translator/fixed_pieces.h"
#include "translator/open_brackets.h"
#include "translator/piece_sink.h"

namespace sl {

// How a run of the engine ended: `rest` is the position after what was read;
// `openDepth` is 0 when every bracket was closed, otherwise the number of
// brackets still open when the tokens ran out.
struct EngineOutcome {
  TokenList rest;
  std::size_t openDepth;
};

// The translation of one expression as a loop over the tokens with an
// explicit stack of open brackets. Each piece goes to `sink` the moment it is
// produced (translator/piece_sink.h says what a sink provides).
//
// Tokens are read strictly from left to right, and exactly the positions the
// translation needs are asked about: whether a deferred lexical failure is
// met at all depends on that.
template <PieceSink Sink>
class TranslationEngine {
 public:
  explicit TranslationEngine(Sink& sink) : sink_(sink) {}

  // One expression from the front of `tokens`; nothing if there is no token.
  EngineOutcome expression(TokenList tokens) {
    if (tokens.isEmpty()) return {tokens, 0};
    return run(tokens, /*expressionDue=*/true);
  }

  // The inside of a bracket whose opening token stands just before `tokens`,
  // as its bare pieces: for a list, every element with a "," in front, or
  // the single piece "," when the list is empty.
  EngineOutcome bracketed(Bracket bracket, TokenList tokens) {
    open(bracket, /*bare=*/true, tokens);
    return run(tokens, /*expressionDue=*/false);
  }

 private:
  // Runs the bracketed sequences until the last open bracket closes. With
  // `expressionDue`, `tokens` holds a token that begins an expression.
  //
  // translateExpression is called from this one place, so the compiler
  // inlines it and keeps the positions in registers.
  EngineOutcome run(TokenList tokens, bool expressionDue) {
    for (;;) {
      if (expressionDue) tokens = translateExpression(tokens);
      if (open_.empty()) return {tokens, 0};
      if (tokens.isEmpty()) return {tokens, open_.depth()};
      expressionDue = !takeSequenceToken(tokens);
      if (!expressionDue) tokens = tokens.tail();
    }
  }

  // Takes the token at `tokens` as a step of the innermost bracketed
  // sequence when it closes or separates there and returns true; returns
  // false when it begins an expression instead.
  bool takeSequenceToken(TokenList tokens) {
    switch (open_.innermost()) {
      case Bracket::kClauses:
        return takeClausesToken(tokens);
      case Bracket::kListElements:
        return takeListToken(tokens);
      case Bracket::kArguments:
        return takeArgumentsToken(tokens);
    }
    return false;
  }

  // expression -> name "[" arguments "]" | numeral | name | literal
  //             | "(" elements ")" | "[" clauses "]" | any other token
  // `tokens` holds a token. Atoms are translated whole; a bracketed form is
  // opened here and completed by the loop in `run`. The position after
  // the first token is asked about before that token is classified.
  TokenList translateExpression(TokenList tokens) {
    const std::string_view x = tokens.first();
    const TokenList following = tokens.tail();
    const bool more = !following.isEmpty();
    const TokenKind kind = tokens.kind();
    if (more && kind == TokenKind::kIdentifier && following.is('[')) {
      emit(x);
      emit(FixedPieces::kOpen);
      const TokenList inside = following.tail();
      open(Bracket::kArguments, false, inside);
      return inside;
    }
    switch (kind) {
      case TokenKind::kNumber:
        emit(FixedPieces::kNumeralOpen);
        emit(x);
        emit(FixedPieces::kNumeralClose);
        return following;
      case TokenKind::kQuoted:
        emit(FixedPieces::kLiteralOpen);
        emit(x);
        emit(FixedPieces::kClose);
        return following;
      default:
        break;
    }
    if (tokens.is('(')) {
      emit(FixedPieces::kListOpen);
      open(Bracket::kListElements, false, following);
    } else if (tokens.is('[')) {
      emit(FixedPieces::kIf);
      open(Bracket::kClauses, false, following);
    } else {
      // A variable, or a stray ")", "]", ";", "-" or "-->", stands for itself.
      emit(x);
    }
    return following;
  }

  // Inside "[ clauses ]": "-->" reads "then" and ";" reads "else if";
  // anything else begins an expression.
  bool takeClausesToken(TokenList tokens) {
    if (tokens.is(']')) {
      open_.close();
    } else if (tokens.is(';')) {
      emit(FixedPieces::kElseIf);
    } else if (tokens.kind() == TokenKind::kArrow) {
      emit(FixedPieces::kThen);
    } else {
      return false;
    }
    return true;
  }

  // Inside "( elements )": every token but ")" begins an element.
  bool takeListToken(TokenList tokens) {
    if (!tokens.is(')')) {
      if (open_.beginElement()) emit(FixedPieces::kSeparator);
      return false;
    }
    if (!open_.innermostIsBare()) {
      emit(FixedPieces::kListClose);
    } else if (!open_.innermostHasElement()) {
      emit(FixedPieces::kSeparator);
    }
    open_.close();
    return true;
  }

  // Inside "name[ arguments ]": ";" reads ",".
  bool takeArgumentsToken(TokenList tokens) {
    if (tokens.is(']')) {
      if (!open_.innermostIsBare()) emit(FixedPieces::kClose);
      open_.close();
    } else if (tokens.is(';')) {
      emit(FixedPieces::kSeparator);
    } else {
      return false;
    }
    return true;
  }

  void open(Bracket bracket, bool bare, TokenList inside) {
    open_.open(bracket, bare);
    if constexpr (WatchesBrackets<Sink>) sink_.opened(open_.depth(), bracket, inside);
  }

  // A token's piece, and fixed pieces.
  void emit(std::string_view piece) { sink_.piece(piece); }
  void emit(FixedPieces group) { sink_.pieces(group); }

  Sink& sink_;
  OpenBrackets open_;
};

}  // namespace sl
