#pragma once

// Texts with long runs of brackets, for the tests of the translation's
// runs: "(" runs and ")" runs longer than one, two and three 16-byte
// compares, over frames that are lists, a call's arguments or a
// conditional's clauses, closed exactly, too often or too seldom.

#include <cstddef>
#include <string>
#include <vector>

namespace sl::testing {

inline std::vector<std::string> bracketRunTexts() {
  const auto times = [](std::size_t count, const std::string& part) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += part;
    return text;
  };
  std::vector<std::string> texts;
  for (const std::size_t outer : {0u, 1u, 16u, 17u}) {
    for (const std::string& between : {std::string("f["), std::string("[a --> "), std::string()}) {
      for (const std::size_t run : {1u, 2u, 15u, 16u, 17u, 31u, 32u, 33u, 50u}) {
        for (const std::size_t closed : {run - 1, run, run + 1, run + outer + 2}) {
          const std::string head = times(outer, "(") + between + times(run, "(") + "x";
          texts.push_back(head + times(closed, ")"));
          texts.push_back(head + times(closed, ")") + " y" + times(outer + 2, ")]"));
        }
      }
    }
  }
  // A run that ends the text, and one that two lists of a run share.
  texts.push_back(times(40, "("));
  texts.push_back(times(20, "(") + "a" + times(10, ")") + " " + times(10, "(") + "b" +
                  times(20, ")"));
  return texts;
}

}  // namespace sl::testing
