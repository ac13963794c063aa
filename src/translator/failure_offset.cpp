// Where a failed translation went wrong, found by a sink of the translation.

#include "translator/failure_offset.h"

#include "common/growable_bytes.h"
#include "translator/translation.h"
#include "translator/unclosed_bracket.h"

namespace sl {
namespace {

// Takes nothing of the output, and keeps where the translation failed.
class FailurePlace : public IgnoringSink {
 public:
  explicit FailurePlace(std::string_view text) : text_(text), offset_(text.size()) {}

  void lexicalFailure(const char* at, const char*) {
    offset_ = static_cast<std::size_t>(at - text_.data());
  }
  void unclosed(std::string_view text, std::size_t depth) {
    offset_ = findUnclosedBracket(text, depth).offset;
  }

  std::size_t offset() const { return offset_; }

 private:
  std::string_view text_;
  std::size_t offset_;
};

}  // namespace

std::size_t failureOffset(std::string_view text) {
  GrowableBytes outer;
  return translateExpression<false>(text, FailurePlace(text), outer).sink.offset();
}

}  // namespace sl
