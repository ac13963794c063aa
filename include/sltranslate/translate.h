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
// are (Latin-1 letter classes, no locale): any bytes may be passed, and a
// text that is no expression gives a FatalError, never a crash. Nesting is
// limited only by memory (std::bad_alloc when it runs out). The functions
// keep no state: they may be called from several threads at once.

// One clear message for a compiler in an older mode, rather than errors deep
// in what follows (MSVC keeps __cplusplus at 199711L unless asked; its
// _MSVC_LANG tells the mode).
#if defined(_MSVC_LANG) ? _MSVC_LANG < 201703L : __cplusplus < 201703L
#error "sltranslate/translate.h needs C++17 or later (e.g. -std=c++17)"
#else

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "sltranslate/fatal_error.h"

namespace sltranslate {

// The translation of the first expression in `text`, ending with an empty
// line ("\n\n"). A text of whitespace only gives "\n\n". Throws FatalError.
// It is gathered in a 64 KB buffer on the caller's stack on its way into
// the string.
SLTRANSLATE_API std::string translate(std::string_view text);

// The same translation, handed to `write` a chunk at a time and in order,
// so that a large translation is never held whole. For a text that fails,
// FatalError is thrown before `write` is called at all: the translation is
// held until its first chunk is due, and a text whose translation does not
// fit in that chunk is checked whole before it goes out. Whatever `write`
// throws passes through unchanged. Small pieces are gathered into chunks of
// up to 64 KB, in a buffer on the caller's stack.
SLTRANSLATE_API void translate(std::string_view text,
                               const std::function<void(std::string_view)>& write);

// Where the translation of `text` fails, as a byte offset into `text`, for
// a caller that marks the place, such as an editor: for "Invalid Small Lisp
// Expression ...", the first byte no token can start at, which the message
// quotes from; for "Invalid Expression: ...", the byte that opened the
// innermost bracket left open. Nothing for a text that translates. The text
// is read again to find it, so that a translation that gets through keeps
// no place on its way; FatalError stays as small as it was. Throws only
// std::bad_alloc, for nesting deeper than memory can hold.
//
//   failureOffset("(a !b)")    ->  3
//   failureOffset("f[x; 2")    ->  1
//   failureOffset("f[x; 2]")   ->  std::nullopt
SLTRANSLATE_API std::optional<std::size_t> failureOffset(std::string_view text);

}  // namespace sltranslate

#endif  // C++17 or later
