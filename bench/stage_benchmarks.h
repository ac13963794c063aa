#pragma once

namespace sl::bench {

// Each registers one stage's benchmarks for every input shape.
void registerTokenizerBenchmarks();
void registerTranslatorBenchmarks();
void registerFormatterBenchmarks();

}  // namespace sl::bench
