// Tests of the dialogue's output buffer.

#include "dialogue/output_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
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
  // What fills the block exactly sends it at once.
  out.append(std::string(467, 'd'));
  EXPECT_EQ(sizesOf(log.writes), (std::vector<std::size_t>{512, 512, 1536, 512}));
  out.append("end");
  out.flush();
  EXPECT_EQ(sizesOf(log.writes), (std::vector<std::size_t>{512, 512, 1536, 512, 3}));
  std::string all;
  for (const std::string& w : log.writes) all += w;
  EXPECT_EQ(all, std::string(300, 'a') + "line\n" + std::string(300, 'b') + std::string(2000, 'c') +
                     std::string(467, 'd') + "end");
}

TEST(OutputStream, LinesOnATerminal) {
  WriteLog log;
  OutputStream out(log, OutputStream::Buffering::kLine);
  out.append("prompt");
  EXPECT_TRUE(log.writes.empty());
  out.append("!\n");
  EXPECT_EQ(log.writes, std::vector<std::string>{"prompt!\n"});
}

// Bytes written in place and taken in go out in the very writes that
// appending them would make, and as soon, whatever the block already holds
// and however many blocks they fill, and so does the text appended after
// them: a block they fill exactly goes out as they are taken in.
TEST(OutputStream, BytesWrittenInPlaceGoOutAsAppended) {
  const std::string next(86, 'p');
  for (const auto buffering : {OutputStream::Buffering::kBlock, OutputStream::Buffering::kLine}) {
    for (const std::size_t held : {0u, 1u, 100u, 425u, 426u, 511u}) {
      for (const std::size_t size :
           {0u, 1u, 86u, 400u, 511u, 512u, 513u, 1023u, 1024u, 1600u, 5000u}) {
        std::string data;
        // Lines of 50 bytes, so that line buffering has line feeds to see.
        for (std::size_t i = 0; i < size; ++i) {
          data += i % 50 == 49 ? '\n' : static_cast<char>('a' + i % 7);
        }
        SCOPED_TRACE(testing::Message() << "held " << held << ", size " << size);
        WriteLog appended;
        OutputStream byAppending(appended, buffering);
        byAppending.append(std::string(held, 'h'));
        byAppending.append(data);
        const std::vector<std::string> afterData = appended.writes;
        byAppending.append(next);
        const std::vector<std::string> afterNext = appended.writes;
        byAppending.flush();

        for (const bool withNext : {false, true}) {
          WriteLog inPlace;
          OutputStream byTakingIn(inPlace, buffering);
          byTakingIn.append(std::string(held, 'h'));
          const std::span<char> room = byTakingIn.roomInPlace();
          ASSERT_GE(room.size(), data.size());
          std::copy(data.begin(), data.end(), room.begin());
          if (withNext) {
            byTakingIn.appendWrittenInPlaceThen(data.size(), next);
          } else {
            byTakingIn.appendWrittenInPlace(data.size());
            EXPECT_EQ(inPlace.writes, afterData);
            byTakingIn.append(next);
          }
          EXPECT_EQ(inPlace.writes, afterNext);
          byTakingIn.flush();
          EXPECT_EQ(inPlace.writes, appended.writes);
        }
      }
    }
  }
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
