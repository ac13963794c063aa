#include "output/translate_in_chunks.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "output/translate_in_place.h"
#include "support/piece_road.h"

namespace sl {
namespace {

using testing::byPieces;
using testing::outcome;

// The padded streaming translation of the first `size` bytes of `buffer`,
// the rest of which follows the text in memory; "!" + the message when it
// fails.
std::string paddedInChunks(const std::string& buffer, std::size_t size) {
  return outcome([&buffer, size] {
    std::string out;
    translatePaddedInChunks(std::string_view(buffer.data(), size),
                            [&out](std::string_view chunk) { out.append(chunk); });
    return out;
  });
}

// After a line feed the text ends where it ends, and the bytes beyond are
// never taken for more of it; the translation goes out whole, across many
// chunks.
TEST(TranslatePaddedInChunks, EndsTheTextAtTheLineFeedAfterIt) {
  std::string list = "(";
  for (int i = 0; i < 30000; ++i) list += "x1 ";
  for (const std::string& text :
       {std::string("abc"), std::string("f[x; 2]"), list + "1", list + ")", list + "\"q"}) {
    const std::string buffer = text + "\nz1]--> x\"(;)[yy";
    ASSERT_EQ(buffer.size(), text.size() + kReadableAfterText);
    EXPECT_EQ(paddedInChunks(buffer, text.size()), byPieces(text)) << text.substr(0, 20);
  }
}

// Without a line feed after it, the text takes the plain way: the bytes that
// follow it, which would make its last token longer, are not looked at.
TEST(TranslatePaddedInChunks, TakesThePlainWayWithoutALineFeedAfterTheText) {
  for (const std::string text : {"abc", "(1 23", "f[x; y]", "[a -"}) {
    const std::string buffer = text + "def45->]\n       ";
    ASSERT_EQ(buffer.size(), text.size() + kReadableAfterText);
    EXPECT_EQ(paddedInChunks(buffer, text.size()), byPieces(text)) << text;
  }
}

}  // namespace
}  // namespace sl
