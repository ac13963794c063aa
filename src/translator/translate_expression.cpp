#include "translator/translate_expression.h"

#include <optional>

namespace sl {
namespace {

struct PieceCollector {
  PieceList list;
  void piece(std::string_view p) { list.push_back(p); }
  void pieces(const FixedPieces& fixed) {
    for (std::string_view text : fixed.texts) {
      if (!text.empty()) list.push_back(text);
    }
  }
  void opened(std::size_t, Bracket, TokenList) {}
};

// Remembers the last bracket opened at a given depth: once the tokens have
// run out, that is the innermost bracket still open.
struct OpenBracketLocator {
  std::size_t depth;
  Bracket bracket = Bracket::kClauses;
  std::optional<TokenList> inside;
  void piece(std::string_view) {}
  void pieces(const FixedPieces&) {}
  void opened(std::size_t at, Bracket b, TokenList position) {
    if (at != depth) return;
    bracket = b;
    inside = position;
  }
};

struct MessageBuilder {
  std::string message = "Invalid Expression: ";
  void piece(std::string_view p) { message.append(p); }
  void pieces(const FixedPieces& fixed) {
    for (std::string_view text : fixed.texts) message.append(text);
  }
  void opened(std::size_t, Bracket, TokenList) {}
};

template <typename Sink>
EngineOutcome rerun(const Bracket* bracket, TokenList tokens, Sink& sink) {
  TranslationEngine<Sink> engine(sink);
  return bracket == nullptr ? engine.expression(tokens) : engine.bracketed(*bracket, tokens);
}

template <typename Translate>
TranslationResult collect(Translate translate) {
  PieceCollector collector;
  TokenList rest = translate(collector);
  return {std::move(collector.list), rest};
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

TranslationResult translateExpression(TokenList tokens) {
  return collect([&](PieceCollector& c) { return translateExpressionInto(tokens, c); });
}

TranslationResult translateClauses(TokenList tokens) {
  return collect(
      [&](PieceCollector& c) { return translateBracketedInto(Bracket::kClauses, tokens, c); });
}

TranslationResult translateListElements(TokenList tokens) {
  return collect(
      [&](PieceCollector& c) { return translateBracketedInto(Bracket::kListElements, tokens, c); });
}

TranslationResult translateArguments(TokenList tokens) {
  return collect(
      [&](PieceCollector& c) { return translateBracketedInto(Bracket::kArguments, tokens, c); });
}

}  // namespace sl
