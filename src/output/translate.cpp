// The library's entry points (include/sltranslate/translate.h).

#include <array>
#include <cassert>
#include <cstring>
#include <functional>
#include <string>

#include "output/layout_sink.h"
#include "output/output_targets.h"
#include "output/staged_output.h"
#include "output/staged_translation.h"
#include "output/translate_in_chunks.h"
#include "output/translate_in_place.h"
#include "sltranslate/translate.h"
#include "translator/bracket_frame.h"
#include "translator/check_expression.h"
#include "translator/translation.h"

namespace sl {
namespace {

// Hands the chunks of a translation on to `write`, but only once the text is
// known to translate: a translation that ends has got through, and before
// that the text is checked whole as the first chunk goes out. Until then the
// first chunks are held back instead, while they are few and need no copy
// of their own beyond a few bytes: the fixed text before a long token, and
// the token, which is handed on whole from the text itself. A long
// expression of one token thus ends before anything goes out, and its text
// is not read a second time for the check.
class CheckedWrite {
 public:
  CheckedWrite(std::string_view text, StagedOutput::Write write) : text_(text), write_(write) {}
  void operator()(std::string_view chunk) {
    if (!checked_ && !hold(chunk)) {
      checkExpression(text_);
      translationEnded();
    }
    if (checked_) write_(chunk);
  }
  // Hands on what was held back.
  void translationEnded() {
    if (checked_) return;
    checked_ = true;
    if (heldBytes_ != 0) write_({fixed_.data(), heldBytes_});
    if (!heldToken_.empty()) write_(heldToken_);
  }

 private:
  bool hold(std::string_view chunk) {
    if (!heldToken_.empty()) return false;
    if (isInText(chunk)) {
      heldToken_ = chunk;
      return true;
    }
    if (heldBytes_ != 0 || chunk.size() > fixed_.size()) return false;
    std::memcpy(fixed_.data(), chunk.data(), chunk.size());
    heldBytes_ = chunk.size();
    return true;
  }
  bool isInText(std::string_view chunk) const {
    const std::less<const char*> before;
    return !before(chunk.data(), text_.data()) &&
           !before(text_.data() + text_.size(), chunk.data() + chunk.size());
  }

  std::string_view text_;
  StagedOutput::Write write_;
  bool checked_ = false;
  std::size_t heldBytes_ = 0;
  std::array<char, 16> fixed_;
  std::string_view heldToken_;
};

}  // namespace

namespace {

// Both streaming translations: the loop for a padded text, or for any.
template <bool kPadded>
void translateCheckedInChunks(std::string_view text, FunctionRef<void(std::string_view)> write) {
  CheckedWrite checked(text, write);
  // Left uninitialised: one is made for every translation, and only the
  // bytes written are ever read.
  std::array<char, sl::kChunkSize> buffer;
  const StagedOutput::Write checkedWrite = checked;
  StagedOutput staged(buffer, checkedWrite);
  translateIntoStaged<kPadded>(text, staged);
  checked.translationEnded();
  staged.finish();
}

}  // namespace

void translateInChunks(std::string_view text, FunctionRef<void(std::string_view)> write) {
  translateCheckedInChunks<false>(text, write);
}

void translatePaddedInChunks(std::string_view text, FunctionRef<void(std::string_view)> write) {
  // As in place, the line feed after the text is checked once here.
  if (text.data()[text.size()] == '\n') return translateCheckedInChunks<true>(text, write);
  translateCheckedInChunks<false>(text, write);
}

}  // namespace sl

namespace sltranslate {

std::string translate(std::string_view text) {
  // A string dropped on failure holds the whole output anyway: one pass,
  // no check.
  std::string out;
  const auto appendChunk = [&out](std::string_view chunk) { out.append(chunk); };
  const sl::StagedOutput::Write append = appendChunk;
  std::array<char, sl::kChunkSize> buffer;
  sl::StagedOutput staged(buffer, append);
  sl::translateIntoStaged(text, staged);
  staged.finish();
  return out;
}

void translate(std::string_view text, const std::function<void(std::string_view)>& write) {
  sl::translateInChunks(text, write);
}

}  // namespace sltranslate
