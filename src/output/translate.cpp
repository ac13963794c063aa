// The library's entry points (include/sltranslate/translate.h).

#include <string>

#include "output/staged_output.h"
#include "output/translate_text.h"
#include "sltranslate/translate.h"

namespace sltranslate {

// Defined here, once, so that the error's type information lives in the
// library and a catch in any other module matches it.
FatalError::~FatalError() = default;

std::string translate(std::string_view text) {
  // Building a string can drop what was built on failure, so one pass is
  // enough: no check first.
  std::string out;
  sl::FormattingSink<std::string> format{out};
  sl::translateExpressionInto(sl::tokenize(text), format);
  out.append(sl::kClosingPiece);
  return out;
}

void translate(std::string_view text, const std::function<void(std::string_view)>& write) {
  sl::StagedOutput staged(write);
  sl::translateTextInto(text, staged);
  staged.finish();
}

}  // namespace sltranslate
