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

#include <gtest/gtest.h>

#include "common/vector_form.h"

namespace sl {
namespace {

// The form a pinned build is asked for is the one it runs with: a test run
// meant for one form cannot pass while it runs another.
TEST(PlatformChoices, TakesThePinnedVectorForm) {
#if defined(SLT_PINNED_FORM_TESTED)
  const auto pinned = static_cast<VectorForm>(SLT_PINNED_FORM_TESTED);
  ASSERT_TRUE(runsHere(pinned)) << "the form this build pins cannot run on this processor";
  EXPECT_EQ(chosenVectorForm(), pinned);
#else
  EXPECT_TRUE(runsHere(chosenVectorForm()));
  if (runsHere(VectorForm::kAvx2)) {
    EXPECT_EQ(chosenVectorForm(), VectorForm::kAvx2);
  }
#endif
}

// The portable build runs the plain form alone.
TEST(PlatformChoices, PortableBuildRunsThePlainFormAlone) {
#if SLT_BUILT_PORTABLE
  EXPECT_EQ(chosenVectorForm(), VectorForm::kPlain);
  EXPECT_FALSE(runsHere(VectorForm::kSse2));
  EXPECT_FALSE(runsHere(VectorForm::kAvx2));
#else
  GTEST_SKIP() << "not the portable build";
#endif
}

}  // namespace
}  // namespace sl
