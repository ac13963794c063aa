#include "bench_inputs.h"
#include "output/translate_text.h"
#include "sltranslate/translate.h"
#include "stage_benchmarks.h"
#include "support/piece_lists.h"
#include "translator/check_expression.h"

namespace sl::bench {
namespace {

// Formats ready pieces: the formatter alone.
void formatReadyPieces(benchmark::State& state, const std::string& text) {
  PieceList pieces = translateExpression(tokenize(text)).pieces;
  pieces.push_back(kClosingPiece);
  for (auto _ : state) benchmark::DoNotOptimize(formatPieces(pieces));
  setBytesProcessed(state, text);
}

// The whole core in one pass, into a string.
void translateWholeText(benchmark::State& state, const std::string& text) {
  for (auto _ : state) benchmark::DoNotOptimize(sltranslate::translate(text));
  setBytesProcessed(state, text);
}

// Counts the bytes appended, standing in for the dialogue's output buffer.
struct ByteCounter {
  std::size_t bytes = 0;
  void append(std::string_view data) { bytes += data.size(); }
};

// The check pass and the streaming pass, as a translation too long to be
// held runs them.
void translateStreaming(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    const TokenList tokens = tokenize(text);
    checkExpression(tokens);
    benchmark::DoNotOptimize(translateTextInto(tokens, ByteCounter{}).bytes);
  }
  setBytesProcessed(state, text);
}

}  // namespace

void registerFormatterBenchmarks() {
  registerForEveryShape("format_pieces", formatReadyPieces, kTextSize);
  registerForEveryShape("translate_text", translateWholeText, kTextSize);
  registerForEveryShape("translate_text_into", translateStreaming, kTextSize);
}

}  // namespace sl::bench
