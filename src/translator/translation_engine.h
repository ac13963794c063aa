#pragma once

#include <cstddef>
#include <string_view>

#include "lexer/token_list.h"
#include "translator/open_brackets.h"
#include "translator/pieces.h"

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
// produced; the sink decides whether it is formatted, collected or ignored.
// A Sink provides
//   void piece(std::string_view piece);
//   void opened(std::size_t depth, Bracket bracket, TokenList inside);
// where `opened` reports every bracket as it opens, with the position just
// after its opening token.
//
// Tokens are read strictly from left to right, and exactly the positions the
// translation needs are asked about: whether a deferred lexical failure is
// met at all depends on that.
template <typename Sink>
class TranslationEngine {
 public:
  explicit TranslationEngine(Sink& sink) : sink_(sink) {}

  // One expression from the front of `tokens`; nothing if there is no token.
  EngineOutcome expression(TokenList tokens) {
    if (tokens.isEmpty()) return {tokens, 0};
    return finish(translateExpression(tokens));
  }

  // The inside of a bracket whose opening token stands just before `tokens`,
  // as its bare pieces: for a list, every element with a "," in front, or
  // the single piece "," when the list is empty.
  EngineOutcome bracketed(Bracket bracket, TokenList tokens) {
    open(bracket, /*bare=*/true, tokens);
    return finish(tokens);
  }

 private:
  // Runs the bracketed sequences until the last open bracket closes.
  EngineOutcome finish(TokenList tokens) {
    while (!open_.empty()) {
      if (tokens.isEmpty()) return {tokens, open_.depth()};
      switch (open_.innermost()) {
        case Bracket::kClauses:
          tokens = translateClauses(tokens);
          break;
        case Bracket::kListElements:
          tokens = translateListElements(tokens);
          break;
        case Bracket::kArguments:
          tokens = translateArguments(tokens);
          break;
      }
    }
    return {tokens, 0};
  }

  // expression -> name "[" arguments "]" | numeral | name | literal
  //             | "(" elements ")" | "[" clauses "]" | any other token
  // `tokens` holds a token. Atoms are translated whole; a bracketed form is
  // opened here and completed by the loop in `finish`. The position after
  // the first token is asked about before that token is classified.
  TokenList translateExpression(TokenList tokens) {
    const std::string_view x = tokens.first();
    const TokenList following = tokens.tail();
    const bool more = !following.isEmpty();
    const TokenKind kind = tokens.kind();
    if (more && kind == TokenKind::kIdentifier && following.is('[')) {
      emit(x);
      emit(piece::kOpen);
      const TokenList inside = following.tail();
      open(Bracket::kArguments, false, inside);
      return inside;
    }
    switch (kind) {
      case TokenKind::kNumber:
        emit(piece::kOpen);
        emit(piece::kNum);
        emit(piece::kQuote);
        emit(x);
        emit(piece::kQuote);
        emit(piece::kClose);
        return following;
      case TokenKind::kQuoted:
        emit(piece::kOpen);
        emit(piece::kSym);
        emit(x);
        emit(piece::kClose);
        return following;
      default:
        break;
    }
    if (tokens.is('(')) {
      emit(piece::kOpen);
      emit(piece::kLst);
      emit(piece::kListOpen);
      open(Bracket::kListElements, false, following);
    } else if (tokens.is('[')) {
      emit(piece::kIf);
      open(Bracket::kClauses, false, following);
    } else {
      // A variable, or a stray ")", "]", ";", "-" or "-->", stands for itself.
      emit(x);
    }
    return following;
  }

  // One step inside "[ clauses ]": "-->" reads "then" and ";" reads
  // "else if"; anything else begins an expression.
  TokenList translateClauses(TokenList tokens) {
    if (tokens.is(']')) {
      open_.close();
    } else if (tokens.is(';')) {
      emit(piece::kElse);
      emit(piece::kIf);
    } else if (tokens.kind() == TokenKind::kArrow) {
      emit(piece::kThen);
    } else {
      return translateExpression(tokens);
    }
    return tokens.tail();
  }

  // One step inside "( elements )": every token but ")" begins an element.
  TokenList translateListElements(TokenList tokens) {
    if (!tokens.is(')')) {
      if (open_.beginElement()) emit(piece::kSeparator);
      return translateExpression(tokens);
    }
    if (!open_.innermostIsBare()) {
      emit(piece::kListClose);
      emit(piece::kClose);
    } else if (!open_.innermostHasElement()) {
      emit(piece::kSeparator);
    }
    open_.close();
    return tokens.tail();
  }

  // One step inside "name[ arguments ]": ";" reads ",".
  TokenList translateArguments(TokenList tokens) {
    if (tokens.is(']')) {
      if (!open_.innermostIsBare()) emit(piece::kClose);
      open_.close();
    } else if (tokens.is(';')) {
      emit(piece::kSeparator);
    } else {
      return translateExpression(tokens);
    }
    return tokens.tail();
  }

  void open(Bracket bracket, bool bare, TokenList inside) {
    open_.open(bracket, bare);
    sink_.opened(open_.depth(), bracket, inside);
  }

  void emit(std::string_view piece) { sink_.piece(piece); }

  Sink& sink_;
  OpenBrackets open_;
};

}  // namespace sl
