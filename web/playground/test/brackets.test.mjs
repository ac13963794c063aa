// The partner of the bracket beside the cursor, looked for within a bounded stretch of the text.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Text } from '@codemirror/state';
import { partnerOf, MAX_SCAN } from '../src/brackets.js';

const doc = (text) => Text.of(text.split('\n'));

test('a bracket finds its partner either way, over brackets of both kinds and across lines', () => {
  const cases = [
    // text, the bracket's offset, the partner expected
    ['f[x; (a b)]', 1, { at: 10, matched: true }],
    ['f[x; (a b)]', 10, { at: 1, matched: true }],
    ['f[x; (a b)]', 5, { at: 9, matched: true }],
    ['[p -->\n (a)\n]', 0, { at: 12, matched: true }],
    ['[p -->\n (a)\n]', 12, { at: 0, matched: true }],
    // The first bracket that brings the count back to nought is the partner, of either kind.
    ['(a]', 0, { at: 2, matched: false }],
    ['(a]', 2, { at: 0, matched: false }],
    ['[(])', 0, { at: 3, matched: false }],
    // A partner beyond the text's start or end.
    ['(a (b)', 0, { at: -1, matched: false }],
    ['a b)', 3, { at: -1, matched: false }],
    // No bracket there, or no character at all.
    ['f[x]', 0, null],
    ['f[x]', 4, null],
  ];
  for (const [text, at, expected] of cases)
    assert.deepEqual(partnerOf(doc(text), at), expected, `${text} at ${at}`);
});

test('a partner further off than the bound is not looked for, one at the bound is found', () => {
  const atBound = '(' + 'x'.repeat(MAX_SCAN - 1) + ')';
  assert.deepEqual(partnerOf(doc(atBound), 0), { at: MAX_SCAN, matched: true });
  assert.deepEqual(partnerOf(doc(atBound), MAX_SCAN), { at: 0, matched: true });
  const beyond = '(' + 'x'.repeat(MAX_SCAN) + ')';
  assert.equal(partnerOf(doc(beyond), 0), null);
  assert.equal(partnerOf(doc(beyond), MAX_SCAN + 1), null);
  // With the text's end within the bound, a missing partner is known to be missing.
  assert.deepEqual(partnerOf(doc('(' + 'x'.repeat(MAX_SCAN)), 0), { at: -1, matched: false });
  assert.equal(partnerOf(doc('(' + 'x'.repeat(MAX_SCAN + 1)), 0), null);
  assert.deepEqual(partnerOf(doc('x'.repeat(MAX_SCAN) + ')'), MAX_SCAN), {
    at: -1,
    matched: false,
  });
  assert.equal(partnerOf(doc('x'.repeat(MAX_SCAN + 1) + ')'), MAX_SCAN + 1), null);
});
