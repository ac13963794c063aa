// The check pass compiled once for each vector form.

#include "translator/check_expression.h"

#include "common/platform.h"

namespace sl {
namespace {

void checkTokenByToken(std::string_view text) {
  checkExpressionWith<TokenByToken>(text);
}
void checkIn16ByteBlocks(std::string_view text) {
  checkExpressionWith<Blocks16>(text);
}
#if SLT_HAS_AVX2
// The always-inline check is compiled into this function for AVX2, so only a processor with AVX2
// may run it.
[[SLT_AVX2_TARGET]] void checkIn64ByteBlocks(std::string_view text) {
  checkExpressionWith<Blocks64>(text);
}
#endif

}  // namespace

void checkExpressionAs(VectorForm form, std::string_view text) {
  switch (form) {
#if SLT_HAS_AVX2
    case VectorForm::kAvx2:
      return checkIn64ByteBlocks(text);
#endif
    case VectorForm::kSse2:
      return checkIn16ByteBlocks(text);
    // A form with no case above, as kAvx2 in a build without AVX2, still gets the full check, one
    // token at a time.
    default:
      return checkTokenByToken(text);
  }
}

void checkExpression(std::string_view text) {
  checkExpressionAs(chosenVectorForm(), text);
}

}  // namespace sl
