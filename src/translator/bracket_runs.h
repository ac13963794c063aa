#pragma once

// Runs of brackets measured at once: how long a run of one bracket byte is
// in the text, and how many of the innermost frames are lists', so that a
// run of ")" closes as many lists as both allow in one step.

#include <cstddef>

#include "common/platform.h"
#include "translator/bracket_frame.h"

#if SLT_HAS_SSE2
#include <emmintrin.h>
#endif

namespace sl {

// How many bytes from `p` are `byte`, a bracket, in a text padded or not
// (translator/translation.h): 16 are compared at once wherever they may be
// read. A padded text may be read 16 bytes past its end, and its line feed
// ends any run of brackets there.
template <bool kPadded>
[[gnu::always_inline]] inline std::size_t lengthOfRun(const char* p, const char* textEnd,
                                                      char byte) {
  const char* q = p;
#if SLT_HAS_SSE2
  const __m128i wanted = _mm_set1_epi8(byte);
  while (kPadded || textEnd - q >= 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
    const auto same = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, wanted)));
    if (same != 0xFFFF) {
      return static_cast<std::size_t>(q - p) + static_cast<unsigned>(__builtin_ctz(~same));
    }
    q += 16;
  }
#endif
  while ((kPadded || q != textEnd) && *q == byte) ++q;
  return static_cast<std::size_t>(q - p);
}

// How many frames, at most `most`, from the top of `outer` down are lists',
// with an element or not: 16 are tested at once while there are that many.
template <typename Frames>
[[gnu::always_inline]] inline std::size_t listsOnTop(Frames& outer, std::size_t most) {
  const char* const bottom = outer.data();
  const char* top = bottom + outer.size();
  std::size_t count = 0;
#if SLT_HAS_SSE2
  // A list's frame with its element bit cleared is kList.
  static_assert((frame::kListWithElement & ~frame::kHasElement) == frame::kList &&
                (frame::kClauses & ~frame::kHasElement) != frame::kList &&
                (frame::kArguments & ~frame::kHasElement) != frame::kList);
  const __m128i elementBit = _mm_set1_epi8(static_cast<char>(frame::kHasElement));
  const __m128i list = _mm_set1_epi8(static_cast<char>(frame::kList));
  while (count < most && top - bottom >= 16) {
    const __m128i frames = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top - 16));
    const auto lists = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_andnot_si128(elementBit, frames), list)));
    // The top frame is the last byte loaded: the lists' run is the ones
    // from bit 15 down.
    const unsigned others = ~lists & 0xFFFF;
    if (others != 0) {
      count += static_cast<unsigned>(__builtin_clz(others)) - 16;
      return count < most ? count : most;
    }
    count += 16;
    top -= 16;
  }
  if (count >= most) return most;
#endif
  while (count < most && top != bottom && isList(static_cast<unsigned char>(top[-1]))) {
    ++count;
    --top;
  }
  return count;
}

}  // namespace sl
