#pragma once

// The groups of fixed pieces a translation is made of beside its tokens.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "translator/bracket_frame.h"

namespace sl {

// A piece is a non-empty stretch of translated output: either a token copied
// unchanged from the expression text or one of the fixed pieces below.
//
// The translator adds its fixed pieces in groups that always come together,
// one to four pieces each; a group is named here by what it stands for.
// How each piece is laid out is the output's business (output/layout.h).
enum class FixedPieces : std::uint8_t {
  kOpen,          // "("
  kClose,         // ")"
  kSeparator,     // ","
  kIf,            // "if"
  kThen,          // "then"
  kElseIf,        // "else", "if"
  kNumeralOpen,   // "(", "NUM", "\""
  kNumeralClose,  // "\"", ")"
  kLiteralOpen,   // "(", "SYM"
  kListOpen,      // "(", "LST", "["
  kListClose,     // "]", ")"
  // A numeral's opening group with the "," in front of it, for a list's
  // element after its first: one group rather than two.
  kSeparatedNumeralOpen,  // ",", "(", "NUM", "\""
};
inline constexpr std::size_t kFixedPiecesCount = 12;
static_assert(static_cast<std::size_t>(FixedPieces::kSeparatedNumeralOpen) + 1 ==
              kFixedPiecesCount);

// The pieces of each group, in order; the places after the last stay empty.
using FixedPieceTexts = std::array<std::string_view, 4>;

constexpr FixedPieceTexts makeGroup(std::string_view first, std::string_view second = {},
                                    std::string_view third = {}, std::string_view fourth = {}) {
  return {first, second, third, fourth};
}

inline constexpr std::array<FixedPieceTexts, kFixedPiecesCount> kFixedPieceTexts = {
    makeGroup("("),
    makeGroup(")"),
    makeGroup(","),
    makeGroup("if"),
    makeGroup("then"),
    makeGroup("else", "if"),
    makeGroup("(", "NUM", "\""),
    makeGroup("\"", ")"),
    makeGroup("(", "SYM"),
    makeGroup("(", "LST", "["),
    makeGroup("]", ")"),
    makeGroup(",", "(", "NUM", "\""),
};

constexpr const FixedPieceTexts& textsOf(FixedPieces group) {
  return kFixedPieceTexts[static_cast<std::size_t>(group)];
}

// Appended after every translation: the empty line that ends it. It is
// copied unchanged, with no layout of its own.
inline constexpr std::string_view kClosingPiece = "\n\n";

}  // namespace sl
