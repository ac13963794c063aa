#include "bench_inputs.h"
#include "output/translate_in_chunks.h"
#include "output/translate_text.h"
#include "sltranslate/translate.h"
#include "stage_benchmarks.h"
#include "support/piece_lists.h"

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

// The road of pieces, the translation's definition, laid out as it comes.
void translateByPieces(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(translateTextInto(tokenize(text), ByteCounter{}).bytes);
  }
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
  registerForEveryShape("translate_by_pieces", translateByPieces, kTextSize);
  registerForEveryShape("translate_in_chunks", translateStreaming, kTextSize);
}

}  // namespace sl::bench
