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
    if (depth_ != 0) outer_.push_back(static_cast<char>(innermost_));
    innermost_ = static_cast<std::uint8_t>(static_cast<std::uint8_t>(bracket) | (bare ? kBare : 0));
    ++depth_;
  }
  void close() {
    if (--depth_ == 0) return;
    innermost_ = static_cast<std::uint8_t>(outer_.back());
    outer_.pop_back();
  }
  bool empty() const { return depth_ == 0; }
  std::size_t depth() const { return depth_; }
  Bracket innermost() const { return static_cast<Bracket>(innermost_ & kKindMask); }
  bool innermostIsBare() const { return (innermost_ & kBare) != 0; }
  // Whether the innermost list has had an element yet.
  bool innermostHasElement() const { return (innermost_ & kHasElement) != 0; }
  // Called as a list element begins: whether a "," goes in front of it. In a
  // whole list the first element has none; in a bare one every element has.
  bool beginElement() {
    const bool due = (innermost_ & (kBare | kHasElement)) != 0;
    innermost_ |= kHasElement;
    return due;
  }

 private:
  static constexpr std::uint8_t kKindMask = 3;
  static constexpr std::uint8_t kBare = 4;
  static constexpr std::uint8_t kHasElement = 8;

  // The innermost bracket's frame is kept apart, where every step reads it
  // without going through the stack; one byte per outer bracket keeps the
  // memory small, and shallow expressions, which make up most input, open
  // brackets without allocating.
  std::uint8_t innermost_ = 0;
  std::size_t depth_ = 0;
  GrowableBytes outer_;
};

}  // namespace sl
