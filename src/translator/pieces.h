#pragma once

#include <string_view>
#include <vector>

namespace sl {

// A piece is a non-empty stretch of translated output: either a token copied
// unchanged from the expression text or one of the fixed pieces below.
// Pieces are views; a token's piece points into the expression text.
using PieceList = std::vector<std::string_view>;

namespace piece {
inline constexpr std::string_view kOpen = "(";
inline constexpr std::string_view kClose = ")";
inline constexpr std::string_view kNum = "NUM";
inline constexpr std::string_view kSym = "SYM";
inline constexpr std::string_view kLst = "LST";
inline constexpr std::string_view kQuote = "\"";
inline constexpr std::string_view kListOpen = "[";
inline constexpr std::string_view kListClose = "]";
inline constexpr std::string_view kIf = "if";
inline constexpr std::string_view kThen = "then";
inline constexpr std::string_view kElse = "else";
inline constexpr std::string_view kSeparator = ",";
// Appended after every translation before it is formatted.
inline constexpr std::string_view kClosing = "\n\n";
}  // namespace piece

}  // namespace sl
