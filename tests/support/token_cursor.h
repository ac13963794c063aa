#pragma once

// The token sequence of an expression text, read one token at a time: the
// plain definition of what the text's tokens are, which the tests hold the
// translation's own reading to. A cursor over the sequence scans each token
// only as it is asked for.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "lexer/char_classes.h"
#include "lexer/lexical_failure.h"
#include "lexer/token_scans.h"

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

// One token as a scan finds it: where it starts and ends, its kind, and its
// first byte. At the end and at a failure it is empty and starts where the
// whitespace before it ended.
struct ScannedToken {
  const char* start;
  const char* end;
  TokenKind kind;
  unsigned char firstByte;
};

// Skips whitespace from `from` and scans the token that starts there.
// Inline: a translator asks for every position, so the scan belongs in its
// loop rather than behind a call.
inline ScannedToken scanToken(const char* from, const char* textEnd);

// A position in the token sequence of one expression text, with the token
// there already scanned. It is a view: cheap to copy, it owns nothing, and
// the text must outlive it. Tokens are scanned only as positions are asked
// for, so text after the last position reached is never looked at.
class TokenCursor {
 public:
  // True at the plain end. At a deferred failure it does not return: it
  // raises the FatalError "Invalid Small Lisp Expression " + the text from
  // the offending byte to the end.
  bool atEndOrRaise() const {
    if (kind_ == TokenKind::kFailure) raiseLexicalFailure(start_, textEnd_);
    return kind_ == TokenKind::kEnd;
  }
  // The token here; only after atEndOrRaise() returned false.
  std::string_view first() const { return {start_, static_cast<std::size_t>(end_ - start_)}; }
  // The position after the token here; only after atEndOrRaise() returned false.
  TokenCursor tail() const { return at(end_, textEnd_); }
  TokenKind kind() const { return kind_; }
  // Whether the token here is exactly the one-byte text `c`. Safe at any
  // position: the end and the failure hold no token.
  bool is(char c) const { return kind_ == TokenKind::kSpecial && firstByte_ == c; }
  // The text from the token here to the end of the text.
  std::string_view rest() const { return {start_, static_cast<std::size_t>(textEnd_ - start_)}; }

  friend TokenCursor tokenize(std::string_view text);

 private:
  TokenCursor(const char* start, const char* end, const char* textEnd, TokenKind kind,
              unsigned char firstByte)
      : start_(start),
        end_(end),
        textEnd_(textEnd),
        kind_(kind),
        firstByte_(static_cast<char>(firstByte)) {}
  static TokenCursor at(const char* from, const char* textEnd) {
    const ScannedToken token = scanToken(from, textEnd);
    return {token.start, token.end, textEnd, token.kind, token.firstByte};
  }

  const char* start_;
  const char* end_;
  const char* textEnd_;
  TokenKind kind_;
  // The token's first byte, kept beside its kind (where it takes no room) so
  // that is() compares without reading the text.
  char firstByte_;
};

// Each branch ends the token exactly where growing it one byte at a time
// would first be refused, found in one pass over the token's bytes. The
// arrow is tried before the one-byte special token, which would stop after
// one hyphen.
inline ScannedToken scanToken(const char* from, const char* textEnd) {
  using token_scan::byteAt;
  using token_scan::skipWhile;
  // Whitespace is skipped with the same look-up of each byte's classes that
  // then serves every test below for the token's first byte.
  const char* p = from;
  unsigned char c = 0;
  std::uint8_t classes = 0;
  for (;; ++p) {
    if (p == textEnd) return {p, p, TokenKind::kEnd, 0};
    c = byteAt(p);
    classes = char_class::kTable[c];
    if ((classes & char_class::kWhitespace) == 0) break;
  }
  if ((classes & char_class::kDigit) != 0) {
    return {p, skipWhile(p + 1, textEnd, isDecimalDigit), TokenKind::kNumber, c};
  }
  if ((classes & char_class::kLower) != 0) {
    return {p, token_scan::endOfLettersOrDigits(p + 1, textEnd), TokenKind::kIdentifier, c};
  }
  if ((classes & char_class::kSpecial) != 0) {
    if (c == '-' && token_scan::isArrowAt(p, textEnd)) {
      return {p, p + 3, TokenKind::kArrow, c};
    }
    return {p, p + 1, TokenKind::kSpecial, c};
  }
  if (c == '"') return {p, token_scan::endOfQuoted(p, textEnd), TokenKind::kQuoted, c};
  return {p, p, TokenKind::kFailure, c};
}

// The token sequence of the whole text, positioned at its first token.
// Never raises: a failure waits in the sequence until a reader reaches it.
inline TokenCursor tokenize(std::string_view text) {
  return TokenCursor::at(text.data(), text.data() + text.size());
}

}  // namespace sl
