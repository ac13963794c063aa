// Any bytes as standard input of the dialogue, with the read size and an
// injected failure chosen by the first two bytes.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "dialogue_properties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string violation = sl::fuzz::dialogueViolation(bytes);
  if (!violation.empty()) {
    std::fprintf(stderr, "property violated: %s\n", violation.c_str());
    __builtin_trap();
  }
  return 0;
}
