#include "output/translate_in_chunks.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "output/translate_in_place.h"
#include "support/exact_block.h"
#include "support/guarded_region.h"
#include "support/piece_road.h"

namespace sl {
namespace {

using testing::byPieces;
using testing::GuardedRegion;
using testing::kReaderPadding;
using testing::outcome;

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
      EXPECT_EQ(paddedInChunks(text, kReaderPadding), byPieces(text)) << text.substr(0, 20);
    }
  }
}

// Without a line feed after it, the text takes the plain way: the bytes that
// follow it, which would make its last token longer, are not looked at.
TEST(TranslatePaddedInChunks, TakesThePlainWayWithoutALineFeedAfterTheText) {
  for (const std::string text : {"abc", "(1 23", "f[x; y]", "[a -"}) {
    EXPECT_EQ(paddedInChunks(text, "def45->]\n       "), byPieces(text)) << text;
  }
}

}  // namespace
}  // namespace sl
