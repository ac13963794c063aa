// The choice of the vector code, made once for the processor it runs on.

#include "common/vector_form.h"

#include "common/platform.h"

namespace sl {
namespace {

VectorForm widestThatRuns() {
  if (runsHere(VectorForm::kAvx2)) return VectorForm::kAvx2;
  if (runsHere(VectorForm::kSse2)) return VectorForm::kSse2;
  return VectorForm::kPlain;
}

VectorForm choose() {
#if defined(SLT_PINNED_FORM)
  // A form pinned by the build that cannot run here falls back to the
  // widest that can; the tests of the platform's choices report that.
  constexpr auto kPinned = static_cast<VectorForm>(SLT_PINNED_FORM);
  if (runsHere(kPinned)) return kPinned;
#endif
  return widestThatRuns();
}

}  // namespace

bool runsHere(VectorForm form) {
  switch (form) {
    case VectorForm::kPlain:
      return true;
    case VectorForm::kSse2:
      return SLT_HAS_SSE2 != 0;
    case VectorForm::kAvx2:
#if SLT_HAS_AVX2
      // Harmless when done already; needed if this runs before the
      // processor's features are read at start-up.
      __builtin_cpu_init();
      return SLT_HAS_SSE2 != 0 && __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
             __builtin_cpu_supports("bmi2");
#else
      return false;
#endif
  }
  return false;
}

VectorForm chosenVectorForm() {
  // Asked once; a constant from then on.
  static const VectorForm kChosen = choose();
  return kChosen;
}

}  // namespace sl
