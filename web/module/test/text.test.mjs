// Text <-> bytes: nothing dropped, nothing replaced silently.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { decode, encode, translate, TranslationError } from '../sltranslate.mjs';

const bytes = (...values) => Uint8Array.from(values);

test('utf-8 decodes well-formed sequences and shows every other byte as \\xNN', () => {
  const cases = [
    [bytes(0x66, 0x5b, 0x78, 0x5d), 'f[x]'],
    [bytes(0xc3, 0xa9, 0xe2, 0x82, 0xac, 0xf0, 0x9f, 0x98, 0x80), 'é€😀'],
    [bytes(0xef, 0xbb, 0xbf, 0x61), '\uFEFFa'],
    [bytes(0x00, 0x7f), '\x00\x7F'],
    [bytes(0x80), '\\x80'],
    [bytes(0xff, 0xfe), '\\xFF\\xFE'],
    [bytes(0x61, 0xe2, 0x82), 'a\\xE2\\x82'],
    [bytes(0xe2, 0x82, 0x61), '\\xE2\\x82a'],
    [bytes(0xc0, 0xaf), '\\xC0\\xAF'],
    [bytes(0xe0, 0x80, 0xaf), '\\xE0\\x80\\xAF'],
    [bytes(0xed, 0xa0, 0x80), '\\xED\\xA0\\x80'],
    [bytes(0xf4, 0x90, 0x80, 0x80), '\\xF4\\x90\\x80\\x80'],
    [bytes(0xf8, 0x88, 0x80, 0x80, 0x80), '\\xF8\\x88\\x80\\x80\\x80'],
    [bytes(0xc3, 0xa9, 0xa9, 0xc3, 0xa9), 'é\\xA9é'],
    [bytes(0x5c, 0x78, 0x38, 0x30), '\\x80'],
  ];
  for (const [input, text] of cases) assert.equal(decode(input, 'utf-8'), text, text);
});

test('utf-8 encodes as a terminal sends text', () => {
  assert.deepEqual(
    encode('é€😀', 'utf-8'),
    bytes(0xc3, 0xa9, 0xe2, 0x82, 0xac, 0xf0, 0x9f, 0x98, 0x80),
  );
  assert.deepEqual(encode('\uFEFF', 'utf-8'), bytes(0xef, 0xbb, 0xbf));
});

test('utf-8 refuses a surrogate without its partner, naming it and its place', () => {
  assert.throws(() => encode('ab\uD83D', 'utf-8'), {
    name: 'RangeError',
    message: 'a lone surrogate (U+D83D) at position 2 has no UTF-8 bytes',
  });
  assert.throws(() => encode('\uDE00x', 'utf-8'), {
    name: 'RangeError',
    message: 'a lone surrogate (U+DE00) at position 0 has no UTF-8 bytes',
  });
  assert.deepEqual(encode('\uD83D\uDE00', 'utf-8'), bytes(0xf0, 0x9f, 0x98, 0x80));
});

test('latin1 takes every byte to its own character and back', () => {
  const every = Uint8Array.from({ length: 256 }, (_, i) => i);
  const text = decode(every, 'latin1');
  assert.equal(text.length, 256);
  for (let i = 0; i < 256; ++i) assert.equal(text.charCodeAt(i), i);
  assert.deepEqual(encode(text, 'latin1'), every);
  // Long texts too, past the pieces decoding works in.
  const long = Uint8Array.from({ length: 300000 }, (_, i) => (i * 7) & 0xff);
  assert.deepEqual(encode(decode(long, 'latin1'), 'latin1'), long);
});

test('latin1 refuses a character beyond U+00FF, naming it and its place', () => {
  // A code point is named in four hex digits at least, five past U+FFFF.
  const refused = [
    ['f[x; €]', "'€' (U+20AC) at position 5"],
    ['ab😀', "'😀' (U+1F600) at position 2"],
    ['ā', "'ā' (U+0101) at position 0"],
  ];
  for (const [text, named] of refused) {
    assert.throws(() => encode(text, 'latin1'), {
      name: 'RangeError',
      message: `${named} has no Latin-1 byte: Latin-1 holds U+0000 to U+00FF only`,
    });
  }
  assert.throws(() => translate('ā', { encoding: 'latin1' }), RangeError);
});

test('translate reads and writes the encoding asked for', () => {
  // In Latin-1, é (0xE9) is a lower-case letter and makes a name; in UTF-8
  // its first byte 0xC3 starts no token.
  assert.equal(translate('(é x)', { encoding: 'latin1' }), '(LST [é ,x ])\n\n');
  assert.equal(translate('"é€"'), '(SYM "é€")\n\n');
  assert.throws(() => translate('(é x)'), {
    name: 'TranslationError',
    message: 'Invalid Small Lisp Expression é x)',
    offset: 1,
  });
  // In UTF-8, é is 0xC3 0xA9: the first a letter that ends the name x, the
  // second no token's start, and alone no UTF-8 character.
  assert.throws(() => translate('(xé'), {
    name: 'TranslationError',
    message: 'Invalid Small Lisp Expression \\xA9',
    offset: 3,
  });
  try {
    translate('(\u00C0x)', { encoding: 'latin1' });
    assert.fail('translated');
  } catch (error) {
    assert.equal(error.message, 'Invalid Small Lisp Expression \u00C0x)');
    assert.deepEqual(
      error.messageBytes,
      encode('Invalid Small Lisp Expression \u00C0x)', 'latin1'),
    );
    assert.equal(error.offset, 1);
  }
});
