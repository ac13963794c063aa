#include <optional>
#include <string>

#include "translator/translate_expression.h"

namespace sl {
namespace {

// Remembers the last bracket opened at a given depth: once the tokens have
// run out, that is the innermost bracket still open.
struct OpenBracketLocator {
  std::size_t depth;
  Bracket bracket = Bracket::kClauses;
  std::optional<TokenList> inside;
  void piece(std::string_view) {}
  void pieces(FixedPieces) {}
  void opened(std::size_t at, Bracket b, TokenList position) {
    if (at != depth) return;
    bracket = b;
    inside = position;
  }
};
// It learns where the bracket opened only through opened(), which the
// engine calls only on sinks that have it with this form.
static_assert(WatchesBrackets<OpenBracketLocator>);

// The message of the error: its prefix, then the bare pieces with nothing
// between them.
struct MessageBuilder {
  std::string message = "Invalid Expression: ";
  void piece(std::string_view p) { message.append(p); }
  void pieces(FixedPieces group) {
    for (std::string_view text : textsOf(group)) message.append(text);
  }
};

template <typename Sink>
EngineOutcome rerun(const Bracket* bracket, TokenList tokens, Sink& sink) {
  TranslationEngine<Sink> engine(sink);
  return bracket == nullptr ? engine.expression(tokens) : engine.bracketed(*bracket, tokens);
}

}  // namespace

FatalError unclosedBracketError(const Bracket* bracket, TokenList tokens, std::size_t openDepth) {
  // Both runs read the same tokens as the failed one, so they end the same
  // way: at the plain end, with the same bracket innermost.
  OpenBracketLocator locator{openDepth, Bracket::kClauses, std::nullopt};
  rerun(bracket, tokens, locator);
  MessageBuilder builder;
  TranslationEngine<MessageBuilder>(builder).bracketed(locator.bracket, *locator.inside);
  return FatalError{std::move(builder.message)};
}

}  // namespace sl
