#pragma once

// Translates Small Lisp expressions from the bracketed notation into the
// second notation, as the sltranslate console program does:
//
//   f[x; 2]              ->  f (x ,(NUM "2"))
//   [a --> b; c --> d]   ->  if a  then b
//                               else if c  then d
//   (a b c)              ->  (LST [a ,b ,c ])
//   "text"               ->  (SYM "text")
//
// Only the first expression of a text is translated. Bytes are taken as they
// are (Latin-1 letter classes, no locale), any byte sequence is accepted, and
// nesting is limited only by memory. The functions keep no state: they may
// be called from several threads at once.

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace sltranslate {

// A text that has no translation. The console program ends on it, hence the
// name. message() is exactly what the program prints after "Fail: ", e.g.
// "Invalid Small Lisp Expression !b)" or "Invalid Expression: athenb"; it
// may hold any byte of the text, NUL included (what() stops at a NUL).
class FatalError : public std::exception {
 public:
  explicit FatalError(std::string message) noexcept : message_(std::move(message)) {}
  const std::string& message() const noexcept { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// The translation of the first expression in `text`, ending with an empty
// line ("\n\n"). A text of whitespace only gives "\n\n". Throws FatalError.
std::string translate(std::string_view text);

// The same translation, handed to `write` a chunk at a time and in order,
// so that a large translation is never held whole. The text is checked
// first: for a text that fails, FatalError is thrown before `write` is
// called at all. Whatever `write` throws passes through unchanged.
void translate(std::string_view text, const std::function<void(std::string_view)>& write);

}  // namespace sltranslate
