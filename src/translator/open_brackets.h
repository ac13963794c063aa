#pragma once

#include <cstddef>
#include <cstdint>

#include "common/growable_bytes.h"

namespace sl {

// The three bracketed sequences: the clauses of a conditional "[ ... ]", the
// elements of a list "( ... )" and the arguments of a call "f[ ... ]".
enum class Bracket : std::uint8_t { kClauses, kListElements, kArguments };

// The brackets open at the current point of a translation, innermost last.
// Nesting is carried here rather than on the native call stack, so its depth
// is limited only by memory; one byte per open bracket keeps that memory small.
class OpenBrackets {
 public:
  // `bare`: the bracket's pieces stand alone, without the wrapping a whole
  // list or call gets, and every list element has its separator in front.
  void open(Bracket bracket, bool bare) {
    frames_.push_back(static_cast<char>(static_cast<std::uint8_t>(bracket) | (bare ? kBare : 0)));
  }
  void close() { frames_.pop_back(); }
  bool empty() const { return frames_.empty(); }
  std::size_t depth() const { return frames_.size(); }
  Bracket innermost() const { return static_cast<Bracket>(top() & kKindMask); }
  bool innermostIsBare() const { return (top() & kBare) != 0; }
  // Whether the innermost list has had an element yet.
  bool innermostHasElement() const { return (top() & kHasElement) != 0; }
  // Called as a list element begins: whether a "," goes in front of it. In a
  // whole list the first element has none; in a bare one every element has.
  bool beginElement() {
    const bool due = (top() & (kBare | kHasElement)) != 0;
    frames_.back() = static_cast<char>(top() | kHasElement);
    return due;
  }

 private:
  static constexpr std::uint8_t kKindMask = 3;
  static constexpr std::uint8_t kBare = 4;
  static constexpr std::uint8_t kHasElement = 8;

  std::uint8_t top() const { return static_cast<std::uint8_t>(frames_.back()); }

  // One frame per byte. Shallow expressions, which make up most input, open
  // brackets without allocating.
  GrowableBytes frames_;
};

}  // namespace sl
