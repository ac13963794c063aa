#pragma once

// The check pass: a loop that follows only the brackets of an expression,
// to learn whether translating it would fail before any output goes out.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/growable_bytes.h"
#include "common/vector_form.h"
#include "lexer/byte_starts.h"
#include "lexer/lexical_failure.h"
#include "lexer/padded_scans.h"
#include "lexer/plain_block.h"
#include "lexer/plain_block_avx2.h"
#include "lexer/read_ahead.h"
#include "lexer/token_scans.h"
#include "translator/bracket_frame.h"
#include "translator/sixteen_closers.h"
#include "translator/sixty_four_closers_avx2.h"
#include "translator/unclosed_bracket.h"

namespace sl {

// Follows the brackets of a plain block of up to Blocks::kSixteens times 16
// bytes at `p`, marked in `brackets`, 16 bytes at a time, or the whole
// block at once where the form can: deep nesting opens or closes sixteen
// brackets, or sixty-four, in one step. Whether the last open one closed.
template <typename Blocks, typename Follow>
[[gnu::always_inline]] inline bool followBlock(const char* p, std::uint64_t brackets,
                                               GrowableBytes& closers, Follow follow) {
  for (unsigned sixteen = 0; sixteen < Blocks::kSixteens && brackets != 0;
       ++sixteen, p += 16, brackets >>= 16) {
    auto marks = static_cast<unsigned>(brackets & 0xFFFF);
    if (marks == 0xFFFF) {
      if (brackets == ~std::uint64_t{0} && Blocks::followsSixtyFour(p, closers)) return false;
      if (closersOfSixteenOpenings(p, closers.roomFor(16))) {
        closers.added(16);
        continue;
      }
      if (closers.size() > 16 && closesSixteen(p, closers.data() + closers.size() - 16)) {
        closers.dropBack(16);
        continue;
      }
    }
    for (; marks != 0; marks &= marks - 1) {
      if (follow(p[__builtin_ctz(marks)])) return true;
    }
  }
  return false;
}

// The blocks of each vector form. Only the AVX2 form's blocks can all be
// brackets: `followsSixtyFour` follows 64 of them at once when they all
// open, or all close brackets open beneath the innermost (which the
// bracket-by-bracket way must meet, to see the expression end).
struct TokenByToken {
  static constexpr unsigned kSixteens = 0;
  static constexpr bool kStretches = false;
  static PlainBlock at(const char*, const char*) { return {0, 0}; }
  static bool followsSixtyFour(const char*, GrowableBytes&) { return false; }
};
struct Blocks16 {
  static constexpr unsigned kSixteens = 1;
  static PlainBlock at(const char* p, const char* textEnd) {
    return textEnd - p >= 16 ? plainBlockAt(p) : PlainBlock{0, 0};
  }
  static bool followsSixtyFour(const char*, GrowableBytes&) { return false; }
#if SLT_HAS_SSE2
  static constexpr bool kStretches = true;
  static StretchBlock stretchAt(const char* p) {
    return stretchBlockAt(p);
  }
#else
  static constexpr bool kStretches = false;
#endif
};
#if SLT_HAS_AVX2
// 64 bytes at a time while they are there to read, then 16: no block
// reaches past the text's end. (Not forced inline: the loop that calls it
// is compiled for the baseline before the AVX2 function takes it in.)
struct Blocks64 {
  static constexpr unsigned kSixteens = 4;
  [[SLT_AVX2_TARGET]] static PlainBlock at(const char* p, const char* textEnd) {
    if (textEnd - p >= 64) return plainBlock64At(p);
    return Blocks16::at(p, textEnd);
  }
  static constexpr bool kStretches = true;
  [[SLT_AVX2_TARGET]] static StretchBlock stretchAt(const char* p) { return stretchBlock64At(p); }
  [[SLT_AVX2_TARGET]] static bool followsSixtyFour(const char* p, GrowableBytes& closers) {
    if (closersOfSixtyFourOpenings(p, closers.roomFor(64))) {
      closers.added(64);
      return true;
    }
    if (closers.size() > 64 && closesSixtyFour(p, closers.data() + closers.size() - 64)) {
      closers.dropBack(64);
      return true;
    }
    return false;
  }
};
#endif

// Where the check reads on after a plain block at `p`. After one with no
// bracket, where the form can, the text is read on 64 bytes at a time
// while each block goes on the stretch of plain bytes with no bracket
// (lexer/plain_block.h). Each of those blocks is read on its own, so that
// where the next begins does not wait on what the last held, as it must
// from one plain block to the next. The text goes on after the last byte
// of the stretch that ends a token.
//
// The two bytes in front of each block are read too, for the hyphens of
// an arrow. They lie within the text: `p` is at least one byte into it,
// since the check reads on only after the bracket that opens the
// expression, and the first block of a stretch begins at least one byte
// after `p`.
template <typename Blocks>
[[gnu::always_inline]] inline const char* pastStretch(const char* p, PlainBlock block,
                                                      const char* textEnd) {
  const char* after = p + block.length;
  if constexpr (Blocks::kStretches) {
    if (block.brackets != 0) return after;
    // The last block of the stretch with a byte that ends a token, and
    // those bytes: where the text goes on is worked out once, at the end.
    const char* lastWithEnds = nullptr;
    std::uint64_t lastEnds = 0;
    for (const char* q = after; textEnd - q >= 64; q += 64) {
      readAhead(q);
      const StretchBlock stretch = Blocks::stretchAt(q);
      if (!stretch.goesOn) break;
      if (stretch.ends != 0) {
        lastWithEnds = q;
        lastEnds = stretch.ends;
      }
    }
    if (lastEnds != 0) after = lastWithEnds + 64 - __builtin_clzll(lastEnds);
  }
  return after;
}

// Raises the FatalError that translating the expression at the front of
// `text` would raise, without translating it. It reads the text as the
// translation does (translator/translation.h), with the same byte table and
// scans, and exactly the positions the translation reads: so it meets a
// lexical failure exactly where the translation would, and finds a bracket
// left open.
//
// It only follows the brackets, keeping for each open one the byte that
// closes it rather than its frame: sixteen of them are compared with the
// text at once (translator/sixteen_closers.h). Every "(" and every "["
// opens one wherever it stands inside brackets (a list, a conditional, or
// the arguments after a name), and each bracket closes at the first token
// that closes its kind while it is innermost: ")" for a list, "]" for the
// other two. The separators of clauses and arguments open and close nothing.
//
// Stretches of plain bytes are passed over a block at a time, as wide as
// the vector form allows (common/vector_form.h): `Blocks::at(p, textEnd)`
// gives the block at `p` (lexer/plain_block.h), or one of length 0 where
// the text is to be read a token at a time; a long stretch with no bracket
// goes on 64 bytes at a time (pastStretch).
template <typename Blocks>
[[gnu::always_inline]] inline void checkExpressionWith(std::string_view text) {
  const char* const textEnd = text.data() + text.size();
  const char* const first = skipWhitespace(text.data(), textEnd);
  if (first == textEnd) return;
  // The closing byte of each open bracket, innermost last.
  GrowableBytes closers;
  const char* p = first;
  switch (startAt(first)) {
    // "(" elements ")"
    case Start::kOpenParen:
      closers.push_back(closingByteOf(frame::kList));
      ++p;
      break;
    // "[" clauses "]"
    case Start::kOpenSquare:
      closers.push_back(closingByteOf(frame::kClauses));
      ++p;
      break;
    case Start::kFailure:
      raiseLexicalFailure(first, textEnd);
    // A single token, unless a name is followed by "[": the position after
    // it is asked about either way.
    default:
      p = skipWhitespace(endOfTokenAt(first, textEnd), textEnd);
      if (startAt(first) == Start::kName && p != textEnd &&
          *p == openingByteOf(frame::kArguments)) {
        closers.push_back(closingByteOf(frame::kArguments));
        ++p;
        break;
      }
      if (p != textEnd && startAt(p) == Start::kFailure) raiseLexicalFailure(p, textEnd);
      return;
  }
  const auto follow = [&closers](char token) {
    if (token == closers.back()) {
      closers.pop_back();
    } else if (token == openingByteOf(frame::kList)) {
      closers.push_back(closingByteOf(frame::kList));
    } else if (token == openingByteOf(frame::kClauses)) {
      closers.push_back(closingByteOf(frame::kClauses));
    }
    return closers.empty();
  };
  // From here the text is read a plain block at a time where it allows,
  // otherwise a token at a time.
  for (;;) {
    // Where each look begins depends on the look before, so the processor
    // cannot run ahead to the bytes of the next: the text is asked for
    // ahead of it instead.
    readAhead(p);
    if (const PlainBlock block = Blocks::at(p, textEnd); block.length != 0) {
      if (followBlock<Blocks>(p, block.brackets, closers, follow)) return;
      p = pastStretch<Blocks>(p, block, textEnd);
      continue;
    }
    p = skipWhitespace(p, textEnd);
    if (p == textEnd) {
      raiseUnclosedBracket({first, static_cast<std::size_t>(textEnd - first)}, closers.size());
    }
    switch (startAt(p)) {
      case Start::kFailure:
        raiseLexicalFailure(p, textEnd);
      case Start::kOpenParen:
      case Start::kCloseParen:
      case Start::kOpenSquare:
      case Start::kCloseSquare:
        if (follow(*p)) return;
        ++p;
        continue;
      default:
        p = endOfTokenAt(p, textEnd);
        continue;
    }
  }
}

// The check in the form given, which must run here (common/vector_form.h),
// and in the form chosen for this processor.
void checkExpressionAs(VectorForm form, std::string_view text);
void checkExpression(std::string_view text);

}  // namespace sl
