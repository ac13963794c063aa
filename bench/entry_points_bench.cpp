// The library's entry points measured: the loop with its layout, into a string
// and in chunks.

#include "bench_inputs.h"
#include "loop_benchmarks.h"
#include "output/translate_in_chunks.h"
#include "sltranslate/translate.h"

namespace sl::bench {
namespace {

// The whole translation in one pass, into a string.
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

void registerEntryPointBenchmarks() {
  registerForEveryShape("translate_text", translateWholeText, kTextSize);
  registerForEveryShape("translate_in_chunks", translateStreaming, kTextSize);
}

}  // namespace sl::bench
