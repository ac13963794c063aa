// The input kept in the address comes back as it was, and a link is read with care.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { packText, unpackText, readFragment, writeFragment } from '../src/address.js';

test('a text packed into the fragment comes back unchanged', async () => {
  for (const text of ['', 'f[x; 2]', '[a --> b;\n c --> d]\n\n"é€😀"\r\t\u0000', '('.repeat(100_000)]) {
    const packed = await packText(text);
    assert.match(packed, /^[A-Za-z0-9_-]*$/);
    assert.equal(await unpackText(packed), text);
  }
});

test('the fragment holds the text, the encoding and the view', async () => {
  const packed = await packText('x');
  assert.equal(writeFragment({ packed, encoding: 'utf-8', transcript: false }), `#t=${packed}`);
  const hash = writeFragment({ packed, encoding: 'latin1', transcript: true });
  assert.equal(hash, `#t=${packed}&e=latin1&v=transcript`);
  assert.deepEqual(readFragment(hash), { packed, encoding: 'latin1', transcript: true });
  assert.deepEqual(readFragment(''), { packed: null, encoding: 'utf-8', transcript: false });
  assert.deepEqual(readFragment('#e=ebcdic&v=x'), { packed: null, encoding: 'utf-8', transcript: false });
});

test('a link that is no packed text, or that inflates too far, is refused', async () => {
  await assert.rejects(unpackText('not*base64'));
  await assert.rejects(unpackText('AAAA'));
  // A megabyte of one byte packs into about a kilobyte: refused at a limit below it, before it is all read.
  const packed = await packText('x'.repeat(1 << 20));
  await assert.rejects(unpackText(packed, 1000), /over/);
});
