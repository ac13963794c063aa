#include "translator/failure_offset.h"

#include "common/fatal_error.h"
#include "lexer/char_classes.h"
#include "lexer/token_list.h"
#include "translator/open_bracket_locator.h"
#include "translator/translation_engine.h"

namespace sl {
namespace {

// Takes the pieces and drops them: only how the run ends is wanted.
struct DroppedPieces {
  void piece(std::string_view) {}
  void pieces(FixedPieces) {}
};

// Where the token sequence of `text` ends in a failure. The tokens are
// scanned one after another from the start, so the sequence ends once:
// plainly, or at the one byte no token can start at; a translation reads
// them in that order and can meet a lexical failure only there.
std::size_t lexicalFailureOffset(std::string_view text) {
  TokenList tokens = tokenize(text);
  while (tokens.kind() != TokenKind::kFailure) tokens = tokens.tail();
  return static_cast<std::size_t>(tokens.rest().data() - text.data());
}

}  // namespace

std::size_t failureOffset(std::string_view text) {
  std::size_t openDepth = 0;
  try {
    DroppedPieces dropped;
    openDepth = TranslationEngine<DroppedPieces>(dropped).expression(tokenize(text)).openDepth;
  } catch (const FatalError&) {
    return lexicalFailureOffset(text);
  }
  if (openDepth == 0) return text.size();
  OpenBracketLocator locator{openDepth, Bracket::kClauses, std::nullopt};
  TranslationEngine<OpenBracketLocator>(locator).expression(tokenize(text));
  // The scan that found the token just inside the bracket started right
  // after the bracket and passed over whitespace only: the bracket is the
  // last byte before that token that is no whitespace.
  const char* at = locator.inside->rest().data();
  do {
    --at;
  } while (isWhitespace(static_cast<unsigned char>(*at)));
  return static_cast<std::size_t>(at - text.data());
}

}  // namespace sl
