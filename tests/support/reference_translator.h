#pragma once

// The reference translator: the plain definition of every translation.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sl::testing {

// The translation's definition: a deliberately plain translator, recursive
// descent over tokens scanned on demand, written from the language's rules
// and sharing no code with the program. Every way the program translates is
// held to it, by the tests and the fuzzers: its output, its message, and
// where a failure was found. It gives up (no verdict) on nesting deeper than
// kMaxDepth, where the recursion could run out of stack: under the
// sanitizers of the fuzz build a level takes about 1.7 KB of it, and 8 MB
// ran out at 4,700 levels.
class ReferenceTranslator {
 public:
  static constexpr std::size_t kMaxDepth = 2000;

  struct Verdict {
    // The output text, or "!" + the failure's message.
    std::string outcome;
    // Where the failure was found: the byte no token can start at, or the
    // bracket that opened the innermost one left open; the text's length
    // when it translates.
    std::size_t failureOffset;
  };

  // Nothing when the nesting is too deep for the recursion.
  static std::optional<Verdict> judge(std::string_view text) {
    ReferenceTranslator reference(text);
    try {
      const Token first = reference.scan(0);
      if (first.kind != Kind::kEnd) reference.expression(first);
    } catch (const Failure& failure) {
      return Verdict{"!" + failure.message, failure.offset};
    } catch (const TooDeep&) {
      return std::nullopt;
    }
    std::string out;
    for (std::string_view piece : reference.pieces_) decorate(piece, out);
    return Verdict{out + "\n\n", text.size()};
  }

  static std::optional<std::string> translate(std::string_view text) {
    std::optional<Verdict> verdict = judge(text);
    if (!verdict) return std::nullopt;
    return std::move(verdict->outcome);
  }

 private:
  enum class Kind { kEnd, kArrow, kNumber, kIdentifier, kQuoted, kSpecial };
  enum class Bracket { kClauses, kList, kArguments };
  struct Token {
    Kind kind;
    std::size_t begin;
    std::size_t end;
  };
  struct Failure {
    std::string message;
    std::size_t offset;
  };
  struct TooDeep {};

  explicit ReferenceTranslator(std::string_view text) : text_(text) {}

  static bool inRange(unsigned char c, unsigned lo, unsigned hi) { return c >= lo && c <= hi; }
  static bool isBlank(unsigned char c) { return inRange(c, 0x09, 0x0D) || c == 0x20 || c == 0xA0; }
  static bool isDigit(unsigned char c) { return inRange(c, '0', '9'); }
  static bool isLower(unsigned char c) {
    return inRange(c, 'a', 'z') || inRange(c, 0xDF, 0xF6) || inRange(c, 0xF8, 0xFF);
  }
  static bool isAlnum(unsigned char c) {
    return isLower(c) || isDigit(c) || inRange(c, 'A', 'Z') || inRange(c, 0xC0, 0xD6) ||
           inRange(c, 0xD8, 0xDE);
  }
  static bool isSpecial(unsigned char c) {
    return c == '(' || c == ')' || c == '-' || c == ';' || c == '[' || c == ']';
  }

  unsigned char at(std::size_t i) const { return static_cast<unsigned char>(text_[i]); }

  // The token at or after `from`; a byte that starts no token fails at once.
  Token scan(std::size_t from) const {
    std::size_t p = from;
    while (p < text_.size() && isBlank(at(p))) ++p;
    if (p == text_.size()) return {Kind::kEnd, p, p};
    const unsigned char c = at(p);
    std::size_t e = p + 1;
    if (text_.substr(p, 3) == "-->") return {Kind::kArrow, p, p + 3};
    if (isDigit(c)) {
      while (e < text_.size() && isDigit(at(e))) ++e;
      return {Kind::kNumber, p, e};
    }
    if (isLower(c)) {
      while (e < text_.size() && isAlnum(at(e))) ++e;
      return {Kind::kIdentifier, p, e};
    }
    if (c == '"') {
      while (e < text_.size() && at(e) != '"') ++e;
      while (e < text_.size() && at(e) == '"') ++e;
      return {Kind::kQuoted, p, e};
    }
    if (isSpecial(c)) return {Kind::kSpecial, p, e};
    throw Failure{"Invalid Small Lisp Expression " + std::string(text_.substr(p)), p};
  }

  std::string_view textOf(Token t) const { return text_.substr(t.begin, t.end - t.begin); }
  bool is(Token t, char c) const { return t.kind == Kind::kSpecial && text_[t.begin] == c; }
  void emit(std::string_view piece) { pieces_.push_back(piece); }

  // One expression starting with `t`; returns where the text after it begins.
  // The token after `t` is scanned first, whatever `t` is.
  std::size_t expression(Token t) {
    const Token following = scan(t.end);
    if (t.kind == Kind::kIdentifier && is(following, '[')) {
      emit(textOf(t));
      emit("(");
      return sequence(Bracket::kArguments, following.begin, false, false);
    }
    switch (t.kind) {
      case Kind::kNumber:
        emit("(");
        emit("NUM");
        emit("\"");
        emit(textOf(t));
        emit("\"");
        emit(")");
        return t.end;
      case Kind::kQuoted:
        emit("(");
        emit("SYM");
        emit(textOf(t));
        emit(")");
        return t.end;
      default:
        break;
    }
    if (is(t, '(')) {
      emit("(");
      emit("LST");
      emit("[");
      return sequence(Bracket::kList, t.begin, false, false);
    }
    if (is(t, '[')) {
      emit("if");
      return sequence(Bracket::kClauses, t.begin, false, false);
    }
    emit(textOf(t));
    return t.end;
  }

  // The inside of the bracket opened at `opener` (a one-byte token), to just
  // after its closing token. `bare` drops the wrapping of a whole list
  // or call and puts a separator in front of every list element. Running out
  // of tokens here makes this the innermost open bracket: its bare pieces are
  // gathered by reading it again, with `stopAtEnd`, for the message.
  std::size_t sequence(Bracket bracket, std::size_t opener, bool bare, bool stopAtEnd) {
    if (++depth_ > kMaxDepth) throw TooDeep{};
    bool hasElement = false;
    std::size_t pos = opener + 1;
    for (;;) {
      const Token t = scan(pos);
      if (t.kind == Kind::kEnd) {
        if (stopAtEnd) return pos;
        throw unclosed(bracket, opener);
      }
      pos = t.end;
      switch (bracket) {
        case Bracket::kClauses:
          if (is(t, ']')) return leave(pos);
          if (is(t, ';')) {
            emit("else");
            emit("if");
          } else if (t.kind == Kind::kArrow) {
            emit("then");
          } else {
            pos = expression(t);
          }
          break;
        case Bracket::kList:
          if (is(t, ')')) {
            if (!bare) {
              emit("]");
              emit(")");
            } else if (!hasElement) {
              emit(",");
            }
            return leave(pos);
          }
          if (bare || hasElement) emit(",");
          hasElement = true;
          pos = expression(t);
          break;
        case Bracket::kArguments:
          if (is(t, ']')) {
            if (!bare) emit(")");
            return leave(pos);
          }
          if (is(t, ';')) {
            emit(",");
          } else {
            pos = expression(t);
          }
          break;
      }
    }
  }

  std::size_t leave(std::size_t pos) {
    --depth_;
    return pos;
  }

  // Read again from inside the innermost open bracket, whose frames are still
  // on the stack: the second reading's levels count on top of them.
  Failure unclosed(Bracket bracket, std::size_t opener) {
    ReferenceTranslator again(text_);
    again.depth_ = depth_ - 1;
    again.sequence(bracket, opener, true, true);
    std::string message = "Invalid Expression: ";
    for (std::string_view piece : again.pieces_) message.append(piece);
    return Failure{std::move(message), opener};
  }

  // Identifiers (among them "if") and the three tags take a blank after
  // them, "then" one on each side, and "else" starts an indented line.
  static void decorate(std::string_view piece, std::string& out) {
    bool identifier = !piece.empty() && isLower(static_cast<unsigned char>(piece[0]));
    for (char c : piece) identifier = identifier && isAlnum(static_cast<unsigned char>(c));
    if (piece == "then") {
      out.append(" then ");
    } else if (piece == "else") {
      out.append("\n   else ");
    } else if (identifier || piece == "NUM" || piece == "SYM" || piece == "LST") {
      out.append(piece).append(" ");
    } else {
      out.append(piece);
    }
  }

  std::string_view text_;
  std::vector<std::string_view> pieces_;
  std::size_t depth_ = 0;
};

}  // namespace sl::testing
