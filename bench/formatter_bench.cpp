#include "bench_inputs.h"
#include "output/translate_in_chunks.h"
#include "sltranslate/translate.h"
#include "stage_benchmarks.h"
#include "support/piece_lists.h"
#include "translator/fixed_pieces.h"

namespace sl::bench {
namespace {

// Formats ready pieces: the formatter alone.
void formatReadyPieces(benchmark::State& state, const std::string& text) {
  PieceList pieces = piecesOfExpression(text).pieces;
  pieces.push_back(kClosingPiece);
  for (auto _ : state) benchmark::DoNotOptimize(formatPieces(pieces));
  setBytesProcessed(state, text);
}

// The whole core in one pass, into a string.
void translateWholeText(benchmark::State& state, const std::string& text) {
  for (auto _ : state) benchmark::DoNotOptimize(sltranslate::translate(text));
  setBytesProcessed(state, text);
}

// The streaming translation as the program runs it: the one loop into 64 KB
// chunks, and the check pass before the first chunk of a translation too
// long to be held.
void translateStreaming(benchmark::State& state, const std::string& text) {
  std::size_t bytes = 0;
  const auto count = [&bytes](std::string_view chunk) { bytes += chunk.size(); };
  for (auto _ : state) {
    translateInChunks(text, count);
    benchmark::DoNotOptimize(bytes);
  }
  setBytesProcessed(state, text);
}

}  // namespace

void registerFormatterBenchmarks() {
  registerForEveryShape("format_pieces", formatReadyPieces, kTextSize);
  registerForEveryShape("translate_text", translateWholeText, kTextSize);
  registerForEveryShape("translate_in_chunks", translateStreaming, kTextSize);
}

}  // namespace sl::bench
