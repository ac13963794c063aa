// Micro-benchmarks of the translation on in-memory text: its grammar alone,
// with a sink that only counts, and with the check pass, and the whole
// translation through the library's entry points; the cost of the layout
// is the difference.
#include <benchmark/benchmark.h>

#include "loop_benchmarks.h"

int main(int argc, char** argv) {
  sl::bench::registerGrammarBenchmarks();
  sl::bench::registerEntryPointBenchmarks();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
