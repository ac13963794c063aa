// How the page's text becomes what the console reads, and how the console's byte offsets come back to
// places in that text.
//
// The console gets the text exactly as a user would type it, then four line feeds: one ends the last
// line, the empty line after it ends the last expression, and the two after that are the empty line
// that ends the program. So the last expression needs no empty line of its own, and empty lines already
// at the end of the text change nothing: the console stops at the first empty expression.

export const ENDING = '\n\n\n\n';
const LINE_FEED = 0x0a;

export function consoleInput(textBytes) {
  const input = new Uint8Array(textBytes.length + ENDING.length);
  input.set(textBytes);
  input.fill(LINE_FEED, textBytes.length);
  return input;
}

// The index of the first character of `text` that the encoding has no bytes for, or -1: in Latin-1 every
// character past U+00FF, in UTF-8 a surrogate without its partner (pasted text may hold one).
export function firstUnencodable(text, encoding) {
  return text.search(encoding === 'latin1' ? /[^\u0000-\u00ff]/u : /\p{Cs}/u);
}

// The characters of `text` that hold the byte at `offset` of its encoding `bytes`: {from, to} in UTF-16
// code units, as the editor counts. An offset in the middle of a UTF-8 sequence (the program reads bytes,
// not characters, so a name may end inside one) gives the whole character it falls in; an offset at or
// past the end gives the empty place at the end.
export function charRangeAt(text, bytes, offset, encoding) {
  if (offset >= bytes.length) return { from: text.length, to: text.length };
  let from = offset;
  if (encoding === 'utf-8') {
    from = new TextDecoder().decode(bytes.subarray(0, offset)).length;
    // The bytes of a character cut short decode to one replacement character: the one the offset is in.
    if ((bytes[offset] & 0xc0) === 0x80) from -= 1;
  }
  const to = from + (text.codePointAt(from) > 0xffff ? 2 : 1);
  return { from, to };
}

// Where the console stopped reading, when an empty expression ended it before the text's end and
// something other than line feeds was left unread: a byte offset into `textBytes`, or -1.
export function unreadOffset(textBytes, session) {
  if (session.ending !== 'end') return -1;
  const last = session.expressions.at(-1);
  // Each expression's text is followed by the two line feeds that ended it; the empty expression is
  // two line feeds more.
  const stop = (last ? last.end + 2 : 0) + 2;
  for (let i = stop; i < textBytes.length; i++) if (textBytes[i] !== LINE_FEED) return stop;
  return -1;
}

const OPENING_BRACKETS = [0x28, 0x5b];

// Whether a failure is a bracket left open: its place is then the bracket, where no other failure's is
// (a bracket always starts a token).
export function leftOpen(textBytes, failure) {
  return Boolean(failure) && OPENING_BRACKETS.includes(textBytes[failure.offset]);
}

// Whether a failure only says that an expression is still being typed: a bracket left open in an
// expression that the text itself never ends, since no empty line follows it there: the empty line that
// ends it is one of the line feeds the page adds.
export function stillOpen(textBytes, failure) {
  if (!leftOpen(textBytes, failure)) return false;
  for (let i = failure.offset + 2; i < textBytes.length; i++) {
    if (textBytes[i] === LINE_FEED && textBytes[i - 1] === LINE_FEED) return false;
  }
  return true;
}
