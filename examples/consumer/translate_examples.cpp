// Translates a few expressions with the installed library, and shows a
// failing one. Exits 0 when every translation reads as expected.

#include <sltranslate/translate.h>
#include <sltranslate/version.h>

#include <cstddef>
#include <iostream>
#include <optional>
#include <string>

int main() {
  struct Example {
    std::string text, expected;
  };
  const Example examples[] = {
      {"f[x; 2]", "f (x ,(NUM \"2\"))\n\n"},
      {"[a --> b; c --> d]", "if a  then b \n   else if c  then d \n\n"},
      {"(a b c)", "(LST [a ,b ,c ])\n\n"},
      {"\"text\"", "(SYM \"text\")\n\n"},
  };
  std::cout << "sltranslate " << SLTRANSLATE_VERSION << "\n";
  static_assert(SLTRANSLATE_VERSION_MAJOR == 1, "written for the 1.x API");
  int status = 0;
  for (const Example& example : examples) {
    const std::string output = sltranslate::translate(example.text);
    std::cout << example.text << "\n" << output;
    if (output != example.expected) status = 1;
  }

  // The streaming form writes to any output, here standard output.
  sltranslate::translate("(1 2 3)", [](std::string_view chunk) { std::cout << chunk; });

  try {
    sltranslate::translate("(a !b)");
    status = 1;
  } catch (const sltranslate::FatalError& error) {
    std::cout << "Fail: " << error.message() << "\n";
    if (error.message() != "Invalid Small Lisp Expression !b)") status = 1;
  }
  // Where it failed, for a caller that marks the place: at the "!".
  const std::optional<std::size_t> offset = sltranslate::failureOffset("(a !b)");
  std::cout << "at byte " << offset.value_or(0) << "\n";
  if (offset != 3) status = 1;
  return status;
}
