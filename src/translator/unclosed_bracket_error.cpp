#include <string>

#include "translator/open_bracket_locator.h"
#include "translator/translate_expression.h"

namespace sl {
namespace {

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
