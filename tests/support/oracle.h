#pragma once

// Every way to translate a text, held to the reference translator.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/fatal_error.h"
#include "support/reference_translator.h"

namespace sl::testing {

// The output of a road, or "!" + the FatalError's message.
template <typename Road>
std::string outcome(Road road) {
  try {
    return road();
  } catch (const FatalError& e) {
    return "!" + e.message();
  }
}

// What the plain translator gives (support/reference_translator.h), in the
// same form: the definition every road of the program is held to.
inline std::string byReference(std::string_view text) {
  std::optional<std::string> verdict = ReferenceTranslator::translate(text);
  return verdict ? *verdict : "(nested too deep for the reference)";
}

// Symbols whose texts of up to five reach every form, every step of the
// three bracketed sequences, the failures, a name laid out as the
// conditional's own, and a line feed inside the text, which a padded one
// must not take for its end.
inline const std::vector<std::string> kShortTextSymbols = {"(", ")", "[", "]", ";",  "-",    "-->",
                                                           "x", "1", " ", "!", "\"", "then", "\n"};

// Every text of up to `length` symbols from `alphabet`.
inline std::vector<std::string> everyText(const std::vector<std::string>& alphabet, int length) {
  std::vector<std::string> texts{""};
  std::size_t from = 0;
  for (int i = 1; i <= length; ++i) {
    const std::size_t to = texts.size();
    for (std::size_t t = from; t < to; ++t) {
      for (const std::string& symbol : alphabet) texts.push_back(texts[t] + symbol);
    }
    from = to;
  }
  return texts;
}

}  // namespace sl::testing
