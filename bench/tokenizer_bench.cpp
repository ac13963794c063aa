#include "bench_inputs.h"
#include "stage_benchmarks.h"
#include "support/token_cursor.h"

namespace sl::bench {
namespace {

// Walks the whole token sequence one token at a time, as the translation does.
void tokenizeAll(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    std::size_t tokens = 0;
    for (TokenCursor t = tokenize(text); !t.atEndOrRaise(); t = t.tail()) ++tokens;
    benchmark::DoNotOptimize(tokens);
  }
  setBytesProcessed(state, text);
}

}  // namespace

void registerTokenizerBenchmarks() {
  registerForEveryShape("tokenize", tokenizeAll, kTextSize);
}

}  // namespace sl::bench
