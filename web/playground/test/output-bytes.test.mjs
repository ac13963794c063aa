// The start of a long output is cut where a character begins.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { firstBytes } from '../src/output-bytes.js';

const bytes = (...values) => Uint8Array.from(values);

test('the start of the output spans the parts and counts the whole', () => {
  const { bytes: start, total } = firstBytes([bytes(1, 2), bytes(3), bytes(4, 5, 6)], 4, 'latin1');
  assert.deepEqual([...start], [1, 2, 3, 4]);
  assert.equal(total, 6);
  assert.deepEqual([...firstBytes([bytes(1, 2)], 10, 'utf-8').bytes], [1, 2]);
});

test('in UTF-8 the cut never splits a character', () => {
  const euro = [0xe2, 0x82, 0xac];
  const cases = [
    // limit, expected length kept, of "a€b" (61 E2 82 AC 62)
    [1, 1],
    [2, 1],
    [3, 1],
    [4, 4],
  ];
  for (const [limit, kept] of cases) {
    assert.equal(
      firstBytes([bytes(0x61, ...euro, 0x62)], limit, 'utf-8').bytes.length,
      kept,
      `limit ${limit}`,
    );
  }
  // Latin-1 has no sequences to keep whole.
  assert.equal(firstBytes([bytes(0x61, ...euro, 0x62)], 2, 'latin1').bytes.length, 2);
  // Bytes that are no sequence at all are cut where the limit falls.
  assert.equal(firstBytes([bytes(0x80, 0x80, 0x80, 0x80, 0x80, 0x80)], 5, 'utf-8').bytes.length, 5);
});
