#pragma once

#include <cstddef>
#include <string_view>

#include "common/fatal_error.h"
#include "lexer/token_list.h"
#include "translator/translation_engine.h"

namespace sl {

// The FatalError for a bracket that is still open when the tokens run out:
// "Invalid Expression: " + the bare pieces the innermost open bracket had
// gathered. Those pieces were not kept while translating; they are rebuilt
// here from the tokens, by running the translation that failed again.
// `bracket` and `tokens` describe that run: a whole expression when
// `bracket` is null, the inside of a bracket otherwise.
FatalError unclosedBracketError(const Bracket* bracket, TokenList tokens, std::size_t openDepth);

// Translates the expression at the front of `tokens`, handing its pieces to
// `sink` in order, and returns the position after it. Raises FatalError for a
// deferred lexical failure it reaches or a bracket left open; by then `sink`
// may have had the pieces in front of the failure.
template <PieceSink Sink>
TokenList translateExpressionInto(TokenList tokens, Sink& sink) {
  EngineOutcome outcome = TranslationEngine<Sink>(sink).expression(tokens);
  if (outcome.openDepth != 0) throw unclosedBracketError(nullptr, tokens, outcome.openDepth);
  return outcome.rest;
}

// The same for the inside of a bracket opened just before `tokens`: its bare
// pieces (translator/translation_engine.h).
template <PieceSink Sink>
TokenList translateBracketedInto(Bracket bracket, TokenList tokens, Sink& sink) {
  EngineOutcome outcome = TranslationEngine<Sink>(sink).bracketed(bracket, tokens);
  if (outcome.openDepth != 0) throw unclosedBracketError(&bracket, tokens, outcome.openDepth);
  return outcome.rest;
}

}  // namespace sl
