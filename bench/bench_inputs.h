#pragma once

// The input texts the micro-benchmarks share, and how they register a benchmark for each.

#include <cstddef>
#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

namespace sl::bench {

// The expression shapes of the whole-process benchmark, as one expression
// text of about `size` bytes held in memory (the deep nesting has size / 2
// levels).
enum class Shape {
  kFlatList,
  kStringLiteral,
  kIdentifier,
  kDeepNesting,
  kSmall,
  kConditional,
  kCall
};

std::string inputText(Shape shape, std::size_t size);

// The size of the benchmarks' texts: large enough that per-text costs vanish,
// small enough to stay in the cache hierarchy's outer levels.
inline constexpr std::size_t kTextSize = 1 << 20;

// Reports the text's bytes once per iteration, for a throughput figure.
inline void setBytesProcessed(benchmark::State& state, const std::string& text) {
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

// Registers `run` once for every shape at `size` bytes, named "<name>/<shape>".
void registerForEveryShape(const char* name, void (*run)(benchmark::State&, const std::string&),
                           std::size_t size);

}  // namespace sl::bench
