// Tests of the translation laid out into the staged output.

#include "output/staged_translation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "output/short_copy.h"
#include "output/staged_output.h"
#include "support/bracket_run_texts.h"
#include "support/exact_block.h"
#include "support/guarded_region.h"
#include "support/names_around_a_chunk.h"
#include "support/oracle.h"
#include "support/same_text.h"

namespace sl {
namespace {

using testing::byReference;
using testing::everyText;
using testing::GuardedRegion;
using testing::kReaderPadding;
using testing::outcome;
using testing::sameText;

enum class Text { kPlain, kPadded };

// The translation reads its text, and the readable bytes after a padded
// one, from memory that ends there, and stages its output in a buffer that
// ends where its size says: a read or a write past either faults.
class StagedTranslation : public ::testing::Test {
 protected:
  // The loop, through a staged buffer of `bufferSize` bytes, on the text
  // alone or followed by what the console's reader leaves after it.
  std::string translated(std::string_view text, std::size_t bufferSize, Text kind) {
    const std::string_view placed = texts_.place(text, kind == Text::kPadded ? kReaderPadding : "");
    const std::span<char> buffer = buffers_.last(bufferSize);
    return outcome([placed, buffer, kind] {
      std::string out;
      const auto appendChunk = [&out](std::string_view chunk) { out.append(chunk); };
      const StagedOutput::Write append = appendChunk;
      StagedOutput staged(buffer, append);
      if (kind == Text::kPadded) {
        translateIntoStaged<true>(placed, staged);
      } else {
        translateIntoStaged(placed, staged);
      }
      staged.finish();
      return out;
    });
  }

  // The loop on the text as it is and padded, against the reference translator.
  ::testing::AssertionResult agrees(const std::string& text, std::size_t bufferSize) {
    const std::string expected = byReference(text);
    for (const Text kind : {Text::kPlain, Text::kPadded}) {
      const std::string got = translated(text, bufferSize, kind);
      if (got != expected) {
        return ::testing::AssertionFailure()
               << (kind == Text::kPadded ? "padded " : "plain ") << "text \"" << text
               << "\", buffer " << bufferSize << ":\n  got      " << got << "\n  expected "
               << expected;
      }
    }
    return ::testing::AssertionSuccess();
  }

  GuardedRegion texts_;
  GuardedRegion buffers_;
};

// Every text of up to five symbols, plain and padded.
TEST_F(StagedTranslation, AgreesWithTheReferenceOnEveryShortText) {
  for (const std::string& text : everyText(testing::kShortTextSymbols, 5)) {
    ASSERT_TRUE(agrees(text, 4096));
  }
}

// Tokens around the 16 bytes copied in one go, at the text's end and away
// from it; tokens staged whole wherever the buffer stands; and tokens longer
// than the buffer, which go straight through.
TEST_F(StagedTranslation, AgreesWithTheReferenceOnTokensOfEveryLength) {
  for (std::size_t length = 1; length <= 40; ++length) {
    const std::string name = "n" + std::string(length - 1, '7');
    const std::string numeral(length, '7');
    const std::string literal = "\"" + std::string(length - 1, 'q');
    for (const std::string& token : {name, numeral, literal + "\"", literal}) {
      for (const std::string& text : {token, "(" + token + ")", "f[" + token + "]",
                                      "(" + token + " " + token + ")", "[" + token}) {
        ASSERT_TRUE(agrees(text, 64));
        ASSERT_TRUE(agrees(text, 80));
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
      ASSERT_TRUE(agrees(text, 256));
    }
  }
  for (const std::size_t length : {4095u, 4096u, 4097u, 20000u}) {
    const std::string text =
        "(\"" + std::string(length, 'q') + "\" x \"" + std::string(length, 'q');
    ASSERT_TRUE(agrees(text, 4096));
    ASSERT_TRUE(agrees(text + "\")", 4096));
  }
}

// Runs of brackets measured 16 bytes at a time, over frames of every kind,
// up to the text's end, in the smallest buffer and a roomy one.
TEST_F(StagedTranslation, AgreesWithTheReferenceOnRunsOfBrackets) {
  for (const std::string& text : testing::bracketRunTexts()) {
    ASSERT_TRUE(agrees(text, 64));
    ASSERT_TRUE(agrees(text, 4096));
  }
}

// A name of every length around the staged buffer's 64 KB, at every place
// in it: staged with a step's room after it, staged whole, or handed on
// whole.
TEST_F(StagedTranslation, NamesAroundTheChunkSize) {
  for (const auto& [text, output] : testing::namesAroundAChunk()) {
    for (const Text kind : {Text::kPlain, Text::kPadded}) {
      ASSERT_TRUE(sameText(translated(text, 64 * 1024, kind), output))
          << (kind == Text::kPadded ? "padded, " : "plain, ") << text.size() << " bytes";
    }
  }
}

// The short copy takes 1 to 16 bytes, and touches no byte on either side of
// them. No token of the loop asks it for 16, which it copies 16 bytes at
// once wherever that may be read.
TEST_F(StagedTranslation, ShortCopyTakesOneToSixteenBytes) {
  const std::string_view source = "0123456789abcdef";
  for (std::size_t size = 1; size <= 16; ++size) {
    const std::string_view from = texts_.place(source.substr(0, size));
    const std::span<char> to = buffers_.last(32);
    std::fill(to.begin(), to.end(), '.');
    copyShort(to.data() + 32 - size, from.data(), size);
    EXPECT_EQ(std::string_view(to.data(), 32), std::string(32 - size, '.') + std::string(from))
        << size;
  }
}

}  // namespace
}  // namespace sl
