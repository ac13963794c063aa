#pragma once

// The buffers a translation is laid out into: the staged output's, handed on
// as it fills, and a fixed one.

#include <cassert>
#include <cstddef>
#include <span>
#include <string_view>

#include "output/layout.h"
#include "output/staged_output.h"

namespace sl {

// Where a translation's output goes (output/layout_sink.h). Each target
// says where its free bytes begin and end, and what happens when they run
// out.

// The staged output's buffer, handed on whenever it fills.
class StagedTarget {
 public:
  explicit StagedTarget(StagedOutput& out) : out_(out) { assert(out.capacity() >= kStepRoom); }
  char* cursor() const { return out_.cursor(); }
  const char* limit() const { return out_.limit(); }
  // Hands on what is held when fewer than `size` bytes are free after `at`;
  // returns where the next byte goes.
  char* makeRoom(char* at, std::size_t size) {
    out_.moveTo(at);
    out_.makeRoom(size);
    return out_.cursor();
  }
  // Whether a token of `size` bytes fits the buffer with a step's room.
  bool fits(std::size_t size) const { return size + kStepRoom <= out_.capacity(); }
  // A token too long for the buffer, handed on whole.
  char* appendWhole(char* at, std::string_view token) {
    out_.moveTo(at);
    out_.append(token);
    return out_.cursor();
  }
  void finish(char* at) { out_.moveTo(at); }

 private:
  StagedOutput& out_;
};

// The translation ends with this when a FixedTarget runs out.
struct FixedTargetFull {};

// A buffer that the whole translation must fit: nothing is handed on, and
// running out of it raises FixedTargetFull. Nothing on its way calls out of
// the loop, so the compiler is free with every register.
class FixedTarget {
 public:
  explicit FixedTarget(std::span<char> room) : at_(room.data()), limit_(room.data() + room.size()) {
    assert(room.size() >= kStepRoom);
  }
  char* cursor() const { return at_; }
  const char* limit() const { return limit_; }
  [[noreturn, gnu::noinline, gnu::cold]] char* makeRoom(char*, std::size_t) {
    throw FixedTargetFull{};
  }
  // Any token fits, or makeRoom raises: appendWhole is never called.
  bool fits(std::size_t) const { return true; }
  [[noreturn]] char* appendWhole(char* at, std::string_view) { makeRoom(at, 0); }
  void finish(char* at) { at_ = at; }

 private:
  char* at_;
  const char* limit_;
};

}  // namespace sl
