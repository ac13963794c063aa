#pragma once

#include <string>
#include <string_view>

#include "lexer/token_list.h"
#include "output/decoration.h"
#include "translator/translate_expression.h"

namespace sl {

// Decorates each piece into `out` as the translator produces it.
template <typename Out>
struct FormattingSink {
  Out& out;
  void piece(std::string_view p) {
    // Most tokens of a long translation are glued; they skip the full
    // layout lookup here, where the test is inlined into the translator.
    if (isGlued(p)) {
      out.append(p);
    } else {
      joinPiece(p, out);
    }
  }
  void pieces(const FixedPieces& fixed) { out.append(fixed.laidOut); }
  void opened(std::size_t, Bracket, TokenList) {}
};

// The whole road of one expression text: its tokens, the pieces of its first
// expression, and their output text ending in the closing piece, appended to
// `out`. Text after the first expression is ignored unless the translation
// had to look at it.
//
// The text is checked before anything is written, so a FatalError leaves
// `out` untouched; the translation is then streamed into `out` without being
// held in memory as a whole.
template <typename Out>
void translateTextInto(std::string_view text, Out& out) {
  NullSink check;
  translateExpressionInto(tokenize(text), check);
  FormattingSink<Out> format{out};
  translateExpressionInto(tokenize(text), format);
  out.append(piece::kClosing);
}

// The output text of one expression text. Raises FatalError.
std::string translateText(std::string_view text);

}  // namespace sl
