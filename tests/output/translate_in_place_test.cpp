// Tests of the translation in place.

#include "output/translate_in_place.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/bracket_run_texts.h"
#include "support/exact_block.h"
#include "support/guarded_region.h"
#include "support/oracle.h"

namespace sl {
namespace {

using testing::byReference;
using testing::everyText;
using testing::GuardedRegion;
using testing::kReaderPadding;
using testing::outcome;

// The translation reads its text and the bytes after it from memory that
// ends there, and writes into a room that ends where its size says: a read
// or a write past either faults.
class TranslateInPlace : public ::testing::Test {
 protected:
  // The text followed by the bytes that may be read after it, as the
  // console's reader leaves it unless `after` says otherwise. `room` bytes
  // are offered; "declined" stands for nullptr.
  std::string inPlace(std::string_view text, std::size_t room,
                      std::string_view after = kReaderPadding) {
    const std::string_view placed = texts_.place(text, after);
    const std::span<char> buffer = rooms_.last(room);
    return outcome([placed, buffer] {
      const char* end = translateInPlace(placed, buffer);
      if (end == nullptr) return std::string("declined");
      return std::string(
          std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.data())));
    });
  }

  std::string inPlace(std::string_view text) {
    return inPlace(text, roomToTranslateInPlace(text.size()));
  }

 private:
  GuardedRegion texts_;
  GuardedRegion rooms_;
};

// Runs of brackets, whose frames are held within the room of the text.
TEST_F(TranslateInPlace, AgreesWithTheReferenceOnRunsOfBrackets) {
  for (const std::string& text : testing::bracketRunTexts()) {
    ASSERT_EQ(inPlace(text), byReference(text)) << text;
  }
}

// Every text of up to five symbols, with line feeds inside as well as the
// one after, in the room the dialogue sizes for it.
TEST_F(TranslateInPlace, AgreesWithTheReferenceOnEveryShortText) {
  for (const std::string& text : everyText(testing::kShortTextSymbols, 5)) {
    ASSERT_EQ(inPlace(text), byReference(text)) << text;
  }
}

// Numerals and names are scanned with no test of the text's end, and names
// past their first eight bytes the plain way; short tokens are copied as 16
// bytes wherever they stand; blanks after a name end at the line feed.
TEST_F(TranslateInPlace, AgreesWithTheReferenceOnTokensOfEveryLength) {
  for (std::size_t length = 1; length <= 40; ++length) {
    const std::string name = "n" + std::string(length - 1, '7');
    const std::string numeral(length, '7');
    const std::string literal = "\"" + std::string(length - 1, 'q');
    for (const std::string& token : {name, numeral, literal + "\"", literal}) {
      for (const std::string& text :
           {token, token + "   ", "(" + token + ")", "f[" + token + "]", "(" + token + " " + token,
            token + " \n [x]", "[" + token, "f[" + token + " [x]]"}) {
        ASSERT_EQ(inPlace(text), byReference(text)) << text;
      }
    }
  }
}

// The text's end, with the line feed after it, leaves every bracket open
// unclosed; the message comes from the tokens scanned again.
TEST_F(TranslateInPlace, RaisesWhatTheStreamingTranslationRaises) {
  for (const std::string text : {"f[x; 2", "(a (b [c --> d", "[a --> b; ", "(a !b)", "f[x \"y"}) {
    ASSERT_EQ(inPlace(text), byReference(text)) << text;
    ASSERT_EQ(inPlace(text).front(), '!') << text;
  }
}

// Anything it cannot take is declined, for the streaming way to take, and
// never half written: a text too long, a translation that does not fit its
// room with 64 bytes to spare, a text not followed by a line feed.
TEST_F(TranslateInPlace, DeclinesWhatItCannotHold) {
  const std::string longest = "(" + std::string(kLongestTextInPlace - 2, 'x') + ")";
  EXPECT_EQ(inPlace(longest), byReference(longest));
  EXPECT_EQ(inPlace(longest + " "), "declined");

  // A room 64 bytes larger than the translation always holds it.
  const std::string text = "f[x; 2]";
  EXPECT_EQ(inPlace(text, 18 + 64), "f (x ,(NUM \"2\"))\n\n");
  EXPECT_EQ(inPlace(text, 70), "declined");
  EXPECT_EQ(inPlace("", 63), "declined");
  // A token longer than the whole room, and one that fits it.
  const std::string name(100, 'n');
  EXPECT_EQ(inPlace("(a " + name + ")", 150), "declined");
  EXPECT_EQ(inPlace("(" + name + ")", 200), "(LST [" + name + " ])\n\n");
  EXPECT_EQ(inPlace(text, 1000, " \n" + std::string(14, ' ')), "declined");
}

// The room the dialogue offers is enough for the longest translations a
// byte can make: a ";" between clauses, a numeral in a list.
TEST_F(TranslateInPlace, FitsTheRoomMadeForItsText) {
  const std::size_t n = kLongestTextInPlace - 2;
  for (const std::string& text : {"[" + std::string(n, ';') + "]", "[" + std::string(n, '[')}) {
    ASSERT_NE(inPlace(text), "declined");
  }
  std::string numerals = "(";
  while (numerals.size() + 3 <= kLongestTextInPlace) numerals += "1 ";
  numerals += ")";
  EXPECT_EQ(inPlace(numerals), byReference(numerals));
  EXPECT_LE(byReference("[" + std::string(n, ';') + "]").size(), 12 * (n + 2) + 2);
}

}  // namespace
}  // namespace sl
