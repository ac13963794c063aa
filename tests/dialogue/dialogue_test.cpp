// Tests of the console dialogue in memory.

#include "dialogue/dialogue.h"

#include <gtest/gtest.h>

#include "dialogue/dialogue_cases.h"
#include "support/memory_streams.h"
#include "support/popped_closer.h"
#include "support/same_text.h"

namespace sl::testing {
namespace {

// Every dialogue runs in-process on bytes, with input arriving one byte at a
// time and all at once, and with both kinds of output buffering: none of
// these may change a byte of the result.
TEST(Dialogue, Cases) {
  for (const DialogueCase& c : dialogueCases()) {
    for (std::size_t chunk : {std::size_t{1}, std::size_t{0}}) {
      for (bool terminal : {false, true}) {
        MemorySource input(c.input, chunk);
        MemorySink output;
        MemorySink errors;
        const int status = runDialogue(input, output, errors, {.output = terminal});
        EXPECT_TRUE(sameText(output.text(), c.output)) << c.name;
        EXPECT_EQ(errors.text(), c.errors) << c.name;
        EXPECT_EQ(status, c.status) << c.name;
        if (!terminal) {
          // Whole blocks of 512 bytes, until what is left at the end.
          const std::vector<std::size_t>& sizes = output.writeSizes();
          for (std::size_t i = 0; i + 1 < sizes.size(); ++i) {
            EXPECT_EQ(sizes[i] % 512, 0u) << c.name << ", write " << i;
          }
        }
      }
    }
  }
}

// Without a terminal, output goes out in blocks of 512 bytes, and what is
// still held goes out before a report.
TEST(Dialogue, BlockBufferedOutputIsFlushedBeforeTheReport) {
  std::string input;
  for (int i = 0; i < 20; ++i) input += "x\n\n\n";
  input += "(\n\n";
  MemorySource source(input);
  MemorySink output;
  MemorySink errors;
  ASSERT_EQ(runDialogue(source, output, errors, {}), 1);
  EXPECT_EQ(output.text().size(), 21 * kP.size() + 20 * 4);
  EXPECT_EQ(output.writes(), output.text().size() / 512 + 1);
  EXPECT_EQ(errors.text(), "\nFail: Invalid Expression: \n");
}

// Nothing of a failing expression is written, even where its translation
// runs past the first 64 KB chunk and only the check of the whole text can
// tell that it fails: a list left open behind a closer just popped.
TEST(Dialogue, ALongFailingExpressionWritesNothing) {
  for (std::size_t gap = 0; gap < 16; ++gap) {
    const std::string text = listLeftOpenPastAPoppedCloser(gap) + "\n\n";
    MemorySource input(text);
    MemorySink output;
    MemorySink errors;
    EXPECT_EQ(runDialogue(input, output, errors, {}), 1) << gap;
    EXPECT_EQ(output.text(), kP) << gap;
    std::string elements;
    for (int i = 0; i < 20000; ++i) elements += ",x1";
    EXPECT_TRUE(sameText(errors.text(), "\nFail: Invalid Expression: " + elements + ",(LST[" +
                                            "(LST[(LST[(LST[(LST[(LST[(LST[(LST[(LST[(LST[(LST[" +
                                            "(LST[(LST[(LST[(LST[(LST[if,]" +
                                            "])])])])])])])])])])])])])])])])\n"))
        << gap;
  }
}

// The flush before a report fails too: the report still goes out, and it is
// the report of the expression's error.
TEST(Dialogue, ReportFollowsAFailedFlush) {
  MemorySource input("(a !b)\n\n");
  MemorySink output(/*failAt=*/1);
  MemorySink errors;
  EXPECT_EQ(runDialogue(input, output, errors, {}), 1);
  EXPECT_EQ(errors.text(), "\nFail: Invalid Small Lisp Expression !b)\n");
}

TEST(Dialogue, FailedFinalFlushIsAFailure) {
  MemorySource input("\n\n");
  MemorySink output(/*failAt=*/1);
  MemorySink errors;
  EXPECT_EQ(runDialogue(input, output, errors, {}), 1);
  EXPECT_EQ(errors.text(), "\nFail: write error: injected\noperation: write\nstream: memory\n\n");
}

}  // namespace
}  // namespace sl::testing
