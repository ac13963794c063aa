// The benchmarks' input texts, one of each shape, made once.

#include "bench_inputs.h"

#include <string_view>

namespace sl::bench {
namespace {

// Builds one text per shape, mostly by repeating a unit between a head and a tail, and registers a
// benchmark for each. The shape table drives registration: each entry picks a text and ends the
// benchmark's name.
std::string repeat(std::string_view head, std::string_view unit, std::string_view tail,
                   std::size_t size) {
  // Room for the tail is counted before each unit goes in, so a flat list of 10 bytes stops
  // growing at 8 and closes at 9.
  std::string text(head);
  while (text.size() + unit.size() + tail.size() <= size) text.append(unit);
  text.append(tail);
  return text;
}

struct Named {
  Shape shape;
  const char* name;
};

// A shape left out of this table gets no benchmark.
constexpr Named kShapes[] = {
    {Shape::kFlatList, "flat_list"},
    {Shape::kStringLiteral, "string_literal"},
    {Shape::kIdentifier, "identifier"},
    {Shape::kDeepNesting, "deep_nesting"},
    {Shape::kSmall, "small"},
    {Shape::kConditional, "conditional"},
    {Shape::kCall, "call"},
};

}  // namespace

std::string inputText(Shape shape, std::size_t size) {
  switch (shape) {
    case Shape::kFlatList:
      return repeat("(1", " 1", ")", size);
    case Shape::kStringLiteral:
      return repeat("\"", "the quick brown fox jumps over the lazy dog ", "\"", size);
    case Shape::kIdentifier:
      return repeat("x", "abc123", "", size);
    case Shape::kDeepNesting:
      return std::string(size / 2, '(') + std::string(size / 2, ')');
    case Shape::kSmall:
      return "f[x; 2]";
    case Shape::kConditional:
      return repeat("[a --> b", "; c --> d", "]", size);
    case Shape::kCall:
      return repeat("f[x", "; y", "]", size);
  }
  return {};
}

void registerForEveryShape(const char* name, void (*run)(benchmark::State&, const std::string&),
                           std::size_t size) {
  for (const Named& named : kShapes) {
    // The lambda copies this text, since the benchmarks run after this function has returned.
    const std::string text = inputText(named.shape, size);
    benchmark::RegisterBenchmark((std::string(name) + "/" + named.name).c_str(),
                                 [run, text](benchmark::State& state) { run(state, text); });
  }
}

}  // namespace sl::bench
