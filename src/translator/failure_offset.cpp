// Where a failed translation went wrong (sltranslate/translate.h), found by
// a sink of the translation.

#include <optional>

#include "common/growable_bytes.h"
#include "sltranslate/translate.h"
#include "translator/translation.h"
#include "translator/unclosed_bracket.h"

namespace sl {
namespace {

// Takes nothing of the output, and keeps where the translation failed.
class FailurePlace : public IgnoringSink {
 public:
  explicit FailurePlace(std::string_view text) : text_(text) {}

  void lexicalFailure(const char* at, const char*) {
    offset_ = static_cast<std::size_t>(at - text_.data());
  }
  void unclosed(std::string_view text, std::size_t depth) {
    offset_ = findUnclosedBracket(text, depth).offset;
  }

  std::optional<std::size_t> offset() const { return offset_; }

 private:
  std::string_view text_;
  std::optional<std::size_t> offset_;
};

}  // namespace
}  // namespace sl

namespace sltranslate {

std::optional<std::size_t> failureOffset(std::string_view text) {
  sl::GrowableBytes outer;
  return sl::translateExpression<false>(text, sl::FailurePlace(text), outer).sink.offset();
}

}  // namespace sltranslate
