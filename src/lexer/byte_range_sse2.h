#pragma once

// A byte range tested on 16 bytes at once.

#include "common/platform.h"

#if SLT_HAS_SSE2
#include <emmintrin.h>

namespace sl {

// For each of 16 bytes, all ones where it lies in [lo, hi], zero elsewhere:
// after subtracting lo (wrapping), a byte in the range saturates to 0 when
// hi - lo is subtracted.
inline __m128i bytesInRange(__m128i bytes, unsigned char lo, unsigned char hi) {
  const __m128i shifted = _mm_sub_epi8(bytes, _mm_set1_epi8(static_cast<char>(lo)));
  const __m128i over = _mm_subs_epu8(shifted, _mm_set1_epi8(static_cast<char>(hi - lo)));
  return _mm_cmpeq_epi8(over, _mm_setzero_si128());
}

}  // namespace sl

#endif
