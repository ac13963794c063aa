#pragma once

// The micro-benchmarks' registrations, one function for each file of them.

namespace sl::bench {

// Each registers its benchmarks for every input shape: the translation
// loop's grammar alone (grammar_bench.cpp), and the loop with its layout
// through the library's entry points (entry_points_bench.cpp).
void registerGrammarBenchmarks();
void registerEntryPointBenchmarks();

}  // namespace sl::bench
