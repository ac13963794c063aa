// Every public function refuses an argument of the wrong type with a
// TypeError that names it, before it reads it: no translation of
// String(value), no error from inside the WebAssembly.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { runInNewContext } from 'node:vm';
import {
  decode,
  encode,
  runConsole,
  translate,
  translateBytes,
  translateSession,
} from '../sltranslate.mjs';

const x = Uint8Array.of(0x78);

function assertRefused(call, cases) {
  for (const [argument, message] of cases) {
    assert.throws(
      () => call(argument),
      (error) => {
        assert.equal(error.constructor, TypeError);
        assert.equal(error.message, message);
        return true;
      },
      message,
    );
  }
}

const notAString = (name) => [
  [null, `sltranslate: ${name} must be a string, not null`],
  [undefined, `sltranslate: ${name} must be a string, not undefined`],
  [42, `sltranslate: ${name} must be a string, not the number 42`],
  [x, `sltranslate: ${name} must be a string, not a Uint8Array`],
  [['f[x]'], `sltranslate: ${name} must be a string, not an array`],
  [new String('x'), `sltranslate: ${name} must be a string, not an object`],
];

const notBytes = (name) => [
  [null, `sltranslate: ${name} must be a Uint8Array, not null`],
  [undefined, `sltranslate: ${name} must be a Uint8Array, not undefined`],
  ['f[x]', `sltranslate: ${name} must be a Uint8Array, not the string "f[x]"`],
  ['f'.repeat(25), `sltranslate: ${name} must be a Uint8Array, not a longer string`],
  [[0x78], `sltranslate: ${name} must be a Uint8Array, not an array`],
  [Uint16Array.of(0x78), `sltranslate: ${name} must be a Uint8Array, not a Uint16Array`],
  [
    Uint8ClampedArray.of(0x78),
    `sltranslate: ${name} must be a Uint8Array, not a Uint8ClampedArray`,
  ],
  [x.buffer, `sltranslate: ${name} must be a Uint8Array, not an object`],
  [true, `sltranslate: ${name} must be a Uint8Array, not the boolean true`],
];

const notAnEncoding = [
  [null, "sltranslate: encoding must be 'utf-8' or 'latin1', not null"],
  ['utf8', `sltranslate: encoding must be 'utf-8' or 'latin1', not the string "utf8"`],
  [8, "sltranslate: encoding must be 'utf-8' or 'latin1', not the number 8"],
  [Symbol('latin1'), "sltranslate: encoding must be 'utf-8' or 'latin1', not a symbol"],
];

test('translate refuses a text that is not a string, and options or encodings it does not know', () => {
  assertRefused((text) => translate(text), notAString('text'));
  const options = 'sltranslate: options must be an object such as { encoding: "latin1" }, not';
  assertRefused(
    (value) => translate('x', value),
    [
      ['latin1', `${options} the string "latin1"`],
      [null, `${options} null`],
      [1, `${options} the number 1`],
    ],
  );
  assertRefused((encoding) => translate('x', { encoding }), notAnEncoding);
  // The text is checked first.
  assert.throws(() => translate(null, 'latin1'), {
    message: 'sltranslate: text must be a string, not null',
  });
  assert.equal(translate('x', {}), 'x \n\n');
  assert.equal(translate('x', { encoding: undefined }), 'x \n\n');
});

for (const [name, call, argument] of [
  ['translateBytes', translateBytes, 'text'],
  ['translateSession', translateSession, 'input'],
  ['runConsole', runConsole, 'input'],
]) {
  test(`${name} refuses anything but a Uint8Array`, () => {
    assertRefused(call, notBytes(argument));
  });
}

test('a Buffer and a Uint8Array made in another realm are taken as bytes', () => {
  for (const bytes of [Buffer.from('x'), runInNewContext('Uint8Array.of(0x78)')]) {
    assert.deepEqual(translateBytes(bytes), encode('x \n\n', 'latin1'));
    assert.equal(translateSession(bytes).ending, 'eof');
    assert.equal(runConsole(bytes).status, 1);
    assert.equal(decode(bytes, 'utf-8'), 'x');
  }
});

test('encode refuses a text that is not a string, and an encoding it does not know', () => {
  assertRefused((text) => encode(text, 'utf-8'), notAString('text'));
  assertRefused((encoding) => encode('x', encoding), notAnEncoding);
});

test('decode refuses anything but a Uint8Array, and an encoding it does not know', () => {
  assertRefused((bytes) => decode(bytes, 'latin1'), notBytes('bytes'));
  assertRefused((encoding) => decode(x, encoding), notAnEncoding);
});
