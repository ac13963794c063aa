// Tests of the streaming translation.

#include "output/translate_in_chunks.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "output/translate_in_place.h"
#include "support/exact_block.h"
#include "support/guarded_region.h"
#include "support/oracle.h"
#include "support/same_text.h"

namespace sl {
namespace {

using testing::byReference;
using testing::GuardedRegion;
using testing::kReaderPadding;
using testing::outcome;
using testing::sameText;

// The padded streaming translation of `text`, followed in memory by the
// kReadableAfterText bytes of `after`, and by nothing that may be read;
// "!" + the message when it fails.
std::string paddedInChunks(std::string_view text, std::string_view after) {
  EXPECT_EQ(after.size(), kReadableAfterText);
  GuardedRegion region;
  return outcome([placed = region.place(text, after)] {
    std::string out;
    translatePaddedInChunks(placed, [&out](std::string_view chunk) { out.append(chunk); });
    return out;
  });
}

// After a line feed the text ends where it ends, and the bytes beyond are
// never taken for more of it: at the end of a short text, and of long ones
// whose translation stays within one chunk or runs to many, failing there
// or not.
TEST(TranslatePaddedInChunks, EndsTheTextAtTheLineFeedAfterIt) {
  for (const int count : {1000, 30000}) {
    std::string list = "(";
    for (int i = 0; i < count; ++i) list += "x1 ";
    for (const std::string& text : {std::string("abc"), std::string("f[x; 2]"), list + "1",
                                    list + ")", list + "\"q", list + "!)"}) {
      EXPECT_EQ(paddedInChunks(text, kReaderPadding), byReference(text)) << text.substr(0, 20);
    }
  }
}

// Without a line feed after it, the text takes the plain way: the bytes that
// follow it, which would make its last token longer, are not looked at.
TEST(TranslatePaddedInChunks, TakesThePlainWayWithoutALineFeedAfterTheText) {
  for (const std::string text : {"abc", "(1 23", "f[x; y]", "[a -"}) {
    EXPECT_EQ(paddedInChunks(text, "def45->]\n       "), byReference(text)) << text;
  }
}

// A long text is checked once, before its first chunk goes out, and never
// read again behind where the translation stands: as each chunk goes out,
// the pages of the text wholly behind it are made inaccessible, and a
// second check, which reads the text again from its start, faults. (Run at
// every chunk, the check makes a long text cost the square of its length.)
TEST(TranslateInChunks, ChecksALongTextOnce) {
  std::string text = "(";
  std::string expected = "(LST [";
  for (int i = 0; i < 100000; ++i) {
    text += "x1 ";
    expected += i == 0 ? "x1 " : ",x1 ";
  }
  text += ")";
  expected += "])\n\n";
  for (const bool padded : {false, true}) {
    GuardedRegion region;
    const std::string_view placed = region.place(text, padded ? kReaderPadding : "");
    std::string out;
    std::size_t chunks = 0;
    const auto write = [&](std::string_view chunk) {
      out.append(chunk);
      ++chunks;
      // Each element takes 3 bytes of the text and 4 of output: the
      // translation has passed more than half as many bytes of the text as
      // it has written.
      region.forbidBefore(placed.data() + out.size() / 2);
    };
    if (padded) {
      translatePaddedInChunks(placed, write);
    } else {
      translateInChunks(placed, write);
    }
    EXPECT_TRUE(sameText(out, expected)) << (padded ? "padded" : "plain");
    EXPECT_GE(chunks, 6u);
  }
}

}  // namespace
}  // namespace sl
