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
//   web_native_tool text-cases       the translation cases of the C++ tests as
//                                    whole texts: their number, then for each
//                                    its table's name, its text, and what the
//                                    table expects: 0 and the translation, 1
//                                    and the failure's message, or 2 and
//                                    nothing (the table holds pieces)

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "bindings.h"
#include "dialogue/dialogue_cases.h"
#include "output/translate_cases.h"
#include "translator/translation_cases.h"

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

int textCases() {
  enum Expected : std::size_t { kTranslation = 0, kFailure = 1, kPiecesOnly = 2 };
  std::string bytes;
  RecordWriter writer(bytes);
  std::size_t count = 0;
  std::string rows;
  RecordWriter row(rows);
  for (const sl::testing::WholeTextCase& c : sl::testing::wholeTextCases()) {
    row.text("whole texts");
    row.text(c.text);
    const bool failed = c.output.starts_with('!');
    row.number(failed ? kFailure : kTranslation);
    row.text(failed ? std::string_view(c.output).substr(1) : c.output);
    ++count;
  }
  // The bracketed sequences' texts follow their opening token.
  const struct {
    const char* name;
    std::string_view opening;
    std::vector<sl::testing::TranslationCase> cases;
  } tables[] = {
      {"expression forms", "", sl::testing::expressionFormCases()},
      {"look-ahead", "", sl::testing::lookAheadCases()},
      {"innermost open bracket", "", sl::testing::innermostOpenBracketCases()},
      {"clauses", "[", sl::testing::clausesCases()},
      {"list elements", "(", sl::testing::listElementsCases()},
      {"arguments", "f[", sl::testing::argumentsCases()},
  };
  for (const auto& table : tables) {
    for (const sl::testing::TranslationCase& c : table.cases) {
      row.text(table.name);
      row.text(std::string(table.opening) + c.text);
      const std::vector<std::string>& pieces = c.expected.pieces;
      if (pieces.size() == 1 && pieces[0].starts_with('!')) {
        row.number(kFailure);
        row.text(std::string_view(pieces[0]).substr(1));
      } else {
        row.number(kPiecesOnly);
        row.text({});
      }
      ++count;
    }
  }
  writer.number(count);
  writeOut(bytes);
  writeOut(rows);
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
  if (argc == 2 && std::string_view(argv[1]) == "text-cases") return textCases();
  if (argc == 1) return serveRequests();
  std::cerr << "usage: web_native_tool [dialogue-cases | text-cases]\n";
  return 2;
}
