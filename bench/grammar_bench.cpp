// The translation loop's grammar measured alone, with a sink that only
// counts, and the check pass.

#include "bench_inputs.h"
#include "common/growable_bytes.h"
#include "loop_benchmarks.h"
#include "translator/check_expression.h"
#include "translator/translation.h"
#include "translator/unclosed_bracket.h"

namespace sl::bench {
namespace {

// Counts what the translation finds, so that its grammar's work is measured
// without any layout or storage behind it.
struct CountingSink : IgnoringSink {
  std::size_t count = 0;
  void name(const char*, const char*, bool) { ++count; }
  void token(const char*, const char*, bool) { ++count; }
  void fixed(FixedPieces) { ++count; }
  [[noreturn]] void lexicalFailure(const char* at, const char* textEnd) {
    raiseLexicalFailure(at, textEnd);
  }
  [[noreturn]] void unclosed(std::string_view text, std::size_t depth) {
    raiseUnclosedBracket(text, depth);
  }
};

void translateToCounter(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    GrowableBytes outer;
    benchmark::DoNotOptimize(translateExpression<false>(text, CountingSink{}, outer).sink.count);
  }
  setBytesProcessed(state, text);
}

// The check pass, which runs before a translation longer than 64 KB goes out.
void checkOnly(benchmark::State& state, const std::string& text) {
  for (auto _ : state) checkExpression(text);
  setBytesProcessed(state, text);
}

}  // namespace

void registerGrammarBenchmarks() {
  registerForEveryShape("translate_counting", translateToCounter, kTextSize);
  registerForEveryShape("check", checkOnly, kTextSize);
}

}  // namespace sl::bench
