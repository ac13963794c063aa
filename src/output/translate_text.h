#pragma once

#include "lexer/token_list.h"
#include "output/formatting_sink.h"
#include "translator/translate_expression.h"

namespace sl {

// The road of one expression: from its tokens, the pieces of its first
// expression, laid out into `out` and followed by the closing piece. Text
// after the first expression is ignored unless the translation had to look
// at it. `out` is anything with append(std::string_view), taken by value so
// that the formatting sink holds a small one itself, and handed back; a
// reference type passes through. Raises FatalError as the translation does,
// by which time `out` may have had the output in front of the failure.
template <typename Out>
Out translateTextInto(TokenList tokens, Out out) {
  FormattingSink<Out> format{out};
  translateExpressionInto(tokens, format);
  format.out.append(kClosingPiece);
  return format.out;
}

}  // namespace sl
