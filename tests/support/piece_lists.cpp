#include "support/piece_lists.h"

#include "output/layout.h"

namespace sl {
namespace {

struct PieceCollector {
  PieceList list;
  void piece(std::string_view p) { list.push_back(p); }
  void pieces(FixedPieces group) {
    for (std::string_view text : textsOf(group)) {
      if (!text.empty()) list.push_back(text);
    }
  }
};

template <typename Translate>
TranslationResult collect(Translate translate) {
  PieceCollector collector;
  TokenList rest = translate(collector);
  return {std::move(collector.list), rest};
}

}  // namespace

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

std::string formatPieces(const PieceList& pieces) {
  std::string text;
  if (pieces.empty()) return text;
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) joinPiece(pieces[i], text);
  text.append(pieces.back());
  return text;
}

}  // namespace sl
