#include "bench_inputs.h"
#include "stage_benchmarks.h"
#include "translator/translate_expression.h"

namespace sl::bench {
namespace {

// Counts the calls, so that the engine's work is measured without any
// formatting or storage behind it.
struct CountingSink {
  std::size_t count = 0;
  void piece(std::string_view) { ++count; }
  void pieces(FixedPieces) { ++count; }
};

void translateToCounter(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    CountingSink sink;
    translateExpressionInto(tokenize(text), sink);
    benchmark::DoNotOptimize(sink.count);
  }
  setBytesProcessed(state, text);
}

// The same with the null sink of the check pass.
void translateToNull(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    NullSink sink;
    benchmark::DoNotOptimize(translateExpressionInto(tokenize(text), sink));
  }
  setBytesProcessed(state, text);
}

}  // namespace

void registerTranslatorBenchmarks() {
  registerForEveryShape("translate_counting", translateToCounter, kTextSize);
  registerForEveryShape("translate_null", translateToNull, kTextSize);
}

}  // namespace sl::bench
