// Tests of the conversion of Windows' line ends.

#include "dialogue/line_ends.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace sl {
namespace {

// Everything a CrLfReader gives for `input`, read `chunk` bytes at a time
// from below and asked for `capacity` at a time, and how many bytes of the
// input it read.
struct ReadBack {
  std::string text;
  std::size_t consumed;
};
ReadBack readThrough(const std::string& input, bool atConsole, std::size_t chunk,
                     std::size_t capacity) {
  std::size_t consumed = 0;
  std::string_view rest = input;
  auto readRaw = [&](char* to, std::size_t room) {
    const std::size_t n = std::min({room, chunk, rest.size()});
    rest.copy(to, n);
    rest.remove_prefix(n);
    consumed += n;
    return n;
  };
  CrLfReader reader(atConsole);
  std::string text;
  std::string buffer(capacity, '\0');
  while (const std::size_t got = reader.read(buffer.data(), capacity, readRaw)) {
    text.append(buffer, 0, got);
  }
  // Once ended, it stays ended.
  EXPECT_EQ(reader.read(buffer.data(), capacity, readRaw), 0u);
  return {text, consumed};
}

// Each CR LF becomes LF, wherever the reads below split the input, and every
// other byte stays as it is.
TEST(CrLfReader, ReadsEachCrLfAsLfWhereverTheReadsSplit) {
  struct Case {
    std::string input, read;
  };
  const Case cases[] = {
      {"", ""},
      {"f[x; 2]\r\n\r\n", "f[x; 2]\n\n"},
      {"a\nb\n", "a\nb\n"},
      {"a\rb", "a\rb"},
      {"a\r", "a\r"},
      {"\r", "\r"},
      {"\r\r\n", "\r\n"},
      {"\r\r\r", "\r\r\r"},
      {"\n\r", "\n\r"},
      {"a\x1A"
       "b\r\n",
       "a\x1A"
       "b\n"},
      {std::string("\0\r\n\xFF\r\n", 6), std::string("\0\n\xFF\n", 4)},
  };
  for (const Case& c : cases) {
    for (std::size_t chunk = 1; chunk <= c.input.size() + 1; ++chunk) {
      for (std::size_t capacity : {2u, 3u, 64u}) {
        const ReadBack back = readThrough(c.input, false, chunk, capacity);
        EXPECT_EQ(back.text, c.read)
            << testing::PrintToString(c.input) << " chunk " << chunk << " capacity " << capacity;
      }
    }
  }
}

// At a console, Ctrl-Z ends the input: what was typed before it on its line
// is read, what follows it is not, and nothing more is asked for.
TEST(CrLfReader, EndsAtCtrlZAtAConsole) {
  const std::string typed = "x\r\n\r\nab\x1A\r\nmore\r\n";
  const ReadBack console = readThrough(typed, true, 7, 64);
  EXPECT_EQ(console.text, "x\n\nab");
  EXPECT_EQ(console.consumed, 14u);
  EXPECT_EQ(readThrough(typed, false, 7, 64).text, "x\n\nab\x1A\nmore\n");
}

// What one writeWithCrLf call hands down, each piece apart.
std::vector<std::string> piecesWritten(std::string_view data) {
  std::vector<std::string> pieces;
  writeWithCrLf(data,
                [&](const char* bytes, std::size_t size) { pieces.emplace_back(bytes, size); });
  return pieces;
}

TEST(WriteWithCrLf, WritesEachLfAsCrLfAndEveryOtherByteAsItIs) {
  EXPECT_EQ(piecesWritten("f (x ,(NUM \"2\"))\n\n"),
            std::vector<std::string>{"f (x ,(NUM \"2\"))\r\n\r\n"});
  EXPECT_EQ(piecesWritten("a\rb\x1A\r\n"), std::vector<std::string>{"a\rb\x1A\r\r\n"});
  EXPECT_TRUE(piecesWritten("").empty());
}

// A long text goes down in pieces of at most 4 KB, which together hold it
// whole.
TEST(WriteWithCrLf, WritesALongTextInPieces) {
  std::string text;
  std::string expected;
  for (int i = 0; i < 3000; ++i) {
    text += "ab\n";
    expected += "ab\r\n";
  }
  const std::vector<std::string> pieces = piecesWritten(text);
  std::string joined;
  for (const std::string& piece : pieces) {
    EXPECT_LE(piece.size(), 4096u);
    joined += piece;
  }
  EXPECT_EQ(joined, expected);
  EXPECT_GT(pieces.size(), 2u);
}

}  // namespace
}  // namespace sl
