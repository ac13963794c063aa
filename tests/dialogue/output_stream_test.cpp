#include "dialogue/output_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/fatal_error.h"
#include "support/memory_streams.h"

namespace sl {
namespace {

// Records every write the stream makes, so its buffering shows.
class WriteLog : public ByteSink {
 public:
  void write(const char* data, std::size_t size) override { writes.emplace_back(data, size); }
  std::vector<std::string> writes;
};

std::vector<std::size_t> sizesOf(const std::vector<std::string>& writes) {
  std::vector<std::size_t> sizes;
  for (const std::string& w : writes) sizes.push_back(w.size());
  return sizes;
}

TEST(OutputStream, BlocksOf512) {
  WriteLog log;
  OutputStream out(log, OutputStream::Buffering::kBlock);
  out.append(std::string(300, 'a'));
  out.append("line\n");
  EXPECT_TRUE(log.writes.empty()) << "a line feed does not flush a block buffer";
  out.append(std::string(300, 'b'));
  EXPECT_EQ(sizesOf(log.writes), std::vector<std::size_t>{512});
  // A large write completes the block, sends the whole blocks that follow at
  // once and keeps the tail.
  out.append(std::string(2000, 'c'));
  EXPECT_EQ(sizesOf(log.writes), (std::vector<std::size_t>{512, 512, 1536}));
  out.flush();
  EXPECT_EQ(sizesOf(log.writes), (std::vector<std::size_t>{512, 512, 1536, 45}));
  std::string all;
  for (const std::string& w : log.writes) all += w;
  EXPECT_EQ(all, std::string(300, 'a') + "line\n" + std::string(300, 'b') + std::string(2000, 'c'));
}

TEST(OutputStream, LinesOnATerminal) {
  WriteLog log;
  OutputStream out(log, OutputStream::Buffering::kLine);
  out.append("prompt");
  EXPECT_TRUE(log.writes.empty());
  out.append("!\n");
  EXPECT_EQ(log.writes, std::vector<std::string>{"prompt!\n"});
}

TEST(OutputStream, NothingIsWrittenAfterAFailure) {
  MemorySink sink(/*failAt=*/2);
  OutputStream out(sink, OutputStream::Buffering::kBlock);
  out.append(std::string(512, 'a'));
  EXPECT_THROW(out.append(std::string(600, 'b')), FatalError);
  out.append("more");
  out.flush();
  EXPECT_EQ(sink.writesAfterFailure(), 0u);
  EXPECT_EQ(sink.text(), std::string(512, 'a'));
}

}  // namespace
}  // namespace sl
