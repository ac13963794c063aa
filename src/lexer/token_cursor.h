#pragma once

// The tokenizer: the scan of one token at a time, and a cursor over the
// token sequence of an expression text that scans each token only as it is
// asked for.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "common/platform.h"
#include "lexer/byte_range_sse2.h"
#include "lexer/char_classes.h"
#include "lexer/read_ahead.h"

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

// Raises the FatalError of a deferred lexical failure at `from`:
// "Invalid Small Lisp Expression " + the text from there to `textEnd`.
[[noreturn]] void raiseLexicalFailure(const char* from, const char* textEnd);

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

namespace token_scan {

inline unsigned char byteAt(const char* p) {
  return static_cast<unsigned char>(*p);
}

// The end of the longest run from `p` of bytes in class `inClass`.
template <typename Predicate>
const char* skipWhile(const char* p, const char* end, Predicate inClass) {
  while (p != end && inClass(byteAt(p))) ++p;
  return p;
}

// The end of the run of letters and digits from `p`: the same as
// skipWhile(p, end, isLetterOrDigit), which stays the definition. Names are
// mostly short, so the first bytes are tested one at a time; a longer run
// is tested 32 bytes a turn, and what is left 16 bytes and then one byte at
// a time, where the processor can (SSE2, which every x86-64 has).
inline const char* endOfLettersOrDigits(const char* p, const char* end) {
  constexpr int kBytewise = 8;
  for (int i = 0; i < kBytewise; ++i, ++p) {
    if (p == end || !isLetterOrDigit(byteAt(p))) return p;
  }
#if SLT_HAS_SSE2
  // With the 0x20 bit set, upper-case letters read as lower-case ones, and
  // the Latin-1 letters 0xC0 to 0xFF land on 0xE0 to 0xFF, where 0xF7 stands
  // for the two signs among them (0xD7 and 0xF7); nothing else lands there.
  const __m128i kCaseBit = _mm_set1_epi8(0x20);
  const __m128i kLatin1From = _mm_set1_epi8(static_cast<char>(0xE0));
  const __m128i kSign = _mm_set1_epi8(static_cast<char>(0xF7));
  // Bit i set when the byte at `at + i` is no letter or digit.
  const auto outsideOf = [&](const char* at) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i folded = _mm_or_si128(bytes, kCaseBit);
    const __m128i latin1 = _mm_andnot_si128(
        _mm_cmpeq_epi8(folded, kSign), _mm_cmpeq_epi8(_mm_max_epu8(folded, kLatin1From), folded));
    const __m128i member = _mm_or_si128(_mm_or_si128(bytesInRange(bytes, '0', '9'), latin1),
                                        bytesInRange(folded, 'a', 'z'));
    return ~static_cast<unsigned>(_mm_movemask_epi8(member)) & 0xFFFFu;
  };
  // A long run, 32 bytes a turn, and the text asked for ahead of it.
  while (end - p >= 32) {
    readAhead(p);
    const unsigned outside = outsideOf(p) | (outsideOf(p + 16) << 16);
    if (outside != 0) return p + __builtin_ctz(outside);
    p += 32;
  }
  if (end - p >= 16) {
    const unsigned outside = outsideOf(p);
    if (outside != 0) return p + __builtin_ctz(outside);
    p += 16;
  }
#endif
  return skipWhile(p, end, isLetterOrDigit);
}

// Whether the "-" at `p` begins the arrow "-->".
inline bool isArrowAt(const char* p, const char* end) {
  return end - p >= 3 && p[1] == '-' && p[2] == '>';
}

// A string literal grows up to its closing double quote and every double
// quote directly behind it; unclosed, it runs to the end of the text.
inline const char* endOfQuoted(const char* open, const char* end) {
  const char* rest = open + 1;
  const void* close = std::memchr(rest, '"', static_cast<std::size_t>(end - rest));
  if (close == nullptr) return end;
  return skipWhile(static_cast<const char*>(close), end, [](unsigned char c) { return c == '"'; });
}

}  // namespace token_scan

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
