#pragma once

// Which vector code the text is read with: the widest the processor runs,
// chosen once.

#include <cstdint>

namespace sl {

// The forms of the code that reads the text: the plain one that any
// processor runs, 16 bytes at a time (SSE2), or 64 at a time (AVX2 with
// BMI1 and BMI2). Each form reads the text exactly as the plain one does;
// the tests hold every form to the same cases.
enum class VectorForm : std::uint8_t { kPlain, kSse2, kAvx2 };

// Whether this build holds the form and the processor runs it.
bool runsHere(VectorForm form);

// The form the library and the program take: the widest that runs here,
// asked of the processor once, at the first call. A build configured with
// SLT_FORM takes that form wherever it runs, so that the tests can be run
// with each.
VectorForm chosenVectorForm();

}  // namespace sl
