// Tests of the reader of expressions.

#include "dialogue/input_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/fatal_error.h"
#include "support/counting_text.h"
#include "support/memory_streams.h"

namespace sl {
namespace {

// The texts the reader returns for what `source` hands out, in order, then
// "!" + the message that ended the input.
std::vector<std::string> readAll(ByteSource& source) {
  InputReader reader(source);
  std::vector<std::string> texts;
  try {
    for (;;) {
      const std::string_view text = reader.readExpression();
      // What a text's translation in place relies on: a line feed after
      // it, and 16 bytes there that may be read, as a sanitizer build
      // checks, and the plain build too where the reader's buffer ends at
      // an inaccessible page (support/guarded_malloc.cpp).
      EXPECT_EQ(text.data()[text.size()], '\n');
      EXPECT_EQ(std::string(text.data() + text.size(), InputReader::kReadableAfterText).size(),
                16u);
      texts.emplace_back(text);
    }
  } catch (const FatalError& e) {
    texts.push_back("!" + e.message());
  }
  return texts;
}

std::vector<std::string> readAll(std::string_view input, std::size_t chunk) {
  MemorySource source(input, chunk);
  return readAll(source);
}

const std::string kEnd = "!end of file\noperation: read one character\nstream: standard input\n";

TEST(InputReader, Expressions) {
  struct Case {
    std::string input;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {"x\n\n", {"x", kEnd}},
      {"a\nb\n\n", {"a b", kEnd}},
      {"f[x;\n y]\n\n", {"f[x;  y]", kEnd}},
      {"x \t\n\n", {"x \t", kEnd}},
      {"a\n\tb\n\n", {"a \tb", kEnd}},
      {"\n\n", {"", kEnd}},
      {"\n \n\n", {"  ", kEnd}},
      {"\nx\n\n", {" x", kEnd}},
      // The line feed left over after an expression is read by the next call.
      {"x\n\n\ny\n\n", {"x", " y", kEnd}},
      {"x\n\n\n\n", {"x", "", kEnd}},
      // The byte after a single line feed is taken unexamined.
      {"a\n\"\n\n", {"a \"", kEnd}},
      {"x\r\n\r\n\n", {"x\r \r", kEnd}},
      {std::string("\0\xFF\n\x80\n\n", 6), {std::string("\0\xFF \x80", 4), kEnd}},
      {"x", {kEnd}},
      {"x\n", {kEnd}},
      {"", {kEnd}},
  };
  for (const Case& c : cases) {
    for (std::size_t chunk : {std::size_t{1}, std::size_t{2}, std::size_t{0}}) {
      EXPECT_EQ(readAll(c.input, chunk), c.texts) << c.input << " chunk " << chunk;
    }
  }
}

// The pair of line feeds that ends an expression is looked for among the
// bytes read, never past them, where a line feed of an earlier read may
// still lie: here the second read leaves "a\n" over the bytes "\nc\n\n" of
// the first, and "a" ends only with the third.
TEST(InputReader, ReadsOfTheirOwnSizes) {
  struct Case {
    std::vector<std::string> reads;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {{"bbbb\n\nc\n\n", "d\n\na\n", "\n"}, {"bbbb", "c", "d", "a", kEnd}},
      {{"bbbb\n\nc\n\n", "d\n\na\n", "\n\n\n"}, {"bbbb", "c", "d", "a", "", kEnd}},
      {{"x\n", "\n"}, {"x", kEnd}},
      {{"x\n\n\n", "y\n", "\n"}, {"x", " y", kEnd}},
  };
  for (const Case& c : cases) {
    GivenReadsSource source(c.reads);
    EXPECT_EQ(readAll(source), c.texts) << c.reads.front();
  }
}

// Expressions of every length around the 16 bytes looked at in one go, one
// after another, some with a single line feed inside, however the input
// arrives.
TEST(InputReader, ShortExpressionsOneAfterAnother) {
  std::string input;
  std::vector<std::string> texts;
  for (std::size_t length = 1; length <= 20; ++length) {
    const std::string line = testing::countingText(length);
    input += line + "\n\n";
    texts.push_back(line);
    const std::size_t half = length / 2;
    input += line.substr(0, half) + "\n" + line.substr(half) + "\n\n";
    texts.push_back(line.substr(0, half) + " " + line.substr(half));
  }
  texts.push_back(kEnd);
  for (std::size_t chunk : {1u, 3u, 15u, 16u, 17u, 0u}) {
    EXPECT_EQ(readAll(input, chunk), texts) << "chunk " << chunk;
  }
}

TEST(InputReader, LongLinesAcrossManyReads) {
  const std::string line(200'000, 'a');
  EXPECT_EQ(readAll(line + "\n" + line + "\n\n", 4096),
            (std::vector<std::string>{line + " " + line, kEnd}));
}

// The text is held in a buffer that starts inside the reader, moves to a
// block of 2 MB at the first read, and doubles as it fills. A line far
// longer than everything held so far, at lengths around the points where
// the buffer grows, after a short expression and after a short first line
// of the same expression.
TEST(InputReader, LongerLinesGrowTheText) {
  for (std::size_t length : {15u, 16u, 17u, 31u, 32u, 33u, 100u, 1023u, 1024u, 1025u, 65535u,
                             65536u, 65537u, 300000u, 2097151u, 2097152u, 2097153u, 4194305u}) {
    SCOPED_TRACE(length);
    const std::string line = "n" + testing::countingText(length - 1);
    for (std::size_t chunk : {std::size_t{4096}, std::size_t{0}}) {
      EXPECT_EQ(readAll("xy\n\n" + line + "\n\n", chunk),
                (std::vector<std::string>{"xy", line, kEnd}));
      EXPECT_EQ(readAll("xy\n" + line + "\nz\n\n", chunk),
                (std::vector<std::string>{"xy " + line + " z", kEnd}));
    }
  }
}

// Line feeds at every place around the end of a read, the single one
// inside an expression and the pair that ends it: with reads of 64 KB, and
// with the reader's own largest read, 1 MB.
TEST(InputReader, LineFeedsAroundTheEndOfARead) {
  struct Reads {
    std::size_t chunk, size;
  };
  for (const Reads reads : {Reads{65536, 65536}, Reads{0, 1 << 20}}) {
    for (std::size_t length = reads.size - 6; length <= reads.size + 4; ++length) {
      SCOPED_TRACE(length);
      const std::string line = "n" + testing::countingText(length - 1);
      EXPECT_EQ(readAll(line + "\nb\n\nc\n\n", reads.chunk),
                (std::vector<std::string>{line + " b", "c", kEnd}));
      EXPECT_EQ(readAll(line + "\n\n\n\n", reads.chunk),
                (std::vector<std::string>{line, "", kEnd}));
    }
  }
}

}  // namespace
}  // namespace sl
