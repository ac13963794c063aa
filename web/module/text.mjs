// Text <-> bytes for the translator, which works on bytes. 'utf-8' is what
// a terminal sends today; 'latin1' gives every character up to U+00FF its
// own byte. Decoding never drops or replaces a byte silently: in 'utf-8' a
// byte that is no part of a well-formed sequence reads \xNN.

import { checkBytes, checkEncoding, checkString } from './arguments.mjs';

const utf8Encoder = new TextEncoder();
const utf8Decoder = new TextDecoder('utf-8', { fatal: true, ignoreBOM: true });

function hex(value, digits) {
  return value.toString(16).toUpperCase().padStart(digits, '0');
}

// A surrogate without its partner: no character, and no UTF-8 bytes.
const loneSurrogate = /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/;

export function encode(text, encoding) {
  checkString(text, 'text');
  checkEncoding(encoding);
  if (encoding === 'utf-8') {
    // TextEncoder would put U+FFFD in its place without a word.
    const lone = text.isWellFormed?.() ? null : loneSurrogate.exec(text);
    if (lone) {
      throw new RangeError(
        `a lone surrogate (U+${hex(lone[0].charCodeAt(0), 4)}) at position ${lone.index} has no UTF-8 bytes`,
      );
    }
    return utf8Encoder.encode(text);
  }
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) {
    const code = text.charCodeAt(i);
    if (code > 0xff) {
      const character = String.fromCodePoint(text.codePointAt(i));
      throw new RangeError(
        `'${character}' (U+${hex(text.codePointAt(i), 4)}) at position ${i} has no Latin-1 byte:` +
          ' Latin-1 holds U+0000 to U+00FF only',
      );
    }
    bytes[i] = code;
  }
  return bytes;
}

// The length of the well-formed UTF-8 sequence at bytes[i], or 0 if none
// starts there: no overlong forms, no surrogates, nothing past U+10FFFF.
function sequenceAt(bytes, i) {
  const b = bytes[i];
  if (b < 0x80) return 1;
  const continues = (at, low = 0x80, high = 0xbf) =>
    at < bytes.length && bytes[at] >= low && bytes[at] <= high;
  if (b >= 0xc2 && b <= 0xdf) return continues(i + 1) ? 2 : 0;
  if (b >= 0xe0 && b <= 0xef) {
    const low = b === 0xe0 ? 0xa0 : 0x80;
    const high = b === 0xed ? 0x9f : 0xbf;
    return continues(i + 1, low, high) && continues(i + 2) ? 3 : 0;
  }
  if (b >= 0xf0 && b <= 0xf4) {
    const low = b === 0xf0 ? 0x90 : 0x80;
    const high = b === 0xf4 ? 0x8f : 0xbf;
    return continues(i + 1, low, high) && continues(i + 2) && continues(i + 3) ? 4 : 0;
  }
  return 0;
}

function decodeUtf8(bytes) {
  try {
    return utf8Decoder.decode(bytes);
  } catch {
    // Some byte does not decode: the well-formed runs between such bytes
    // are decoded whole, each stray byte shown as \xNN.
  }
  const parts = [];
  let run = 0;
  for (let i = 0; i < bytes.length;) {
    const length = sequenceAt(bytes, i);
    if (length !== 0) {
      i += length;
      continue;
    }
    if (run < i) parts.push(utf8Decoder.decode(bytes.subarray(run, i)));
    parts.push(`\\x${hex(bytes[i], 2)}`);
    run = ++i;
  }
  if (run < bytes.length) parts.push(utf8Decoder.decode(bytes.subarray(run)));
  return parts.join('');
}

function decodeLatin1(bytes) {
  // In pieces, as a call takes only so many arguments.
  const parts = [];
  for (let i = 0; i < bytes.length; i += 0x8000) {
    parts.push(String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000)));
  }
  return parts.join('');
}

export function decode(bytes, encoding) {
  checkBytes(bytes, 'bytes');
  checkEncoding(encoding);
  return encoding === 'utf-8' ? decodeUtf8(bytes) : decodeLatin1(bytes);
}
