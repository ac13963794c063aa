// The WebAssembly build against the native one on generated texts: the
// same bindings compiled natively (outputs, messages and failure offsets
// alike) and the console program itself. The WebAssembly build takes the
// portable code where the native one takes the vector code, so this is also
// the test that both ways behave the same.
//
// The texts are made of the language's tokens and of what breaks them.
// SLT_SEED picks another run of texts; a failure names the seed and the
// text's number.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { readConsole, readSession, readTranslation } from '../records.mjs';
import { runConsole, translateSession } from '../sltranslate.mjs';
import { nativeRecords, runProgram, translationOf } from './compare.mjs';

const seed = Number(process.env.SLT_SEED ?? 20);
const kTexts = 10000;

// A small, fast generator with a seed (mulberry32).
function generator(state) {
  return () => {
    state = (state + 0x6d2b79f5) | 0;
    let t = Math.imul(state ^ (state >>> 15), 1 | state);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const latin1 = (text) => Uint8Array.from(text, (c) => c.charCodeAt(0));

// Pieces of text, most of them the language's tokens and the blanks
// between them, some of them what no token can start with.
const pieces = [
  ...['(', ')', '[', ']', ';', '-->', '-', '--', '->', '>'],
  ...['a', 'f', 'x1', 'if', 'then', 'nAme9', '\xDFx', '\xE0\xFF', 'abcdefghijklmnopq'],
  ...['0', '42', '0042', '12345678901234567'],
  ...['"', '"ab"', '"a b"', '""', '"(["', '"\n"'],
  ...[' ', ' ', ' ', '  ', '\t', '\xA0', '\r', '\x0B\x0C', '\n', '\r\n', '\n\n'],
  ...['!', '+', '~', 'A', 'Z9', '\x00', '\x7F', '\x80', '\xD7', '\xF7', '\xC0', '\xFE'],
];

function randomText(random) {
  // Mostly short texts; now and then one long enough to take the
  // streaming way (over 4 KB) or to outgrow the 64 KB held.
  const roll = random();
  const count =
    roll < 0.01
      ? 2000 + Math.floor(random() * 20000)
      : roll < 0.05
        ? 200 + Math.floor(random() * 800)
        : Math.floor(random() * 24);
  const parts = [];
  for (let i = 0; i < count; ++i) {
    parts.push(
      random() < 0.03
        ? String.fromCharCode(Math.floor(random() * 256))
        : pieces[Math.floor(random() * pieces.length)],
    );
  }
  return latin1(parts.join(''));
}

const random = generator(seed);
const texts = Array.from({ length: kTexts }, () => randomText(random));

// Compares one by one, so that a failure names the text.
function assertEachEqual(got, expected, what) {
  for (let i = 0; i < got.length; ++i) {
    assert.deepEqual(got[i], expected[i], `${what} ${i} of seed ${seed}`);
  }
}

test(`translateBytes agrees with the native library on ${kTexts} generated texts`, () => {
  const native = nativeRecords('translate', texts, readTranslation);
  assertEachEqual(texts.map(translationOf), native, 'text');
  // Every way a text can end is reached, and each failure's offset is the
  // place its message speaks of.
  const seen = new Set();
  native.forEach(({ output, failure }, i) => {
    if (output) return seen.add('translated');
    const message = Buffer.from(failure.messageBytes).toString('latin1');
    const text = Buffer.from(texts[i]).toString('latin1');
    if (message === `Invalid Small Lisp Expression ${text.slice(failure.offset)}`) {
      return seen.add('no token');
    }
    assert.ok(message.startsWith('Invalid Expression: '), message);
    assert.ok('(['.includes(text[failure.offset]), `${JSON.stringify(text)} at ${failure.offset}`);
    seen.add('left open');
  });
  assert.deepEqual([...seen].sort(), ['left open', 'no token', 'translated']);
});

// Sessions of one to four generated texts, each ended by an empty line, and
// most of them by an empty expression after that.
const sessions = Array.from({ length: kTexts }, (_, i) => {
  const parts = [];
  for (let n = 1 + (i % 4), at = i; n > 0; --n, at = (at * 7 + 3) % kTexts) {
    parts.push(texts[at], latin1('\n\n'));
  }
  if (random() < 0.8) parts.push(latin1('\n\n'));
  return Uint8Array.from(Buffer.concat(parts));
});

test(`translateSession and runConsole agree with the native dialogue on ${kTexts} generated inputs`, () => {
  assertEachEqual(
    sessions.map(translateSession),
    nativeRecords('session', sessions, readSession),
    'session',
  );
  assertEachEqual(
    sessions.map(runConsole),
    nativeRecords('console', sessions, readConsole),
    'console',
  );
});

test('runConsole gives what the console program gives on a pipe', () => {
  for (const input of sessions.slice(0, 200)) {
    assert.deepEqual(runConsole(input), runProgram(input), Buffer.from(input).toString('latin1'));
  }
});
