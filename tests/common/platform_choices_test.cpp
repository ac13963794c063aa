// The build checked to take the code it claims to: the portable build the
// plain code alone, so that it cannot go on passing while it tests the
// vector code a second time, and the usual build on Linux x86-64 the
// vector code and the mappings.

#include "common/platform.h"

#if !defined(SLT_BUILT_PORTABLE)
#error "tests/CMakeLists.txt tells this file how the build was asked for"
#elif SLT_BUILT_PORTABLE
static_assert(SLT_HAS_SSE2 == 0, "the portable build takes no vector code");
static_assert(SLT_HAS_LINUX_MAPPING == 0, "the portable build maps no memory itself");
#elif defined(__x86_64__) && defined(__linux__) && !defined(__EMSCRIPTEN__)
static_assert(SLT_HAS_SSE2 == 1, "every x86-64 has SSE2");
static_assert(SLT_HAS_LINUX_MAPPING == 1, "Linux maps the buffers' memory");
#endif
