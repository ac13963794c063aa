#pragma once

// The properties every text must keep through the translation.

#include <optional>
#include <string>
#include <string_view>

#include "common/fatal_error.h"
#include "output/translate_in_chunks.h"
#include "output/translate_in_place.h"
#include "sltranslate/translate.h"
#include "support/exact_block.h"
#include "support/reference_translator.h"
#include "translator/check_expression.h"

// What must hold for any expression text fed to the translation core. Shared
// by the fuzz target and by the test that replays the fuzz corpus: each check
// returns a description of the first property that does not hold, or "" when
// all do.
namespace sl::fuzz {

inline constexpr std::string_view kLexicalPrefix = "Invalid Small Lisp Expression ";
inline constexpr std::string_view kUnclosedPrefix = "Invalid Expression: ";

inline bool startsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}
inline bool endsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// The output text of the library's translate, or "!" + the FatalError's
// message.
inline std::string translationOutcome(std::string_view text) {
  try {
    return sltranslate::translate(text);
  } catch (const FatalError& e) {
    return "!" + e.message();
  }
}

// What a streaming translation hands on: `translate` is called with the
// writer, and must leave what it writes to as it was when it fails. It
// appends to a non-empty string, as the dialogue's stream would.
template <typename Translate>
std::string streamedOutcome(const Translate& translate, std::string& violation) {
  static constexpr std::string_view kBefore = "earlier output|";
  std::string out(kBefore);
  const auto write = [&out](std::string_view chunk) { out.append(chunk); };
  try {
    translate(write);
  } catch (const FatalError& e) {
    if (out != kBefore) violation = "a streaming translation wrote output for a failing text";
    return "!" + e.message();
  }
  if (!startsWith(out, kBefore)) violation = "a streaming translation changed the earlier output";
  return out.substr(kBefore.size());
}

// The translation in place that the dialogue takes for short texts, of the
// text padded as the console's reader leaves it, in the room the dialogue
// makes for it; "!" + the FatalError's message, or "declined".
inline std::string inPlaceOutcome(std::string_view text) {
  const testing::ExactBlock padded(text, testing::kReaderPadding);
  std::string room(roomToTranslateInPlace(text.size()), '\0');
  try {
    const char* end = translateInPlace(padded.text(), room);
    if (end == nullptr) return "declined";
    return room.substr(0, static_cast<std::size_t>(end - room.data()));
  } catch (const FatalError& e) {
    return "!" + e.message();
  }
}

// A byte that can begin a token; a lexical failure must point at one that
// cannot and is not whitespace either.
inline bool beginsAToken(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 0xDF && c != 0xF7) || (c >= '0' && c <= '9') || c == '"' ||
         c == '(' || c == ')' || c == '-' || c == ';' || c == '[' || c == ']';
}
inline bool isBlank(unsigned char c) {
  return (c >= 0x09 && c <= 0x0D) || c == ' ' || c == 0xA0;
}

inline std::string checkOutcomeForm(std::string_view text, std::string_view outcome) {
  if (!startsWith(outcome, "!")) {
    return endsWith(outcome, "\n\n") ? "" : "a translation that does not end in an empty line";
  }
  const std::string_view message = outcome.substr(1);
  if (startsWith(message, kUnclosedPrefix)) return "";
  if (!startsWith(message, kLexicalPrefix)) return "a failure message of unknown form";
  const std::string_view rest = message.substr(kLexicalPrefix.size());
  if (rest.empty() || !endsWith(text, rest)) {
    return "a lexical failure that does not quote the rest of the text";
  }
  const auto offending = static_cast<unsigned char>(rest.front());
  if (beginsAToken(offending) || isBlank(offending)) {
    return "a lexical failure at a byte that is allowed there";
  }
  return "";
}

// Whether the text ends inside a string literal that is never closed. Every
// double quote outside a literal opens one, so no tokenizing is needed.
inline bool endsInsideLiteral(std::string_view text) {
  std::size_t i = text.find('"');
  while (i != std::string_view::npos) {
    const std::size_t close = text.find('"', i + 1);
    if (close == std::string_view::npos) return true;
    const std::size_t after = text.find_first_not_of('"', close);
    if (after == std::string_view::npos) return false;
    i = text.find('"', after);
  }
  return false;
}

// Whitespace around the text changes nothing, except that a lexical failure
// quotes the text to its end, and a literal left open runs to it, the
// appended whitespace included.
inline std::string checkSurroundingWhitespace(std::string_view text, std::string_view outcome) {
  static constexpr std::string_view kWhitespace = " \t\xA0\r\n\v\f";
  const std::string padded = std::string(kWhitespace) + std::string(text);
  if (translationOutcome(padded) != outcome) return "whitespace in front changed the outcome";
  if (endsInsideLiteral(text)) return "";
  const std::string appended = std::string(text) + std::string(kWhitespace);
  std::string expected(outcome);
  if (startsWith(outcome, "!") && startsWith(outcome.substr(1), kLexicalPrefix)) {
    expected.append(kWhitespace);
  }
  if (translationOutcome(appended) != expected) return "whitespace behind changed the outcome";
  return "";
}

// The check pass alone: "" when it lets the text through, or "!" + the
// message it raises. It must raise exactly what translating raises, for the
// streamed translation writes only what it let through.
inline std::string checkPassOutcome(std::string_view text) {
  try {
    checkExpression(text);
    return "";
  } catch (const FatalError& e) {
    return "!" + e.message();
  }
}

inline std::string translationViolation(std::string_view text) {
  const std::string outcome = translationOutcome(text);
  if (std::string v = checkOutcomeForm(text, outcome); !v.empty()) return v;
  if (translationOutcome(text) != outcome) return "two translations of the same text differ";
  // The definition, where its recursion can go as deep as the text.
  if (const auto reference = testing::ReferenceTranslator::judge(text)) {
    if (reference->outcome != outcome) {
      return "the reference translator disagrees:\n  program:   " + outcome +
             "\n  reference: " + reference->outcome;
    }
    if (sltranslate::failureOffset(text).value_or(text.size()) != reference->failureOffset) {
      return "the failure was found at another place than the reference finds it";
    }
  }
  if (text.size() <= kLongestTextInPlace) {
    if (inPlaceOutcome(text) != outcome) return "the translation in place disagrees";
    if (!startsWith(outcome, "!") && outcome.size() > mostOutputOf(text.size())) {
      return "a translation outgrew its room in place";
    }
  }
  if (checkPassOutcome(text) != (startsWith(outcome, "!") ? outcome : "")) {
    return "the check pass and the translation disagree";
  }
  std::string violation;
  const auto library = [text](const auto& write) { sltranslate::translate(text, write); };
  if (streamedOutcome(library, violation) != outcome) {
    return "the streaming and the whole translate disagree";
  }
  if (!violation.empty()) return violation;
  // The dialogue's way for a long text, which ends at the line feed after it.
  const testing::ExactBlock padded(text, testing::kReaderPadding);
  const auto dialogues = [&padded](const auto& write) {
    translatePaddedInChunks(padded.text(), write);
  };
  if (streamedOutcome(dialogues, violation) != outcome) {
    return "the streaming translation of a padded text disagrees";
  }
  if (!violation.empty()) return violation;
  return checkSurroundingWhitespace(text, outcome);
}

}  // namespace sl::fuzz
