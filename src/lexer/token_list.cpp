#include "lexer/token_list.h"

#include <cstring>
#include <string>

#include "lexer/char_classes.h"
#include "lexer/fatal_error.h"

namespace sl {
namespace {

unsigned char byteAt(const char* p) {
  return static_cast<unsigned char>(*p);
}

// The end of the longest run from `p` of bytes in class `inClass`.
template <typename Predicate>
const char* skipWhile(const char* p, const char* end, Predicate inClass) {
  while (p != end && inClass(byteAt(p))) ++p;
  return p;
}

// A string literal grows up to its closing double quote and every double
// quote directly behind it; unclosed, it runs to the end of the text.
const char* endOfQuoted(const char* open, const char* end) {
  const char* rest = open + 1;
  const void* close = std::memchr(rest, '"', static_cast<std::size_t>(end - rest));
  if (close == nullptr) return end;
  return skipWhile(static_cast<const char*>(close), end, [](unsigned char c) { return c == '"'; });
}

}  // namespace

// Each branch ends the token exactly where growing it one byte at a time
// would first be refused, found in one pass over the token's bytes. The
// arrow is tried before the scan, which would stop after one hyphen.
TokenList TokenList::at(const char* from, const char* textEnd) {
  const char* p = skipWhile(from, textEnd, isWhitespace);
  if (p == textEnd) return {p, p, textEnd, TokenKind::kEnd};
  const unsigned char c = byteAt(p);
  if (c == '-' && textEnd - p >= 3 && p[1] == '-' && p[2] == '>') {
    return {p, p + 3, textEnd, TokenKind::kArrow};
  }
  if (isDecimalDigit(c)) {
    return {p, skipWhile(p + 1, textEnd, isDecimalDigit), textEnd, TokenKind::kNumber};
  }
  if (isLowerLetter(c)) {
    return {p, skipWhile(p + 1, textEnd, isLetterOrDigit), textEnd, TokenKind::kIdentifier};
  }
  if (c == '"') return {p, endOfQuoted(p, textEnd), textEnd, TokenKind::kQuoted};
  if (isSpecialChar(c)) return {p, p + 1, textEnd, TokenKind::kSpecial};
  return {p, p, textEnd, TokenKind::kFailure};
}

bool TokenList::isEmpty() const {
  if (kind_ == TokenKind::kFailure) {
    std::string message = "Invalid Small Lisp Expression ";
    message.append(start_, textEnd_);
    throw FatalError{std::move(message)};
  }
  return kind_ == TokenKind::kEnd;
}

TokenList tokenize(std::string_view text) {
  return TokenList::at(text.data(), text.data() + text.size());
}

}  // namespace sl
