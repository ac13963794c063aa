#pragma once

// The kinds of bracket, the bytes that open and close each, and the frames
// that keep them while they are open.

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace sl {

// The frame of an open bracket: which of the three bracketed sequences it
// holds (the clauses of "[ ... ]", the elements of "( ... )", the arguments
// of "f[ ... ]") and, for a list, whether an element has begun in it. Its
// values fit a byte, and each outer bracket's is stored as one, which keeps
// deep nesting small in memory; the innermost one is held as a whole word,
// which the compiler keeps in a register more readily.
using Frame = unsigned;

namespace frame {
inline constexpr Frame kClauses = 0;
inline constexpr Frame kList = 1;
inline constexpr Frame kArguments = 2;
// Outside every bracket: where the expression's first token stands, and no
// token is a step of a bracketed sequence.
inline constexpr Frame kTopLevel = 3;
inline constexpr Frame kHasElement = 4;
inline constexpr Frame kListWithElement = kList | kHasElement;
// Outside every bracket once the expression has its token.
inline constexpr Frame kTopLevelWithElement = kTopLevel | kHasElement;
// The bit that a list and the top level have and the others lack: the
// frames whose first element is told from the rest.
inline constexpr Frame kListOrTopLevel = kList;
static_assert((kTopLevel & kListOrTopLevel) != 0 && (kClauses & kListOrTopLevel) == 0 &&
              (kArguments & kListOrTopLevel) == 0);
}  // namespace frame

// Whether a frame is a list's, with an element or not.
constexpr bool isList(Frame kind) {
  return kind == frame::kList || kind == frame::kListWithElement;
}

// The byte that opens each kind of bracket, and the byte that closes it: a
// list's "(" and ")", and the "[" and "]" of a conditional's clauses and of
// a call's arguments.
constexpr char openingByteOf(Frame kind) {
  return kind == frame::kList ? '(' : '[';
}
constexpr char closingByteOf(Frame kind) {
  return kind == frame::kList ? ')' : ']';
}

// The innermost frame and the depth are the translation's own variables,
// where every step reads them without going through memory; the frames of
// the brackets around the innermost one are kept in `outer`: anything with
// push_back(), back(), pop_back(), append(count, frame), dropBack(count),
// size() and data() of chars that holds as many as can be open.
template <typename Frames>
[[gnu::always_inline]] inline void openFrame(Frame kind, Frame& innermost, std::size_t& depth,
                                             Frames& outer) {
  if (depth != 0) outer.push_back(static_cast<char>(innermost));
  innermost = kind;
  ++depth;
}

// Opens `count` lists, each as the first element of the one before it,
// inside the innermost list, which has none yet: the innermost frame stays
// that of a list without an element, and each outer one is a list's with
// one.
template <typename Frames>
[[gnu::always_inline]] inline void openNestedLists(std::size_t count, std::size_t& depth,
                                                   Frames& outer) {
  outer.append(count, static_cast<char>(frame::kListWithElement));
  depth += count;
}

// Whether a bracket is still open after the innermost one closes.
template <typename Frames>
[[gnu::always_inline]] inline bool closeFrame(Frame& innermost, std::size_t& depth, Frames& outer) {
  if (--depth == 0) return false;
  innermost = static_cast<Frame>(outer.back());
  outer.pop_back();
  return true;
}

// Closes the innermost `count` lists, the innermost one and the outer ones
// listsOnTop() counted (translator/bracket_runs.h): whether a bracket is
// still open after them.
template <typename Frames>
[[gnu::always_inline]] inline bool closeLists(std::size_t count, Frame& innermost,
                                              std::size_t& depth, Frames& outer) {
  depth -= count;
  if (depth == 0) return false;
  innermost = static_cast<Frame>(outer.data()[outer.size() - count]);
  outer.dropBack(count);
  return true;
}

// Outer frames for a text of at most `kCapacity` bytes: each bracket takes
// at least a byte of the text, so no more can be open, and pushing needs no
// check and no allocation.
template <std::size_t kCapacity>
class BoundedFrames {
 public:
  void push_back(char frame) {
    assert(size_ < frames_.size());
    frames_[size_++] = frame;
  }
  void append(std::size_t count, char frame) {
    assert(count <= frames_.size() - size_);
    std::memset(frames_.data() + size_, frame, count);
    size_ += count;
  }
  char back() const { return frames_[size_ - 1]; }
  void pop_back() { --size_; }
  void dropBack(std::size_t count) { size_ -= count; }
  std::size_t size() const { return size_; }
  char* data() { return frames_.data(); }

 private:
  // In front of the frames, so that a sanitizer build sees a write past
  // them rather than a changed size.
  std::size_t size_ = 0;
  // Left uninitialised: only frames pushed are ever read.
  std::array<char, kCapacity> frames_;
};

}  // namespace sl
