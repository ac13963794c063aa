#include "output/translate_text.h"

namespace sl {

std::string translateText(std::string_view text) {
  // Building a string can drop what was built on failure, so one pass is enough.
  std::string out;
  FormattingSink<std::string> format{out};
  translateExpressionInto(tokenize(text), format);
  out.append(piece::kClosing);
  return out;
}

}  // namespace sl
