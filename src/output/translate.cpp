// The library's entry points (include/sltranslate/translate.h).

#include <array>
#include <cassert>
#include <functional>
#include <string>

#include "output/direct_translation.h"
#include "output/staged_output.h"
#include "output/translate_in_chunks.h"
#include "output/translate_in_place.h"
#include "sltranslate/translate.h"
#include "translator/check_expression.h"

namespace sl {
namespace {

// Hands the chunks of a translation on to `write`, but only once the text is
// known to translate: before the first chunk goes out while the translation
// is still under way, the text is checked whole. A translation that ends
// before its first chunk is due needs no check: it got through.
class CheckedWrite {
 public:
  CheckedWrite(TokenList tokens, StagedOutput::Write write) : tokens_(tokens), write_(write) {}
  void operator()(std::string_view chunk) {
    if (!checked_) {
      checkExpression(tokens_);
      checked_ = true;
    }
    write_(chunk);
  }
  void translationEnded() { checked_ = true; }

 private:
  TokenList tokens_;
  StagedOutput::Write write_;
  bool checked_ = false;
};

// The frames of the brackets open around the innermost one, for a text
// translated in place: each bracket takes at least a byte of the text, so
// no more can be open than it has bytes, and no check is needed.
class OuterFrames {
 public:
  void push_back(char frame) {
    assert(size_ < frames_.size());
    frames_[size_++] = frame;
  }
  char back() const { return frames_[size_ - 1]; }
  void pop_back() { --size_; }

 private:
  // In front of the frames, so that a sanitizer build sees a write past
  // them rather than a changed size.
  std::size_t size_ = 0;
  // Left uninitialised: only frames pushed are ever read.
  std::array<char, kLongestTextInPlace> frames_;
};

}  // namespace

char* translateInPlace(std::string_view text, std::span<char> room) {
  // The line feed after the text is checked once here, rather than the
  // text's end before every token.
  if (text.size() > kLongestTextInPlace || room.size() < direct_translation::kStepRoom ||
      text.data()[text.size()] != '\n') {
    return nullptr;
  }
  direct_translation::FixedRoom fixed(room);
  OuterFrames outer;
  try {
    translateInto<true>(tokenize(text), fixed, outer);
  } catch (const direct_translation::RoomRunOut&) {
    return nullptr;
  }
  return fixed.cursor();
}

namespace {

// Both streaming translations: the loop for a padded text, or for any.
template <bool kPadded>
void translateCheckedInChunks(std::string_view text, FunctionRef<void(std::string_view)> write) {
  // One scan of the first token, which may be all of a long text, serves
  // both the translation and the check.
  const TokenList tokens = tokenize(text);
  CheckedWrite checked(tokens, write);
  // Left uninitialised: one is made for every translation, and only the
  // bytes written are ever read.
  std::array<char, 64 * 1024> buffer;
  const StagedOutput::Write checkedWrite = checked;
  StagedOutput staged(buffer, checkedWrite);
  translateDirect<kPadded>(tokens, staged);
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

// Defined here, once, so that the error's type information lives in the
// library and a catch in any other module matches it.
FatalError::~FatalError() = default;

std::string translate(std::string_view text) {
  // A string dropped on failure holds the whole output anyway: one pass,
  // no check.
  std::string out;
  const auto appendChunk = [&out](std::string_view chunk) { out.append(chunk); };
  const sl::StagedOutput::Write append = appendChunk;
  std::array<char, 64 * 1024> buffer;
  sl::StagedOutput staged(buffer, append);
  sl::translateDirect(sl::tokenize(text), staged);
  staged.finish();
  return out;
}

void translate(std::string_view text, const std::function<void(std::string_view)>& write) {
  sl::translateInChunks(text, write);
}

}  // namespace sltranslate
