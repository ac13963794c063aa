#pragma once

// What the platform offers the program, decided here once. Each is 1 or 0,
// tested with #if (the build warns of an undefined name in #if, so a file
// that forgets this header is caught).
//
// SLT_PORTABLE, set by the build's option of that name, turns both off: the
// program is then built as it is on a platform that has neither, and the
// tests hold that build to the same behaviour, byte for byte.

// The vector code: 16 bytes looked at in one step (SSE2, which every x86-64
// has). Without it each step has a plain form beside it that does the same.
#if defined(__SSE2__) && !defined(SLT_PORTABLE)
#define SLT_HAS_SSE2 1
#else
#define SLT_HAS_SSE2 0
#endif

// The wider vector code: 64 bytes looked at in one step (AVX2, with BMI1
// and BMI2 for the bit masks). Not every x86-64 has it, so it is compiled
// beside the rest with a target attribute of its own, and runs only where
// the processor says it can (common/vector_form.h). GCC and clang, the
// mingw-w64 ones among them, take those attributes; a 32-bit x86 build
// keeps to the forms below it.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && \
    !defined(__EMSCRIPTEN__) && !defined(SLT_PORTABLE)
#define SLT_HAS_AVX2 1
// What a function of that code is marked with.
#define SLT_AVX2_TARGET gnu::target("avx2,bmi,bmi2")
#else
#define SLT_HAS_AVX2 0
#endif

// Memory the program maps itself, on 2 MB pages, grown by moving its pages
// and given back in part (mremap, MADV_HUGEPAGE, partial munmap): Linux
// alone has all of these. Emscripten declares them but only imitates them,
// leaking what it cannot move, so it takes the plain way: malloc and
// realloc.
#if defined(__linux__) && !defined(__EMSCRIPTEN__) && !defined(SLT_PORTABLE)
#define SLT_HAS_LINUX_MAPPING 1
#else
#define SLT_HAS_LINUX_MAPPING 0
#endif
