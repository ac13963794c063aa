#pragma once

// Names around the 64 KB chunk, with their translations written out.

#include <cstddef>
#include <string>
#include <vector>

#include "support/counting_text.h"

namespace sl::testing {

// A text and its translation, written out.
struct TranslatedText {
  std::string text;
  std::string output;
};

// A name of every length around the 64 KB chunk in which a streaming
// translation gathers its output, from 65,471 bytes to 65,537: the longest
// that fit the chunk with room for a step after them, those that fit it
// only alone, the one that fills it, and those longer than it. Each comes
// first in its text, after a little output, and after nearly a chunk of it
// (65,466 bytes), so that it finds the chunk empty, partly held and nearly
// full. The names count ("n0123456789101112…"), so that a byte lost or
// written twice shows.
inline std::vector<TranslatedText> namesAroundAChunk() {
  std::string elements;
  std::string translated = "(LST [";
  for (int i = 0; i < 6546; ++i) {
    elements += "1 ";
    translated += i == 0 ? "(NUM \"1\")" : ",(NUM \"1\")";
  }
  std::vector<TranslatedText> cases;
  for (std::size_t length = 65471; length <= 65537; ++length) {
    const std::string name = "n" + countingText(length - 1);
    cases.push_back({name, name + " \n\n"});
    cases.push_back({"(1 " + name + ")", "(LST [(NUM \"1\")," + name + " ])\n\n"});
    cases.push_back({"(" + elements + name + ")", translated + "," + name + " ])\n\n"});
  }
  return cases;
}

// A name longer than the 64 KB chunk, called on an argument as long: the
// name is the one token long enough to be handed on before the whole text
// is checked, and it is held back until the check passes. It must then come
// out once, and before its argument, whether the argument comes first or
// after a short one.
inline std::vector<TranslatedText> longNamesCalledOnLongArguments() {
  const std::string name(65537, 'a');
  return {
      {name + "[" + std::string(65537, 'b') + "]",
       name + " (" + std::string(65537, 'b') + " )\n\n"},
      {name + "[x; " + std::string(65535, 'b') + "]",
       name + " (x ," + std::string(65535, 'b') + " )\n\n"},
  };
}

}  // namespace sl::testing
