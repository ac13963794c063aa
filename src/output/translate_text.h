#pragma once

#include <string_view>

#include "lexer/token_list.h"
#include "output/formatting_sink.h"
#include "translator/check_expression.h"
#include "translator/translate_expression.h"

namespace sl {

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
  // Both passes start from one scan of the first token, which may be all
  // of a long text.
  const TokenList tokens = tokenize(text);
  checkExpression(tokens);
  FormattingSink<Out> format{out};
  translateExpressionInto(tokens, format);
  out.append(kClosingPiece);
}

}  // namespace sl
