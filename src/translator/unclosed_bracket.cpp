// The message of a bracket left open, gathered by a sink of the translation.

#include "translator/unclosed_bracket.h"

#include "common/fatal_error.h"
#include "common/growable_bytes.h"
#include "translator/translation.h"

namespace sl {
namespace {

// Gathers the pieces inside the innermost bracket open at `depth`, with
// nothing between them: the bracket's own opening and closing pieces are
// left out, and in a list every element has a "," in front, the first too.
// Each time a bracket opens at that depth, what was gathered before it is
// dropped, so at the end of the text what is left is the innermost open
// bracket's.
class BarePieces : public IgnoringSink {
 public:
  explicit BarePieces(std::string_view text, std::size_t depth) : text_(text), depth_(depth) {}

  void name(const char* start, const char* end, bool) { token(start, end, false); }
  void token(const char* start, const char* end, bool) {
    if (inside()) pieces_.append(start, end);
  }
  void fixed(FixedPieces group) {
    if (!inside()) return;
    for (std::string_view text : textsOf(group)) pieces_.append(text);
  }
  void firstElement() {
    if (at_ == depth_) fixed(FixedPieces::kSeparator);
  }
  // The bracket's opening group comes before it opens, and its closing
  // group after it closes: both outside it.
  void opened(Frame, const char* at) {
    if (++at_ != depth_) return;
    pieces_.clear();
    offset_ = static_cast<std::size_t>(at - text_.data());
  }
  void closed(Frame) { --at_; }

  UnclosedBracket failure() { return {"Invalid Expression: " + std::move(pieces_), offset_}; }

 private:
  bool inside() const { return at_ >= depth_; }

  std::string_view text_;
  std::size_t depth_;
  std::size_t at_ = 0;
  std::size_t offset_ = 0;
  std::string pieces_;
};

}  // namespace

UnclosedBracket findUnclosedBracket(std::string_view text, std::size_t depth) {
  // This run reads the same text as the one that failed, so it ends the
  // same way: at the end of the text, with the same bracket innermost.
  GrowableBytes outer;
  return translateExpression<false>(text, BarePieces(text, depth), outer).sink.failure();
}

void raiseUnclosedBracket(std::string_view text, std::size_t depth) {
  throw FatalError{findUnclosedBracket(text, depth).message};
}

}  // namespace sl
