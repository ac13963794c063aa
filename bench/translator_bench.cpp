#include "bench_inputs.h"
#include "stage_benchmarks.h"
#include "translator/check_expression.h"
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

// The check pass, which runs before a translation longer than 64 KB goes out.
void checkOnly(benchmark::State& state, const std::string& text) {
  for (auto _ : state) checkExpression(tokenize(text));
  setBytesProcessed(state, text);
}

}  // namespace

void registerTranslatorBenchmarks() {
  registerForEveryShape("translate_counting", translateToCounter, kTextSize);
  registerForEveryShape("check", checkOnly, kTextSize);
}

}  // namespace sl::bench
