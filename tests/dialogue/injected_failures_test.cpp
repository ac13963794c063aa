// Tests of a failure injected at every read and every write.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "dialogue/dialogue.h"
#include "dialogue/dialogue_cases.h"
#include "dialogue/output_stream.h"
#include "support/memory_streams.h"

namespace sl {
namespace {

const std::string kWriteFailure =
    "\nFail: write error: injected\noperation: write\nstream: memory\n\n";
const std::string kReadFailure =
    "\nFail: read error: injected\noperation: read one character\nstream: memory\n\n";

struct Outcome {
  int status;
  std::string out;
  std::string err;
  std::size_t reads;
  std::size_t writes;
  std::size_t writesAfterFailure;
};

// The dialogue on `input`, with the n-th read or output write failing when
// `failReadAt` or `failWriteAt` is not 0.
Outcome runSession(std::string_view input, bool terminal, std::size_t chunk, std::size_t failReadAt,
                   std::size_t failWriteAt, std::size_t failErrorAt = 0) {
  MemorySource source(input, chunk, failReadAt);
  MemorySink output(failWriteAt);
  MemorySink errors(failErrorAt);
  const int status = runDialogue(source, output, errors, {.output = terminal});
  return {status,         output.text(),   errors.text(),
          source.reads(), output.writes(), output.writesAfterFailure()};
}

// Sessions whose output takes many 512-byte blocks: many short translations,
// and one translation longer than many blocks, whose whole blocks go out in
// a few large writes.
struct Session {
  const char* name;
  std::string input;
};

std::string manyExpressions() {
  static constexpr std::string_view kForms[] = {"f[x; 2]", "[a --> b;\nc --> d]",
                                                "(a (b 1) \"s t\")", "x", "g[h[y]; 007]"};
  std::string input;
  for (int i = 0; i < 200; ++i) input.append(kForms[i % 5]).append("\n\n");
  return input + "\n\n";
}

std::string oneLongExpression() {
  std::string input = "f[";
  for (int i = 0; i < 6000; ++i) input.append("x; ");
  return input + "y]\n\n\n\n";
}

class InjectedFailures : public ::testing::TestWithParam<bool> {
 protected:
  bool terminal() const { return GetParam(); }
  const Session sessions_[2] = {{"many expressions", manyExpressions()},
                                {"one long expression", oneLongExpression()}};
};

// A failed write stops the output there for good: every write before it is
// kept, none follows, and the failure is reported once. One past the last
// write the run is the same as without a failure, which shows that every
// write of the run was tried.
TEST_P(InjectedFailures, EveryOutputWrite) {
  for (const Session& session : sessions_) {
    SCOPED_TRACE(session.name);
    const Outcome full = runSession(session.input, terminal(), 0, 0, 0);
    ASSERT_EQ(full.status, 0);
    ASSERT_GT(full.out.size(), 20 * OutputStream::kBlockSize);
    for (std::size_t n = 1; n <= full.writes + 1; ++n) {
      SCOPED_TRACE("failing write " + std::to_string(n));
      const Outcome failed = runSession(session.input, terminal(), 0, 0, n);
      if (n > full.writes) {
        EXPECT_EQ(failed.status, 0);
        EXPECT_EQ(failed.out, full.out);
        EXPECT_EQ(failed.err, "");
        continue;
      }
      EXPECT_EQ(failed.status, 1);
      EXPECT_EQ(failed.err, kWriteFailure);
      EXPECT_EQ(failed.writes, n);
      EXPECT_EQ(failed.writesAfterFailure, 0U);
      EXPECT_TRUE(full.out.starts_with(failed.out));
      if (n > 1) {
        EXPECT_FALSE(failed.out.empty());
      }
    }
  }
}

// A failed read ends the dialogue while an expression is being read: what
// came before it is all written, up to that expression's prompt.
TEST_P(InjectedFailures, EveryRead) {
  constexpr std::size_t kChunk = 7;
  for (const Session& session : sessions_) {
    SCOPED_TRACE(session.name);
    const Outcome full = runSession(session.input, terminal(), kChunk, 0, 0);
    ASSERT_EQ(full.status, 0);
    ASSERT_GT(full.reads, 100U);
    for (std::size_t n = 1; n <= full.reads + 1; ++n) {
      SCOPED_TRACE("failing read " + std::to_string(n));
      const Outcome failed = runSession(session.input, terminal(), kChunk, n, 0);
      if (n > full.reads) {
        EXPECT_EQ(failed.status, 0);
        EXPECT_EQ(failed.out, full.out);
        EXPECT_EQ(failed.err, "");
        continue;
      }
      EXPECT_EQ(failed.status, 1);
      EXPECT_EQ(failed.err, kReadFailure);
      EXPECT_EQ(failed.reads, n);
      EXPECT_TRUE(full.out.starts_with(failed.out));
      EXPECT_TRUE(failed.out.ends_with(testing::kP));
    }
  }
}

// With the error stream broken too, nothing is left to report to: the exit
// status alone tells, and the output still stops at the failed write.
TEST_P(InjectedFailures, BrokenErrorStream) {
  const std::string input = manyExpressions();
  const Outcome full = runSession(input, terminal(), 0, 0, 0);
  const Outcome failed = runSession(input, terminal(), 0, 0, full.writes / 2, 1);
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.err, "");
  EXPECT_EQ(failed.writesAfterFailure, 0U);
  EXPECT_TRUE(full.out.starts_with(failed.out));
}

INSTANTIATE_TEST_SUITE_P(Buffering, InjectedFailures, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& param) {
                           return param.param ? "Terminal" : "Block";
                         });

}  // namespace
}  // namespace sl
