// The translator compiled to WebAssembly. Importing the module loads it;
// every function is synchronous after that. Every function checks its
// arguments' types as it is called, for callers without these declarations:
// a string where a string is declared, a Uint8Array (a Buffer is one) where
// bytes are, an Encoding, an options object or nothing. Anything else is a
// TypeError whose message names the argument: "sltranslate: text must be a
// string, not null".

export type Encoding = 'utf-8' | 'latin1';

// Thrown when a text has no translation. `message` is exactly what the
// program prints after "Fail: ", decoded with the encoding used (bytes that
// do not decode appear as \xNN); `messageBytes` the raw bytes. `offset`: the
// byte offset in the text where the failure was found: the first byte no
// token can start at; for a bracket left open, the byte where the innermost
// open bracket was opened; for "out of memory", the text's length.
export class TranslationError extends Error {
  // Made by the module alone.
  private constructor();
  readonly messageBytes: Uint8Array;
  readonly offset: number;
}

// The translation of the first expression in `text`, ending with an empty
// line. Throws TranslationError.
export function translateBytes(text: Uint8Array): Uint8Array;
// The same for a string, encoded and its translation decoded with
// `encoding` ('utf-8' unless given). Throws TranslationError, RangeError for
// a character that the encoding has no bytes for (see encode), and TypeError
// for arguments of the wrong type.
export function translate(text: string, options?: { encoding?: Encoding }): string;

// One expression after another, as the console reads and translates them
// from `input` on a pipe, without the prompts: each expression's place in
// the input (byte offsets of its text, which maps 1:1 onto the input) and
// its translation; then how the run ended: 'end', an empty expression
// (status 0); 'eof', the input ended inside an expression (status 1); or
// 'failure', an expression had no translation (status 1), with its message
// and its offset in the input (for 'eof', the input's length).
export interface ExpressionResult {
  start: number;
  end: number;
  output: Uint8Array;
}
export interface SessionResult {
  expressions: ExpressionResult[];
  ending: 'end' | 'eof' | 'failure';
  failure?: { messageBytes: Uint8Array; offset: number };
}
export function translateSession(input: Uint8Array): SessionResult;

// The whole console program on `input` as its standard input on a pipe:
// exactly the bytes it writes to standard output and standard error, and
// its exit status.
export function runConsole(input: Uint8Array): {
  stdout: Uint8Array;
  stderr: Uint8Array;
  status: number;
};

// Text <-> bytes. 'latin1' encodes U+0000..U+00FF as one byte each; a
// character beyond U+00FF throws a RangeError naming it and its position
// (its index in the string). 'utf-8' throws a RangeError for a surrogate
// without its partner, which has no UTF-8 bytes. decode never drops or silently replaces a
// byte: in 'utf-8', every byte that is not part of a well-formed UTF-8
// sequence appears as the four characters \xNN (upper-case hex).
export function encode(text: string, encoding: Encoding): Uint8Array;
export function decode(bytes: Uint8Array, encoding: Encoding): string;
