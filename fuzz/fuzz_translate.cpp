// Any bytes as one expression text through the translation core.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "translation_properties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The length comes from size, so zero bytes stay part of the text.
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string violation = sl::fuzz::translationViolation(text);
  if (!violation.empty()) {
    std::fprintf(stderr, "property violated: %s\n", violation.c_str());
    // Ends the process abnormally, which is how the fuzzer learns that this input failed.
    __builtin_trap();
  }
  return 0;
}
