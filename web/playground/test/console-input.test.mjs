// Where the console's byte offsets fall in the page's text, under each encoding.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  consoleInput,
  charRangeAt,
  firstUnencodable,
  unreadOffset,
  stillOpen,
} from '../src/console-input.js';
import { translateSession } from '../../module/sltranslate.mjs';

const utf8 = (text) => new TextEncoder().encode(text);
const latin1 = (text) => Uint8Array.from(text, (c) => c.charCodeAt(0));

test('the console reads the text and then four line feeds', () => {
  assert.deepEqual([...consoleInput(utf8('x'))], [0x78, 10, 10, 10, 10]);
  assert.deepEqual([...consoleInput(utf8(''))], [10, 10, 10, 10]);
});

test('a byte offset gives the character that holds that byte', () => {
  const cases = [
    // text, encoding, offset, expected {from, to}
    ['(a !b)', 'utf-8', 3, { from: 3, to: 4 }],
    // "é" is two bytes in UTF-8: what follows it is one character earlier than its byte offset.
    ['é !', 'utf-8', 3, { from: 2, to: 3 }],
    // A name may end inside a character: "caf" and é's first byte (Ã in Latin-1) make the name, and the
    // failure lies at é's second byte, which is é itself.
    ['café', 'utf-8', 4, { from: 3, to: 4 }],
    ['a€b', 'utf-8', 2, { from: 1, to: 2 }],
    ['a€b', 'utf-8', 3, { from: 1, to: 2 }],
    ['a€b', 'utf-8', 4, { from: 2, to: 3 }],
    // Beyond the 16-bit plane a character is two code units in the editor.
    ['a😀b', 'utf-8', 1, { from: 1, to: 3 }],
    ['a😀b', 'utf-8', 4, { from: 1, to: 3 }],
    ['a😀b', 'utf-8', 5, { from: 3, to: 4 }],
    ['café !', 'latin1', 5, { from: 5, to: 6 }],
    // At or past the end (an offset in the line feeds after the text): the empty place at the end.
    ['ab', 'utf-8', 2, { from: 2, to: 2 }],
    ['ab', 'latin1', 6, { from: 2, to: 2 }],
  ];
  for (const [text, encoding, offset, expected] of cases) {
    const bytes = encoding === 'utf-8' ? utf8(text) : latin1(text);
    assert.deepEqual(
      charRangeAt(text, bytes, offset, encoding),
      expected,
      `${text} at byte ${offset} in ${encoding}`,
    );
  }
});

test('the first character that the encoding has no bytes for', () => {
  assert.equal(firstUnencodable('café ÿ', 'latin1'), -1);
  assert.equal(firstUnencodable('a€', 'latin1'), 1);
  assert.equal(firstUnencodable('ab😀', 'latin1'), 2);
  assert.equal(firstUnencodable('a€😀', 'utf-8'), -1);
  assert.equal(firstUnencodable('ab\ud83d', 'utf-8'), 2);
  assert.equal(firstUnencodable('a\ude00b', 'utf-8'), 1);
});

test('the text left unread when an empty expression ends the console early', () => {
  const session = (ending, ...ends) => ({
    ending,
    expressions: ends.map((end) => ({ start: 0, end })),
  });
  // "a", its ending empty line, then an empty expression: "b" is never read.
  assert.equal(unreadOffset(utf8('a\n\n\n\nb'), session('end', 1)), 5);
  assert.equal(unreadOffset(utf8('\n\nb'), session('end')), 2);
  // Only line feeds after the stop: nothing is missed.
  assert.equal(unreadOffset(utf8('a\n\n\n\n\n'), session('end', 1)), -1);
  assert.equal(unreadOffset(utf8('a\n\nb'), session('end', 1, 4)), -1);
  assert.equal(unreadOffset(utf8('a\n\n\n\nb'), session('failure')), -1);
});

test('a bracket still open at the end of the text is an expression being typed; any other failure is one', () => {
  const cases = [
    // text, still being typed
    ['(a b', true],
    ['[a --> b', true],
    ['f[x; (1 2', true],
    ['x\n\n(a\n b\n', true],
    ['(\r\n', true],
    // The text's own empty line ends the expression: the bracket is left open.
    ['(a b\n\n', false],
    ['(a b\n\nc', false],
    ['[a --> b\n\n\n\n', false],
    // No bracket left open: a character no token starts with, even at the end.
    ['(a !b', false],
    ['(a b) +', false],
    ['f[x; 2 + y]', false],
    ['(a b)', false],
  ];
  for (const [text, expected] of cases) {
    const bytes = utf8(text);
    const { failure } = translateSession(consoleInput(bytes));
    assert.equal(stillOpen(bytes, failure), expected, JSON.stringify(text));
  }
});
