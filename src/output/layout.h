#pragma once

// The layout of the output: what goes around each piece, and the room that
// any step of a translation may need.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "lexer/identifier_text.h"
#include "translator/fixed_pieces.h"
#include "translator/readable_bytes.h"

namespace sl {

// The layout of the output: what goes around each piece. It depends on the
// piece's own text alone, so a variable named "then" is laid out like the
// "then" of a conditional.
struct Decoration {
  std::string_view prefix;
  std::string_view suffix;
};

// Whether a piece has no decoration, told by its length and first byte:
// only pieces that begin with a lower-case letter or read NUM, SYM or LST
// have one.
constexpr bool isGlued(std::string_view piece) {
  return piece.empty() ||
         (piece.size() != 3 && !isLowerLetter(static_cast<unsigned char>(piece.front())));
}

// The decoration of a piece that is not glued and, if it begins with a
// lower-case letter, is an identifier, as every piece the translator makes
// is: "if", "NUM", "SYM", "LST" and identifiers are followed by a blank;
// "then" stands between blanks; "else" opens an indented line. Only the
// first byte of a name is read, so a long name is not read again.
constexpr Decoration decorationOfTranslatedPiece(std::string_view piece) {
  constexpr std::string_view kBlank = " ";
  if (piece == "then") return {kBlank, kBlank};
  if (piece == "else") return {"\n   ", kBlank};
  // "if" is an identifier too and gets the same blank.
  if (isLowerLetter(static_cast<unsigned char>(piece.front()))) return {{}, kBlank};
  if (piece == "NUM" || piece == "SYM" || piece == "LST") return {{}, kBlank};
  return {};
}

// The decoration of any piece. Everything not named above, punctuation,
// numerals, literals and "-->", is glued to what follows, and so is a text
// that begins with a lower-case letter but is no identifier.
constexpr Decoration decorationOf(std::string_view piece) {
  if (isGlued(piece)) return {};
  if (isLowerLetter(static_cast<unsigned char>(piece.front())) && !isIdentifierToken(piece)) {
    return {};
  }
  return decorationOfTranslatedPiece(piece);
}

// The translator's fixed pieces come in groups (translator/fixed_pieces.h).
// Each group is laid out by the rules above as the program is compiled, so
// that writing one costs a single append of ready text.
namespace fixed_layout {

struct LaidOutGroup {
  std::array<char, 16> bytes{};  // "\n   else if ", the longest, takes 12
  std::size_t size = 0;
};

constexpr void appendTo(LaidOutGroup& group, std::string_view part) {
  for (char c : part) group.bytes[group.size++] = c;
}

constexpr LaidOutGroup layOut(const FixedPieceTexts& texts) {
  LaidOutGroup group;
  for (std::string_view text : texts) {
    const Decoration decoration = decorationOf(text);
    appendTo(group, decoration.prefix);
    appendTo(group, text);
    appendTo(group, decoration.suffix);
  }
  return group;
}

constexpr std::array<LaidOutGroup, kFixedPiecesCount> layOutEveryGroup() {
  std::array<LaidOutGroup, kFixedPiecesCount> groups{};
  for (std::size_t i = 0; i < kFixedPiecesCount; ++i) groups[i] = layOut(kFixedPieceTexts[i]);
  return groups;
}

inline constexpr std::array<LaidOutGroup, kFixedPiecesCount> kGroups = layOutEveryGroup();

}  // namespace fixed_layout

// The output text of a group of fixed pieces, e.g. "(NUM \"" for "(", "NUM", "\"".
constexpr std::string_view laidOut(FixedPieces group) {
  const fixed_layout::LaidOutGroup& laid = fixed_layout::kGroups[static_cast<std::size_t>(group)];
  return {laid.bytes.data(), laid.size};
}

// A numeral's opening group with its separator is laid out as the two, one
// after the other.
static_assert(laidOut(FixedPieces::kSeparatedNumeralOpen).substr(0, 1) ==
                  laidOut(FixedPieces::kSeparator) &&
              laidOut(FixedPieces::kSeparatedNumeralOpen).substr(1) ==
                  laidOut(FixedPieces::kNumeralOpen));

// A name is followed by a blank. Only "then" and "else" have more, and
// both are this long: a name of any other length is laid out with no look
// at its text.
inline constexpr std::size_t kDecoratedNameSize = 4;
static_assert(std::string_view("then").size() == kDecoratedNameSize &&
              std::string_view("else").size() == kDecoratedNameSize);
static_assert(decorationOfTranslatedPiece("x").prefix.empty() &&
              decorationOfTranslatedPiece("x").suffix == " " &&
              decorationOfTranslatedPiece("thex").prefix.empty());

// The longest text laid out around a name: "\n   " before "else".
inline constexpr std::size_t kLongestNamePrefix =
    std::max(decorationOfTranslatedPiece("then").prefix.size(),
             decorationOfTranslatedPiece("else").prefix.size());
inline constexpr std::size_t kNameSuffix = decorationOfTranslatedPiece("x").suffix.size();

// A token of up to this many bytes is copied as this many, which may run
// past it in the output.
inline constexpr std::size_t kWideCopy = 16;
static_assert(kWideCopy <= kReadableFromToken,
              "a short token's copy reads no more than may be read");

namespace room_bounds {

constexpr std::size_t size(FixedPieces group) {
  return laidOut(group).size();
}
inline constexpr std::size_t kSeparator = size(FixedPieces::kSeparator);

// The most one step of the translation writes: one token, copied as
// kWideCopy bytes, with what goes around it, or a bracket's or a sequence's
// fixed text. A step makes this much room before it begins, so it writes
// with no test of its own.
inline constexpr std::size_t kLongestStep = std::max({
    kSeparator + size(FixedPieces::kNumeralOpen) + kWideCopy + size(FixedPieces::kNumeralClose),
    kSeparator + size(FixedPieces::kLiteralOpen) + kWideCopy + size(FixedPieces::kClose),
    // A name, and the "(" of the arguments after it.
    kSeparator + kLongestNamePrefix + kWideCopy + kNameSuffix + size(FixedPieces::kOpen),
    kSeparator + kWideCopy,  // a stray token
    kSeparator + size(FixedPieces::kListOpen),
    kSeparator + size(FixedPieces::kIf),
    size(FixedPieces::kThen),
    size(FixedPieces::kElseIf),
    size(FixedPieces::kListClose),
    size(FixedPieces::kClose),
    kClosingPiece.size(),
});

// The most output a byte of text gives: a token's output over its fewest
// bytes, as a later element of a list wherever that adds a ",".
inline constexpr std::size_t kMostOutputPerTextByte = std::max({
    size(FixedPieces::kElseIf),  // ";" between clauses
    kSeparator + size(FixedPieces::kNumeralOpen) + 1 + size(FixedPieces::kNumeralClose),
    kSeparator + size(FixedPieces::kLiteralOpen) + 1 + size(FixedPieces::kClose),
    kSeparator + kLongestNamePrefix + 1 + kNameSuffix, kSeparator + size(FixedPieces::kListOpen),
    kSeparator + size(FixedPieces::kIf),
    kSeparator + 1,            // a stray "-", ")", "]" or ";"
    size(FixedPieces::kThen),  // "-->" takes three bytes for fewer
    size(FixedPieces::kListClose),
    size(FixedPieces::kOpen),  // the "[" after a name
});

}  // namespace room_bounds

// The room made before each step of a translation that writes in place:
// enough for any step (checked below), with a margin that also serves the
// room a long token makes after itself. The staged output's buffer holds at
// least this much.
inline constexpr std::size_t kStepRoom = 64;
static_assert(kStepRoom >= room_bounds::kLongestStep);
// A group of fixed pieces is copied as the 16 bytes it is kept in at most
// (output/layout_sink.h), which may run past the step's own output.
static_assert(sizeof(fixed_layout::LaidOutGroup::bytes) <= kWideCopy &&
              kStepRoom >= room_bounds::kLongestStep + kWideCopy);

namespace fixed_layout {

// A group repeated, as the brackets of a run give it: as many copies as fill
// kRepeatedStore bytes, which one store writes within a step's room.
inline constexpr std::size_t kRepeatedStore = 48;
static_assert(kRepeatedStore <= kStepRoom);

template <FixedPieces kGroup>
constexpr std::array<char, kRepeatedStore> repeatedCopies() {
  constexpr std::string_view text = laidOut(kGroup);
  static_assert(kRepeatedStore % text.size() == 0, "each store ends where a copy ends");
  std::array<char, kRepeatedStore> copies{};
  for (std::size_t i = 0; i < kRepeatedStore; ++i) copies[i] = text[i % text.size()];
  return copies;
}

}  // namespace fixed_layout

// A text of `size` bytes translates to at most this much, the empty line
// that ends it included; one byte of text gives 12 at most (a ";" between
// clauses, "\n   else if ").
constexpr std::size_t mostOutputOf(std::size_t size) {
  return room_bounds::kMostOutputPerTextByte * size + kClosingPiece.size();
}
static_assert(room_bounds::kMostOutputPerTextByte == 12);

}  // namespace sl
