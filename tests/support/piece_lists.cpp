// The pieces of a translation collected by a sink of the program's loop.

#include "support/piece_lists.h"

#include "common/growable_bytes.h"
#include "output/layout.h"
#include "translator/translation.h"
#include "translator/unclosed_bracket.h"

namespace sl {
namespace {

// Collects the pieces of a translation. With `bare`, only those inside the
// first bracket, without its own opening and closing pieces, and with a
// "," in front of every element of a list.
class PieceCollector : public IgnoringSink {
 public:
  explicit PieceCollector(bool bare) : bare_(bare) {}

  void name(const char* start, const char* end, bool) { add({start, end}); }
  void token(const char* start, const char* end, bool) { add({start, end}); }
  void fixed(FixedPieces group) {
    for (std::string_view text : textsOf(group)) {
      if (!text.empty()) add(text);
    }
  }
  void firstElement() {
    if (!bare_ || depth_ != 1) return;
    hadElement_ = true;
    fixed(FixedPieces::kSeparator);
  }
  // The first bracket's own opening group comes before it opens, and its
  // closing group after it closes: bare, both are left out.
  void opened(Frame, const char*) { ++depth_; }
  void closed(Frame kind) {
    --depth_;
    if (bare_ && depth_ == 0 && kind == frame::kList && !hadElement_) pieces.push_back(",");
  }
  [[noreturn]] void lexicalFailure(const char* at, const char* textEnd) {
    raiseLexicalFailure(at, textEnd);
  }
  [[noreturn]] void unclosed(std::string_view text, std::size_t depth) {
    raiseUnclosedBracket(text, depth);
  }

  PieceList pieces;

 private:
  void add(std::string_view piece) {
    if (!bare_ || depth_ >= 1) pieces.push_back(piece);
  }

  bool bare_;
  bool hadElement_ = false;
  std::size_t depth_ = 0;
};

TranslationResult collect(std::string_view text, bool bare) {
  GrowableBytes outer;
  auto [collector, after] = translateExpression<false>(text, PieceCollector(bare), outer);
  const char* const textEnd = text.data() + text.size();
  return {std::move(collector.pieces), tokenize({after, static_cast<std::size_t>(textEnd - after)}),
          nullptr};
}

// The bracket opened by `opening` in front of `text`, its bare pieces.
TranslationResult collectBare(std::string_view opening, std::string_view text) {
  // The pieces are views into this joined string. Sharing it keeps its bytes in place when the
  // result is moved, where a short string held by value would take them along and leave the views
  // dangling.
  auto whole = std::make_shared<const std::string>(std::string(opening) + std::string(text));
  TranslationResult result = collect(*whole, true);
  result.text = std::move(whole);
  return result;
}

}  // namespace

// The result points into the caller's text, which must outlive it.
TranslationResult piecesOfExpression(std::string_view text) {
  return collect(text, false);
}

TranslationResult piecesOfClauses(std::string_view text) {
  return collectBare("[", text);
}

TranslationResult piecesOfListElements(std::string_view text) {
  return collectBare("(", text);
}

// The name "f" is a placeholder: it arrives at depth 0 and is dropped with its bracket.
TranslationResult piecesOfArguments(std::string_view text) {
  return collectBare("f[", text);
}

std::string formatPieces(const PieceList& pieces) {
  std::string text;
  if (pieces.empty()) return text;
  // Stops before the last piece, which gets no decoration: "x" alone stays "x", without the blank
  // that follows a name elsewhere.
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
    const Decoration decoration = decorationOf(pieces[i]);
    text.append(decoration.prefix).append(pieces[i]).append(decoration.suffix);
  }
  text.append(pieces.back());
  return text;
}

}  // namespace sl
