#pragma once

// Sixty-four brackets followed at once with AVX2, for the check pass's
// 64-byte blocks: as translator/sixteen_closers.h does sixteen, so that deep
// nesting opens or closes a whole block in one step.

#include "common/platform.h"
#include "translator/bracket_frame.h"
#include "translator/sixteen_closers.h"

#if SLT_HAS_AVX2
#include <immintrin.h>

namespace sl {
namespace closers_avx2 {

[[SLT_AVX2_TARGET, gnu::always_inline]] inline __m256i load(const char* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

// The 32 bytes in reverse order: each half reversed, and the halves swapped.
[[SLT_AVX2_TARGET, gnu::always_inline]] inline __m256i reversed(__m256i bytes) {
  const __m256i backwards = _mm256_setr_epi8(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0,
                                             15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
  return _mm256_permute4x64_epi64(_mm256_shuffle_epi8(bytes, backwards), 0x4E);
}

// The closing bytes of 32 brackets that all open, and whether they do.
[[SLT_AVX2_TARGET, gnu::always_inline]] inline __m256i closersOf(__m256i bytes, bool& allOpen) {
  const __m256i squares =
      _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(openingByteOf(frame::kClauses)));
  const __m256i rounds = _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(openingByteOf(frame::kList)));
  allOpen = _mm256_movemask_epi8(_mm256_or_si256(squares, rounds)) == -1;
  // A square bracket's mask, all ones, is -1: subtracting it adds the one
  // more step.
  return _mm256_sub_epi8(_mm256_add_epi8(bytes, _mm256_set1_epi8(kRoundStep)), squares);
}

}  // namespace closers_avx2

// For a block of 64 brackets at `p`: when all 64 open, their closing bytes
// in order are stored at `closers` and the answer is true; otherwise
// nothing is stored.
[[SLT_AVX2_TARGET, gnu::always_inline]] inline bool closersOfSixtyFourOpenings(const char* p,
                                                                               char* closers) {
  using namespace closers_avx2;
  bool lowOpen = false;
  bool highOpen = false;
  const __m256i low = closersOf(load(p), lowOpen);
  const __m256i high = closersOf(load(p + 32), highOpen);
  if (!lowOpen || !highOpen) return false;
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(closers), low);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(closers + 32), high);
  return true;
}

// Whether the 64 bytes at `p` are the 64 bytes at `top` in reverse order:
// whether they close, innermost first, the 64 brackets whose closing bytes
// stand at `top`, innermost last.
[[SLT_AVX2_TARGET, gnu::always_inline]] inline bool closesSixtyFour(const char* p,
                                                                    const char* top) {
  using namespace closers_avx2;
  const __m256i first = _mm256_cmpeq_epi8(load(p), reversed(load(top + 32)));
  const __m256i second = _mm256_cmpeq_epi8(load(p + 32), reversed(load(top)));
  return _mm256_movemask_epi8(_mm256_and_si256(first, second)) == -1;
}

}  // namespace sl

#endif
