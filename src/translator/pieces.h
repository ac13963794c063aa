#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace sl {

// A piece is a non-empty stretch of translated output: either a token copied
// unchanged from the expression text or one of the fixed pieces below.
// Pieces are views; a token's piece points into the expression text.
using PieceList = std::vector<std::string_view>;

// One to three fixed pieces that the translator always adds together: the
// output text they make, laid out as the output shows them with blanks and
// line break, ready to be copied in one go; and the pieces' own texts.
// (output/decoration.h checks every layout against the rules that lay out
// each piece.)
struct FixedPieces {
  constexpr FixedPieces(std::string_view laidOutText, std::string_view first,
                        std::string_view second = {}, std::string_view third = {})
      : laidOut(laidOutText), texts{first, second, third} {}

  std::string_view laidOut;
  std::array<std::string_view, 3> texts;  // the places after the last stay empty
};

namespace piece {
inline constexpr FixedPieces kOpen{"(", "("};
inline constexpr FixedPieces kClose{")", ")"};
inline constexpr FixedPieces kSeparator{",", ","};
inline constexpr FixedPieces kIf{"if ", "if"};
inline constexpr FixedPieces kThen{" then ", "then"};
inline constexpr FixedPieces kElseIf{"\n   else if ", "else", "if"};
inline constexpr FixedPieces kNumeralOpen{"(NUM \"", "(", "NUM", "\""};
inline constexpr FixedPieces kNumeralClose{"\")", "\"", ")"};
inline constexpr FixedPieces kLiteralOpen{"(SYM ", "(", "SYM"};
inline constexpr FixedPieces kListOpen{"(LST [", "(", "LST", "["};
inline constexpr FixedPieces kListClose{"])", "]", ")"};
inline constexpr const FixedPieces* kAll[] = {
    &kOpen,        &kClose,        &kSeparator,   &kIf,       &kThen,      &kElseIf,
    &kNumeralOpen, &kNumeralClose, &kLiteralOpen, &kListOpen, &kListClose,
};
// Appended after every translation before it is formatted.
inline constexpr std::string_view kClosing = "\n\n";
}  // namespace piece

}  // namespace sl
