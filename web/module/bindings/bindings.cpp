// The JavaScript module's calls into the translator.

#include "bindings.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/fatal_error.h"
#include "dialogue/byte_streams.h"
#include "dialogue/dialogue.h"
#include "dialogue/input_reader.h"
#include "output/translate_in_chunks.h"
#include "sltranslate/translate.h"

namespace sl::web {
namespace {

constexpr std::string_view kOutOfMemory = "out of memory";

// Kinds of the records' entries (bindings.h).
enum Kind : std::size_t { kTranslated = 0, kFailed = 1 };
enum SessionEntry : std::size_t { kExpression = 0, kEnd = 1, kEndOfInput = 2, kFailure = 3 };

// Standard input on a pipe that holds `bytes` and then ends.
class InputBytes : public ByteSource {
 public:
  explicit InputBytes(std::string_view bytes) : rest_(bytes) {}
  std::size_t read(char* buffer, std::size_t capacity) override {
    const std::size_t n = std::min(capacity, rest_.size());
    if (n != 0) std::memcpy(buffer, rest_.data(), n);
    rest_.remove_prefix(n);
    return n;
  }

 private:
  std::string_view rest_;
};

// An output stream gathered in memory.
class GatheredBytes : public ByteSink {
 public:
  explicit GatheredBytes(std::string& bytes) : bytes_(bytes) {}
  void write(const char* data, std::size_t size) override { bytes_.append(data, size); }

 private:
  std::string& bytes_;
};

// A new record filled by `fill`. When memory runs out on the way, what
// `fill` left is handed to `reportRunningOut`, which writes the report in
// its place; null when even that does not fit.
template <typename Fill, typename Report>
Record* recordOf(Fill fill, Report reportRunningOut) {
  std::unique_ptr<Record> record(new (std::nothrow) Record);
  if (!record) return nullptr;
  try {
    fill(record->bytes);
    return record.release();
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
    // A string longer than memory could ever hold: as good as running out.
  }
  try {
    reportRunningOut(record->bytes);
    return record.release();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

// Writes the report of running out after the first `kept` bytes of a
// record, or alone when memory cannot hold both.
template <typename Write>
void reportAfter(std::string& bytes, std::size_t kept, Write write) {
  try {
    bytes.resize(kept);
    write(bytes);
    return;
  } catch (const std::bad_alloc&) {
  }
  std::string().swap(bytes);
  write(bytes);
}

}  // namespace
}  // namespace sl::web

using sl::web::Record;
using sl::web::RecordWriter;

extern "C" {

Record* slt_translate(const char* text, std::size_t size) {
  using namespace sl::web;
  const std::string_view t(text, size);
  return recordOf(
      [t](std::string& bytes) {
        RecordWriter writer(bytes);
        try {
          writer.number(kTranslated);
          const std::size_t opened = writer.openText();
          sltranslate::translate(t, [&writer](std::string_view chunk) { writer.append(chunk); });
          writer.closeText(opened);
        } catch (const sl::FatalError& error) {
          bytes.clear();
          writer.number(kFailed);
          writer.number(sltranslate::failureOffset(t).value_or(t.size()));
          writer.text(error.message());
        }
      },
      [t](std::string& bytes) {
        reportAfter(bytes, 0, [t](std::string& none) {
          RecordWriter writer(none);
          writer.number(kFailed);
          writer.number(t.size());
          writer.text(kOutOfMemory);
        });
      });
}

Record* slt_translate_session(const char* input, std::size_t size) {
  using namespace sl::web;
  const std::string_view in(input, size);
  // Where the record's last whole entry ends, and where running out of
  // memory is found: at the end of the expression being translated, or of
  // the input while it is being read.
  std::size_t whole = 0;
  std::size_t runningOutAt = size;
  return recordOf(
      [&](std::string& bytes) {
        RecordWriter writer(bytes);
        InputBytes source(in);
        sl::InputReader reader(source);
        // Each expression ends with its empty line: the next one starts
        // right after it, and the reader keeps every byte of the text in
        // its place.
        for (std::size_t start = 0;; whole = bytes.size()) {
          std::string_view text;
          try {
            text = reader.readExpression();
          } catch (const sl::FatalError& error) {
            writer.number(kEndOfInput);
            writer.number(size);
            writer.text(error.message());
            return;
          }
          if (text.empty()) return writer.number(kEnd);
          runningOutAt = start + text.size();
          try {
            writer.number(kExpression);
            writer.number(start);
            writer.number(start + text.size());
            const std::size_t opened = writer.openText();
            sl::translatePaddedInChunks(
                text, [&writer](std::string_view chunk) { writer.append(chunk); });
            writer.closeText(opened);
          } catch (const sl::FatalError& error) {
            bytes.resize(whole);
            writer.number(kFailure);
            writer.number(start + sltranslate::failureOffset(text).value_or(text.size()));
            writer.text(error.message());
            return;
          }
          start += text.size() + 2;
          runningOutAt = size;
        }
      },
      [&](std::string& bytes) {
        // The expressions translated so far stay, if the report fits beside
        // them.
        reportAfter(bytes, whole, [runningOutAt](std::string& kept) {
          RecordWriter writer(kept);
          writer.number(kFailure);
          writer.number(runningOutAt);
          writer.text(kOutOfMemory);
        });
      });
}

Record* slt_run_console(const char* input, std::size_t size) {
  using namespace sl::web;
  const std::string_view in(input, size);
  // Standard output goes straight into the record, after its length.
  constexpr std::size_t kStillOpen = std::string::npos;
  std::size_t outputOpened = 0;
  std::size_t outputEnd = kStillOpen;
  return recordOf(
      [&](std::string& bytes) {
        RecordWriter writer(bytes);
        outputOpened = writer.openText();
        InputBytes source(in);
        GatheredBytes output(bytes);
        std::string errorBytes;
        GatheredBytes errors(errorBytes);
        const int status = sl::runDialogue(source, output, errors, sl::Terminals{});
        writer.closeText(outputOpened);
        outputEnd = bytes.size();
        writer.text(errorBytes);
        writer.number(static_cast<std::size_t>(status));
      },
      [&](std::string& bytes) {
        // Only gathering the output can run out of memory here: the program
        // reports its own running out itself. What was gathered stays, if
        // the report fits beside it.
        if (outputEnd == kStillOpen && !bytes.empty()) {
          RecordWriter(bytes).closeText(outputOpened);
          outputEnd = bytes.size();
        }
        reportAfter(bytes, outputEnd == kStillOpen ? 0 : outputEnd, [](std::string& kept) {
          RecordWriter writer(kept);
          if (kept.empty()) writer.text({});
          writer.text("\nFail: out of memory\n");
          writer.number(1);
        });
      });
}

const char* slt_record_data(const Record* record) {
  return record->bytes.data();
}

std::size_t slt_record_size(const Record* record) {
  return record->bytes.size();
}

void slt_release(Record* record) {
  delete record;
}

}  // extern "C"
