// The bindings of the WebAssembly module compiled natively, for the module's
// tests: they compare what the module gives with what this gives, record
// for record, offsets included.
//
//   web_native_tool                  requests on standard input, each an
//                                    operation byte ('t' translate, 's'
//                                    session, 'c' console), a 32-bit
//                                    little-endian length and the bytes; for
//                                    each, the record's length and the record
//                                    on standard output (length 0: no record)
//   web_native_tool dialogue-cases   the dialogue cases of the C++ tests: their
//                                    number, then for each its name, input,
//                                    standard output, standard error (byte
//                                    strings) and exit status

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "bindings.h"
#include "dialogue/dialogue_cases.h"

namespace {

using sl::web::Record;
using sl::web::RecordWriter;

void writeOut(std::string_view bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

int dialogueCases() {
  const std::vector<sl::testing::DialogueCase> cases = sl::testing::dialogueCases();
  std::string bytes;
  RecordWriter writer(bytes);
  writer.number(cases.size());
  for (const sl::testing::DialogueCase& c : cases) {
    writer.text(c.name);
    writer.text(c.input);
    writer.text(c.output);
    writer.text(c.errors);
    writer.number(static_cast<std::size_t>(c.status));
  }
  writeOut(bytes);
  return 0;
}

int serveRequests() {
  std::string input;
  char block[64 * 1024];
  for (std::size_t got; (got = std::fread(block, 1, sizeof block, stdin)) != 0;) {
    input.append(block, got);
  }
  std::string_view rest = input;
  while (rest.size() >= 5) {
    const char operation = rest[0];
    std::uint32_t size = 0;
    for (std::size_t i = 0; i < 4; ++i)
      size |= std::uint32_t{static_cast<unsigned char>(rest[1 + i])} << (8 * i);
    rest.remove_prefix(5);
    if (size > rest.size()) break;
    const std::string_view bytes = rest.substr(0, size);
    rest.remove_prefix(size);
    Record* record = operation == 't'   ? slt_translate(bytes.data(), bytes.size())
                     : operation == 's' ? slt_translate_session(bytes.data(), bytes.size())
                     : operation == 'c' ? slt_run_console(bytes.data(), bytes.size())
                                        : nullptr;
    std::string length;
    RecordWriter(length).number(record == nullptr ? 0 : slt_record_size(record));
    writeOut(length);
    if (record != nullptr) writeOut({slt_record_data(record), slt_record_size(record)});
    slt_release(record);
  }
  if (!rest.empty()) {
    std::cerr << "web_native_tool: a request is cut short\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "dialogue-cases") return dialogueCases();
  if (argc == 1) return serveRequests();
  std::cerr << "usage: web_native_tool [dialogue-cases]\n";
  return 2;
}
