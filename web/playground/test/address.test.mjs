// The input kept in the address comes back as it was, and a link is read with care.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { packText, unpackText, readFragment, writeFragment, LinkError } from '../src/address.js';

const everyLatin1 = Array.from({ length: 256 }, (_, i) => String.fromCharCode(i)).join('');

test('a text packed into the fragment comes back unchanged, character for character', async () => {
  for (const text of [
    '',
    'f[x; 2]',
    '[a --> b;\n c --> d]\n\n"é€😀"\r\t',
    '('.repeat(100_000),
    // A byte-order mark at the start, and one further on.
    '\ufeffx',
    '\ufeff',
    'a\ufeffb',
    // NUL, the other C0 controls and DEL, and the C1 controls: every byte in Latin-1.
    '\u0000',
    everyLatin1,
    // The bidi controls: embeddings, overrides, isolates, marks.
    '(a !\u202e c)\u202a\u202b\u202c\u202d\u2066\u2067\u2068\u2069\u200e\u200f\u061c',
    // Beyond the 16-bit plane, and the last code point.
    '😀\u{10ffff}\u{1d11e}',
    // Characters that other encodings map to one another: the page must not fold them.
    '\ufffd\u00a0\u2028\u2029',
  ]) {
    const packed = await packText(text);
    assert.match(packed, /^[A-Za-z0-9_-]*$/);
    assert.equal(await unpackText(packed), text, JSON.stringify(text.slice(0, 40)));
  }
});

test('the fragment holds the text, the encoding and the views', async () => {
  const packed = await packText('x');
  assert.equal(
    writeFragment({ packed, encoding: 'utf-8', transcript: false, wrap: true }),
    `#t=${packed}`,
  );
  const hash = writeFragment({ packed, encoding: 'latin1', transcript: true, wrap: false });
  assert.equal(hash, `#t=${packed}&e=latin1&v=transcript&w=off`);
  assert.deepEqual(readFragment(hash), {
    packed,
    encoding: 'latin1',
    transcript: true,
    wrap: false,
  });
  assert.deepEqual(readFragment(''), {
    packed: null,
    encoding: 'utf-8',
    transcript: false,
    wrap: true,
  });
  assert.deepEqual(readFragment('#e=ebcdic&v=x&w=maybe'), {
    packed: null,
    encoding: 'utf-8',
    transcript: false,
    wrap: true,
  });
});

test('a link that cannot be read says why', async () => {
  const deflated = async (bytes) => {
    const stream = new Blob([bytes]).stream().pipeThrough(new CompressionStream('deflate-raw'));
    return Buffer.from(await new Response(stream).arrayBuffer()).toString('base64url');
  };
  const cases = [
    ['not*base64', 'its text is not base64url, so the link may have been cut short or changed'],
    ['abc de', 'its text is not base64url, so the link may have been cut short or changed'],
    ['A', 'its text is not base64url, so the link may have been cut short or changed'],
    ['AAAA', 'its text is not deflate data, or is cut short'],
    // A deflated text cut short loses its last block.
    [
      (await packText('f[x; 2]'.repeat(50))).slice(0, 12),
      'its text is not deflate data, or is cut short',
    ],
    [await deflated(Uint8Array.of(0x78, 0xff, 0x79)), 'its text is not UTF-8'],
    [await deflated(Uint8Array.of(0xed, 0xa0, 0x80)), 'its text is not UTF-8'],
  ];
  for (const [packed, why] of cases) {
    await assert.rejects(
      unpackText(packed),
      (error) => error instanceof LinkError && error.message === why,
      packed,
    );
  }
  // A megabyte of one byte packs into about a kilobyte: refused at a limit below it, before it is all read.
  const packed = await packText('x'.repeat(1 << 20));
  await assert.rejects(unpackText(packed, 1000), {
    message: 'its text unpacks to over 1000 bytes, more than the page takes',
  });
  await assert.rejects(unpackText(await packText('x'.repeat((1 << 20) + 1)), 1 << 20), {
    message: 'its text unpacks to over 1 MB, more than the page takes',
  });
});
