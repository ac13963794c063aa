// Micro-benchmarks of the translation stages on in-memory text. Each stage
// includes the ones before it (the translator tokenizes, the formatter is
// also measured on ready pieces), so a stage's own cost is the difference.
#include <benchmark/benchmark.h>

#include "stage_benchmarks.h"

int main(int argc, char** argv) {
  sl::bench::registerTokenizerBenchmarks();
  sl::bench::registerTranslatorBenchmarks();
  sl::bench::registerFormatterBenchmarks();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
