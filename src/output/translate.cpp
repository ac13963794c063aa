// The library's entry points (include/sltranslate/translate.h).

#include <array>
#include <functional>
#include <string>

#include "output/direct_translation.h"
#include "output/staged_output.h"
#include "sltranslate/translate.h"
#include "translator/check_expression.h"

namespace sltranslate {
namespace {

// Hands the chunks of a translation on to `write`, but only once the text is
// known to translate: before the first chunk goes out while the translation
// is still under way, the text is checked whole. A translation that ends
// before its first chunk is due needs no check: it got through.
class CheckedWrite {
 public:
  CheckedWrite(sl::TokenList tokens, const sl::StagedOutput::Write& write)
      : tokens_(tokens), write_(write) {}
  void operator()(std::string_view chunk) {
    if (!checked_) {
      sl::checkExpression(tokens_);
      checked_ = true;
    }
    write_(chunk);
  }
  void translationEnded() { checked_ = true; }

 private:
  sl::TokenList tokens_;
  const sl::StagedOutput::Write& write_;
  bool checked_ = false;
};

}  // namespace

// Defined here, once, so that the error's type information lives in the
// library and a catch in any other module matches it.
FatalError::~FatalError() = default;

std::string translate(std::string_view text) {
  // A string dropped on failure holds the whole output anyway: one pass,
  // no check.
  std::string out;
  const sl::StagedOutput::Write append = [&out](std::string_view chunk) { out.append(chunk); };
  std::array<char, 64 * 1024> buffer;
  sl::translateDirect(sl::tokenize(text), sl::StagedOutput(buffer, append)).finish();
  return out;
}

void translate(std::string_view text, const std::function<void(std::string_view)>& write) {
  // One scan of the first token, which may be all of a long text, serves
  // both the translation and the check.
  const sl::TokenList tokens = sl::tokenize(text);
  CheckedWrite checked(tokens, write);
  const sl::StagedOutput::Write checkedWrite = std::ref(checked);
  // Left uninitialised: one is made for every translation, and only the
  // bytes written are ever read.
  std::array<char, 64 * 1024> buffer;
  sl::StagedOutput staged = sl::translateDirect(tokens, sl::StagedOutput(buffer, checkedWrite));
  checked.translationEnded();
  staged.finish();
}

}  // namespace sltranslate
