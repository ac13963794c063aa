#pragma once

// Where a numeral, a name or a run of blanks ends, for a text padded or not.

#include "lexer/byte_starts.h"
#include "lexer/char_classes.h"
#include "lexer/token_scans.h"

namespace sl {

// Where the runs of a token's bytes end, for a text that may be padded: followed by a line feed,
// and 16 bytes in all after it that may be read (kPadded). In a padded text the line feed ends
// numerals, names and blanks, so their bytes are tested with no test of the text's end; a
// line feed inside the text goes on the plain way.

// Where the whitespace from `p` ends.
[[gnu::always_inline]] inline const char* skipWhitespace(const char* p, const char* textEnd) {
  return token_scan::skipWhile(p, textEnd, isWhitespace);
}

// Where the whitespace in front of `p` begins, at `textStart` at the
// earliest: whether a "[" follows a name.
[[gnu::always_inline]] inline const char* startOfWhitespaceBefore(const char* p,
                                                                  const char* textStart) {
  while (p != textStart && isWhitespace(static_cast<unsigned char>(p[-1]))) --p;
  return p;
}

// Whether the byte at `p` is `byte`: the "[" after a name, or a bracket of
// a run. The end of a text that is not padded holds none.
template <bool kPadded>
[[gnu::always_inline]] inline bool isByteAt(const char* p, const char* textEnd, char byte) {
  return (kPadded || p != textEnd) && *p == byte;
}

// Whether the byte at `p` is in the class `inClass`: where the token after
// another is most often of one kind. The end of a text that is not padded
// holds none.
template <bool kPadded, typename Predicate>
[[gnu::always_inline]] inline bool isByteInClassAt(const char* p, const char* textEnd,
                                                   Predicate inClass) {
  return (kPadded || p != textEnd) && inClass(token_scan::byteAt(p));
}
// The position after the blank at `p`, if one stands there: the one blank
// people leave between two tokens, passed over where its byte is at hand,
// sparing the loop a round for it. A branch the processor foresees, and
// nothing the compiler may turn into adding the comparison's result: then
// every read of the next token would wait for this byte's (a flat list of
// numerals took a third longer so).
template <bool kPadded>
[[gnu::always_inline]] inline const char* pastOneBlank(const char* p, const char* textEnd) {
  constexpr double kMostly = 0.999;
  if (__builtin_expect_with_probability(isByteAt<kPadded>(p, textEnd, ' '), 1, kMostly)) {
    return p + 1;
  }
  return p;
}

// Whether the "-" at `p` begins the arrow "-->". In a padded text the
// bytes after it may be read with no test of the end: the line feed after
// the text is no "-", so a third byte is read only where a second "-"
// stood within the text.
template <bool kPadded>
[[gnu::always_inline]] inline bool isArrowAt(const char* p, const char* textEnd) {
  if constexpr (kPadded) {
    return p[1] == '-' && p[2] == '>';
  } else {
    return token_scan::isArrowAt(p, textEnd);
  }
}

// Where the numeral or the name whose second byte is at `p` ends.
template <bool kPadded>
[[gnu::always_inline]] inline const char* endOfNumeral(const char* p, const char* textEnd) {
  if constexpr (kPadded) {
    // Most numerals are a digit or two long: the road out of the loop is
    // the one laid out straight.
    while (__builtin_expect(isDecimalDigit(token_scan::byteAt(p)), 0)) ++p;
    return p;
  } else {
    return token_scan::skipWhile(p, textEnd, isDecimalDigit);
  }
}

template <bool kPadded>
[[gnu::always_inline]] inline const char* endOfName(const char* p, const char* textEnd) {
  if constexpr (kPadded) {
    for (int i = 0; i < 8; ++i, ++p) {
      if (!isLetterOrDigit(token_scan::byteAt(p))) return p;
    }
  }
  return token_scan::endOfLettersOrDigits(p, textEnd);
}

// Where the token that starts at `p` ends, in a text that is not padded:
// any token but a failure, read as the translation reads it.
inline const char* endOfTokenAt(const char* p, const char* textEnd) {
  switch (startAt(p)) {
    case Start::kNumeral:
      return endOfNumeral<false>(p + 1, textEnd);
    case Start::kName:
      return endOfName<false>(p + 1, textEnd);
    case Start::kLiteral:
      return token_scan::endOfQuoted(p, textEnd);
    case Start::kHyphen:
      return p + (token_scan::isArrowAt(p, textEnd) ? 3 : 1);
    default:  // a bracket or ";"
      return p + 1;
  }
}

}  // namespace sl
