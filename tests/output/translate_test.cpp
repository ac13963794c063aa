// Tests of the library's public entry points.

#include "sltranslate/translate.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "output/translate_cases.h"
#include "support/guarded_region.h"
#include "support/heap_in_use.h"
#include "support/names_around_a_chunk.h"
#include "support/same_text.h"

namespace sltranslate {
namespace {

using sl::testing::GuardedRegion;
using sl::testing::sameText;
using sl::testing::WholeTextCase;
using sl::testing::wholeTextCases;

// The text of a translation, or "!" + the FatalError's message. The text
// is read from memory that ends where it ends.
std::string outcome(std::string_view text) {
  GuardedRegion region;
  try {
    return translate(region.place(text));
  } catch (const FatalError& e) {
    return "!" + e.message();
  }
}

// The same through the checking, streaming entry point.
std::string streamed(std::string_view text) {
  GuardedRegion region;
  std::string out = "before|";
  try {
    translate(region.place(text), [&out](std::string_view chunk) { out.append(chunk); });
    return out.substr(7);
  } catch (const FatalError& e) {
    EXPECT_EQ(out, "before|") << "output written for a failing text: " << text;
    return "!" + e.message();
  }
}

TEST(Translate, WholeRoad) {
  for (const WholeTextCase& c : wholeTextCases()) {
    EXPECT_EQ(outcome(c.text), c.output) << c.text;
    EXPECT_EQ(streamed(c.text), c.output) << c.text;
  }
}

// A translation far larger than the 64 KB the streaming form gathers before
// it writes: many small pieces across every chunk boundary, and single
// tokens longer than a chunk. It comes out whole, in order, in several
// chunks, and the same as the string form.
TEST(Translate, StreamsLongTranslationsInChunks) {
  std::string manyPieces = "(";
  std::string manyPiecesOut = "(LST [";
  for (int i = 0; i < 40000; ++i) {
    const std::string n = std::to_string(i);
    manyPieces.append(n).append(" v").append(n).append(" ");
    if (i != 0) manyPiecesOut.append(",");
    manyPiecesOut.append("(NUM \"").append(n).append("\"),v").append(n).append(" ");
  }
  manyPieces += ")";
  manyPiecesOut += "])\n\n";
  const std::string longName(200000, 'q');
  const std::string longLiteral = "\"" + std::string(150000, '\xA0') + "\"";
  // Runs of brackets whose translations outgrow a chunk by themselves.
  std::string deepOut;
  for (int i = 0; i < 30000; ++i) deepOut.append("(LST [");
  deepOut.append("x ");
  for (int i = 0; i < 30000; ++i) deepOut.append("])");
  deepOut.append("\n\n");
  // Long runs of the tokens the loop takes one after another: numerals
  // after blanks, names each with its ";" right after it, and clauses of
  // names.
  std::string numerals = "(";
  std::string numeralsOut = "(LST [";
  std::string call = "f[";
  std::string callOut = "f (";
  std::string clauses = "[";
  std::string clausesOut = "if ";
  for (int i = 0; i < 40000; ++i) {
    const std::string n = std::to_string(i);
    const bool first = i == 0;
    numerals.append(first ? "" : " ").append(n);
    numeralsOut.append(first ? "" : ",").append("(NUM \"").append(n).append("\")");
    call.append(first ? "" : "; ").append("y").append(n);
    callOut.append(first ? "" : ",").append("y").append(n).append(" ");
    clauses.append(first ? "" : "; ").append("c").append(n).append(" --> d").append(n);
    clausesOut.append(first ? "" : "\n   else if ").append("c").append(n).append("  then d");
    clausesOut.append(n).append(" ");
  }
  struct Case {
    std::string text, output;
  };
  std::vector<Case> cases = {
      {manyPieces, manyPiecesOut},
      {numerals + ")", numeralsOut + "])\n\n"},
      {call + "]", callOut + ")\n\n"},
      {clauses + "]", clausesOut + "\n\n"},
      {std::string(30000, '(') + "x" + std::string(30000, ')'), deepOut},
      {"f[" + longName + "]", "f (" + longName + " )\n\n"},
      {longName, longName + " \n\n"},
      {longLiteral, "(SYM " + longLiteral + ")\n\n"},
      {"(x " + longLiteral + " " + longName + ")",
       "(LST [x ,(SYM " + longLiteral + ")," + longName + " ])\n\n"},
  };
  for (auto& [text, output] : sl::testing::longNamesCalledOnLongArguments()) {
    cases.push_back({std::move(text), std::move(output)});
  }
  for (const Case& c : cases) {
    std::string out;
    std::size_t chunks = 0;
    translate(c.text, [&](std::string_view chunk) {
      EXPECT_FALSE(chunk.empty());
      out.append(chunk);
      ++chunks;
    });
    EXPECT_TRUE(sameText(out, c.output)) << c.text.substr(0, 20);
    EXPECT_GE(chunks, 2u);
    EXPECT_TRUE(sameText(translate(c.text), c.output)) << c.text.substr(0, 20);
  }
}

// A name of every length around the 64 KB chunk, at every place in it:
// none is lost, cut or written twice, by the string's entry point nor the
// streaming one, and neither reads past the text.
TEST(Translate, NamesAroundTheChunkSize) {
  for (const auto& [text, output] : sl::testing::namesAroundAChunk()) {
    ASSERT_TRUE(sameText(outcome(text), output)) << text.substr(0, 20) << ", " << text.size();
    ASSERT_TRUE(sameText(streamed(text), output)) << text.substr(0, 20) << ", " << text.size();
  }
}

// The streaming form holds a translation until its first 64 KB chunk is
// due and checks the text whole only then: a text that fails after more
// output than that, or just around it, still writes nothing at all.
TEST(Translate, LongTextsThatFailWriteNothing) {
  struct Case {
    std::string tail, outcome;
  };
  const Case cases[] = {
      {"!)", "!Invalid Small Lisp Expression !)"},
      {"[a --> b", "!Invalid Expression: athenb"},
      {"f[x; (y", "!Invalid Expression: ,y"},
      {"-> )", "!Invalid Small Lisp Expression > )"},
  };
  for (const Case& c : cases) {
    for (int elements : {20000, 6540, 6550, 6552, 6553, 6554, 6555, 6556, 6560}) {
      std::string text = "(";
      for (int i = 0; i < elements; ++i) text += "1 ";
      text += c.tail;
      EXPECT_EQ(streamed(text), c.outcome) << c.tail << " after " << elements;
      EXPECT_EQ(outcome(text), c.outcome) << c.tail << " after " << elements;
    }
  }
}

// Nesting past some 65,500 levels moves the translation's open brackets, and
// the check's closers, out of their first blocks: each block is given back,
// and a hundred translations leave the heap as they found it.
TEST(Translate, GivesBackTheMemoryOfDeepNesting) {
  if (!sl::testing::kHeapIsCounted) GTEST_SKIP() << "the heap in use is not told here";
  const std::string text = std::string(200000, '(') + std::string(200000, ')');
  std::size_t written = 0;
  const std::function<void(std::string_view)> count = [&written](std::string_view chunk) {
    written += chunk.size();
  };
  const std::size_t before = sl::testing::heapInUse();
  for (int i = 0; i < 100; ++i) translate(text, count);
  EXPECT_EQ(sl::testing::heapInUse(), before);
  // "(LST [" and "])" for each level, and the empty line.
  EXPECT_EQ(written, 100u * (200000 * 8 + 2));
}

// What the caller's writer throws reaches the caller unchanged, and nothing
// is written after it.
TEST(Translate, WhatTheWriterThrowsPassesThrough) {
  struct WriterFailed {};
  std::size_t calls = 0;
  const std::string text = "(" + std::string(100000, 'a') + " " + std::string(100000, 'b') + ")";
  EXPECT_THROW(translate(text,
                         [&](std::string_view) {
                           ++calls;
                           throw WriterFailed{};
                         }),
               WriterFailed);
  EXPECT_EQ(calls, 1u);
}

TEST(Translate, FatalErrorKeepsEveryByteOfItsMessage) {
  try {
    translate(std::string("a \0b", 4));
    FAIL() << "no error";
  } catch (const FatalError& e) {
    EXPECT_EQ(e.message(), std::string("Invalid Small Lisp Expression \0b", 32));
    EXPECT_STREQ(e.what(), "Invalid Small Lisp Expression ");
  }
}

// A text that is part of a larger buffer ends where its view ends: what
// follows in memory, here the rest of an arrow, is never looked at.
TEST(Translate, ReadsNothingPastTheTextsEnd) {
  const std::string buffer = "[a -->";
  for (std::size_t length : {std::size_t{4}, std::size_t{5}}) {
    const std::string_view text(buffer.data(), length);
    try {
      translate(text);
      FAIL() << text;
    } catch (const FatalError& e) {
      EXPECT_EQ(e.message(), "Invalid Expression: a" + std::string(length - 3, '-'));
    }
  }
}

}  // namespace
}  // namespace sltranslate
