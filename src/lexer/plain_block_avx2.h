#pragma once

// 64 bytes of text passed over at once by the check pass, with AVX2.

#include <cstdint>

#include "common/platform.h"
#include "lexer/plain_block.h"

#if SLT_HAS_AVX2
#include <immintrin.h>

namespace sl {

namespace plain_block_avx2 {

// What 32 bytes hold, one bit a byte: the byte tests are joined while they
// are vectors, and each kind becomes bits once. (Helpers rather than
// lambdas: a lambda does not take the target of the function around it.)
struct Half {
  std::uint32_t brackets;
  std::uint32_t ends;
  std::uint32_t hyphens;
  std::uint32_t greater;
  // Digits and lower-case ASCII letters.
  std::uint32_t alphanumeric;
};

// As bytesInRange() (lexer/byte_range_sse2.h), 32 bytes at a time.
[[SLT_AVX2_TARGET, gnu::always_inline]] inline __m256i within(__m256i bytes, unsigned char lo,
                                                              unsigned char hi) {
  const __m256i shifted = _mm256_sub_epi8(bytes, _mm256_set1_epi8(static_cast<char>(lo)));
  const __m256i over = _mm256_subs_epu8(shifted, _mm256_set1_epi8(static_cast<char>(hi - lo)));
  return _mm256_cmpeq_epi8(over, _mm256_setzero_si256());
}

[[SLT_AVX2_TARGET, gnu::always_inline]] inline __m256i is(__m256i bytes, char c) {
  return _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(c));
}

[[SLT_AVX2_TARGET, gnu::always_inline]] inline std::uint32_t bitsOf(__m256i tests) {
  return static_cast<std::uint32_t>(_mm256_movemask_epi8(tests));
}

[[SLT_AVX2_TARGET, gnu::always_inline]] inline Half halfAt(const char* p) {
  const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  const __m256i brackets = _mm256_or_si256(_mm256_or_si256(is(bytes, '('), is(bytes, ')')),
                                           _mm256_or_si256(is(bytes, '['), is(bytes, ']')));
  const __m256i ends = _mm256_or_si256(_mm256_or_si256(brackets, is(bytes, ' ')),
                                       _mm256_or_si256(within(bytes, '\t', '\r'), is(bytes, ';')));
  const __m256i alphanumeric = _mm256_or_si256(within(bytes, '0', '9'), within(bytes, 'a', 'z'));
  return {bitsOf(brackets), bitsOf(ends), bitsOf(is(bytes, '-')), bitsOf(is(bytes, '>')),
          bitsOf(alphanumeric)};
}

[[gnu::always_inline]] inline std::uint64_t joined(std::uint32_t low, std::uint32_t high) {
  return low | static_cast<std::uint64_t>(high) << 32;
}

}  // namespace plain_block_avx2

// The plain bytes from `p` as plainBlockAt() takes them (lexer/plain_block.h),
// read 64 at a time. Rather than nothing when a byte is not plain, the
// block is the plain bytes in front of the first that is not: it ends after
// the last blank, bracket or ";" among those, and `length` is 0 only when
// there is none. A ">" counts as an arrow's end only after two hyphens of
// the same block, as there.
//
// The 64 bytes from `p` must be readable: the caller reads the last
// stretch of a text, shorter than that, with the 16-byte form or token by
// token.
[[SLT_AVX2_TARGET, gnu::always_inline]] inline PlainBlock plainBlock64At(const char* p) {
  using namespace plain_block_avx2;
  const Half low = halfAt(p);
  const Half high = halfAt(p + 32);
  const std::uint64_t brackets = joined(low.brackets, high.brackets);
  const std::uint64_t ends = joined(low.ends, high.ends);
  const std::uint64_t hyphens = joined(low.hyphens, high.hyphens);
  const std::uint64_t arrowEnds =
      joined(low.greater, high.greater) & (hyphens << 1) & (hyphens << 2);
  const std::uint64_t plain =
      ends | hyphens | arrowEnds | joined(low.alphanumeric, high.alphanumeric);
  // How many bytes come before the first that is not plain: 64 when none.
  const auto plainPrefix = static_cast<unsigned>(_tzcnt_u64(~plain));
  const std::uint64_t endsInPrefix = _bzhi_u64(ends, plainPrefix);
  if (endsInPrefix == 0) return {0, 0};
  const unsigned length = 64 - static_cast<unsigned>(__builtin_clzll(endsInPrefix));
  return {length, _bzhi_u64(brackets, length)};
}

}  // namespace sl

#endif
