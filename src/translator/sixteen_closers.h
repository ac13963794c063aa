#pragma once

// Sixteen brackets followed at once, for the check pass
// (translator/check_expression.h), which keeps the closing byte of each
// open bracket: sixteen openings give their closers in one step, and
// sixteen closers are compared with the text in one step.

#include "common/platform.h"
#include "translator/bracket_frame.h"

#if SLT_HAS_SSE2
#include <emmintrin.h>
#endif

namespace sl {

// How far each closing byte stands above its opening byte: one step for a
// list's, two for the square brackets'.
inline constexpr char kRoundStep = closingByteOf(frame::kList) - openingByteOf(frame::kList);
inline constexpr char kSquareStep = closingByteOf(frame::kClauses) - openingByteOf(frame::kClauses);
static_assert(kRoundStep == 1 && kSquareStep == 2 &&
                  openingByteOf(frame::kArguments) == openingByteOf(frame::kClauses) &&
                  closingByteOf(frame::kArguments) == closingByteOf(frame::kClauses),
              "the vector code below adds one, and one more for a square bracket");

// For a block of 16 brackets at `p`: when all 16 open, their closing bytes
// in order are stored at `closers` and the answer is true; otherwise
// nothing is stored.
inline bool closersOfSixteenOpenings([[maybe_unused]] const char* p,
                                     [[maybe_unused]] char* closers) {
#if SLT_HAS_SSE2
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i squares = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(openingByteOf(frame::kClauses)));
  const __m128i rounds = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(openingByteOf(frame::kList)));
  if (_mm_movemask_epi8(_mm_or_si128(squares, rounds)) != 0xFFFF) return false;
  // A square bracket's mask, all ones, is -1: subtracting it adds the one
  // more step.
  const __m128i closing = _mm_sub_epi8(_mm_add_epi8(bytes, _mm_set1_epi8(kRoundStep)), squares);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(closers), closing);
  return true;
#else
  return false;
#endif
}

// Whether the 16 bytes at `p` are the 16 bytes at `top` in reverse order:
// whether they close, innermost first, the 16 brackets whose closing bytes
// stand at `top`, innermost last.
inline bool closesSixteen([[maybe_unused]] const char* p, [[maybe_unused]] const char* top) {
#if SLT_HAS_SSE2
  __m128i reversed = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top));
  reversed = _mm_shuffle_epi32(reversed, _MM_SHUFFLE(0, 1, 2, 3));
  reversed = _mm_shufflelo_epi16(reversed, _MM_SHUFFLE(2, 3, 0, 1));
  reversed = _mm_shufflehi_epi16(reversed, _MM_SHUFFLE(2, 3, 0, 1));
  reversed = _mm_or_si128(_mm_slli_epi16(reversed, 8), _mm_srli_epi16(reversed, 8));
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  return _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, reversed)) == 0xFFFF;
#else
  return false;
#endif
}

}  // namespace sl
