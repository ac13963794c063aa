#pragma once

#include <cstdint>
#include <string_view>

namespace sl {

// What stands at a position of the token sequence. A token's kind is the
// token class it belongs to; the scan learns it for free, so the translator
// need not test the token's text again.
enum class TokenKind : std::uint8_t {
  kEnd,      // the text is used up: the plain end
  kFailure,  // no token can start here: the deferred failure
  kArrow,    // "-->"
  kNumber,
  kIdentifier,
  kQuoted,
  kSpecial,
};

// A position in the token sequence of one expression text, with the token
// there already scanned. It is a view: cheap to copy, it owns nothing, and
// the text must outlive it. Tokens are scanned only as positions are asked
// for, so text after the last position reached is never looked at.
class TokenList {
 public:
  // True at the plain end. At a deferred failure it does not return: it
  // raises the FatalError "Invalid Small Lisp Expression " + the text from
  // the offending byte to the end.
  bool isEmpty() const;
  // The token here; only after isEmpty() returned false.
  std::string_view first() const { return {start_, static_cast<std::size_t>(end_ - start_)}; }
  // The position after the token here; only after isEmpty() returned false.
  TokenList tail() const { return at(end_, textEnd_); }
  TokenKind kind() const { return kind_; }
  // Whether the token here is exactly the one-byte text `c`. Safe at any
  // position: the end and the failure hold no token.
  bool is(char c) const { return kind_ == TokenKind::kSpecial && *start_ == c; }

  friend TokenList tokenize(std::string_view text);

 private:
  TokenList(const char* start, const char* end, const char* textEnd, TokenKind kind)
      : start_(start), end_(end), textEnd_(textEnd), kind_(kind) {}
  // Skips whitespace from `from` and scans the token that starts there.
  static TokenList at(const char* from, const char* textEnd);

  const char* start_;
  const char* end_;
  const char* textEnd_;
  TokenKind kind_;
};

// The token sequence of the whole text, positioned at its first token.
// Never raises: a failure waits in the sequence until a reader reaches it.
TokenList tokenize(std::string_view text);

}  // namespace sl
