#include "output/direct_translation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "output/staged_output.h"
#include "support/piece_road.h"

namespace sl {
namespace {

using testing::byPieces;
using testing::everyText;
using testing::outcome;

// The direct loop, through a staged buffer of `bufferSize` bytes. The text
// is copied into a block of exactly its size, so that a sanitizer build
// catches any read past its end.
std::string direct(std::string_view text, std::size_t bufferSize = 4096) {
  const auto exact = std::make_unique<char[]>(text.size());
  std::copy(text.begin(), text.end(), exact.get());
  text = {exact.get(), text.size()};
  return outcome([text, bufferSize] {
    std::string out;
    const auto appendChunk = [&out](std::string_view chunk) { out.append(chunk); };
    const StagedOutput::Write append = appendChunk;
    std::vector<char> buffer(bufferSize);
    StagedOutput staged(buffer, append);
    translateDirect(tokenize(text), staged);
    staged.finish();
    return out;
  });
}

// Every text of up to five bytes over an alphabet that reaches every form,
// every step of the three bracketed sequences, the failures and a name laid
// out as the conditional's own.
TEST(DirectTranslation, AgreesWithThePieceRoadOnEveryShortText) {
  const std::vector<std::string> alphabet = {"(", ")", "[", "]", ";",  "-",   "-->",
                                             "x", "1", " ", "!", "\"", "then"};
  for (const std::string& text : everyText(alphabet, 5)) {
    ASSERT_EQ(direct(text), byPieces(text)) << text;
  }
}

// Tokens around the 16 bytes copied in one go, at the text's end and away
// from it; tokens staged whole wherever the buffer stands; and tokens longer
// than the buffer, which go straight through.
TEST(DirectTranslation, AgreesWithThePieceRoadOnTokensOfEveryLength) {
  for (std::size_t length = 1; length <= 40; ++length) {
    const std::string name = "n" + std::string(length - 1, '7');
    const std::string numeral(length, '7');
    const std::string literal = "\"" + std::string(length - 1, 'q');
    for (const std::string& token : {name, numeral, literal + "\"", literal}) {
      for (const std::string& text : {token, "(" + token + ")", "f[" + token + "]",
                                      "(" + token + " " + token + ")", "[" + token}) {
        ASSERT_EQ(direct(text, 64), byPieces(text)) << text;
        ASSERT_EQ(direct(text, 80), byPieces(text)) << text;
      }
    }
  }
  // Tokens staged whole, after a flush where the room left is too little.
  for (std::size_t before = 0; before <= 80; ++before) {
    std::string elements;
    for (std::size_t i = 0; i < before; ++i) elements += "ab ";
    for (const std::string& token :
         {"n" + std::string(99, 'x'), std::string(100, '9'), "\"" + std::string(98, 'q') + "\""}) {
      const std::string text = "(" + elements + token + " x)";
      ASSERT_EQ(direct(text, 256), byPieces(text)) << text;
    }
  }
  for (const std::size_t length : {4095u, 4096u, 4097u, 20000u}) {
    const std::string text =
        "(\"" + std::string(length, 'q') + "\" x \"" + std::string(length, 'q');
    ASSERT_EQ(direct(text, 4096), byPieces(text)) << length;
    ASSERT_EQ(direct(text + "\")", 4096), byPieces(text + "\")")) << length;
  }
}

}  // namespace
}  // namespace sl
