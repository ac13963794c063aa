// What the module does at the edges: memory running out, a million open
// brackets, a text that ends inside a literal. Each gives a result, never a
// crash, and the module goes on working after it.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  decode,
  encode,
  runConsole,
  translate,
  translateBytes,
  translateSession,
  TranslationError,
} from '../sltranslate.mjs';

const prompt =
  'Please enter the small lisp expression, followed by two carriage return to translate!\n';
const text = (bytes) => decode(bytes, 'latin1');

// A string literal of `size` bytes, and `after` it.
function literal(size, after = '') {
  const bytes = new Uint8Array(size + after.length).fill(0x61);
  bytes[0] = 0x22;
  bytes.set(encode(after, 'latin1'), size);
  return bytes;
}

function stillWorks() {
  assert.equal(translate('f[x; 2]'), 'f (x ,(NUM "2"))\n\n');
  assert.throws(() => translate('(a !b)'), {
    message: 'Invalid Small Lisp Expression !b)',
    offset: 3,
  });
}

test('running out of memory is reported as the program reports it, and the module goes on', () => {
  // 600 MB: the WebAssembly memory, at most 1 GB, cannot hold both the text
  // and its translation, nor the text twice over as a buffer grows.
  const huge = literal(600 << 20);
  assert.throws(
    () => translateBytes(huge),
    (error) => {
      assert.ok(error instanceof TranslationError);
      assert.equal(error.message, 'out of memory');
      assert.equal(text(error.messageBytes), 'out of memory');
      assert.equal(error.offset, huge.length);
      return true;
    },
  );
  stillWorks();

  // Running out while the input is read is found at the input's end.
  const input = literal(600 << 20, '\n\n\n\n');
  const session = translateSession(input);
  assert.deepEqual(session.expressions, []);
  assert.equal(session.ending, 'failure');
  assert.equal(text(session.failure.messageBytes), 'out of memory');
  assert.equal(session.failure.offset, input.length);
  stillWorks();

  assert.deepEqual(runConsole(input), {
    stdout: encode(prompt, 'latin1'),
    stderr: encode('\nFail: out of memory\n', 'latin1'),
    status: 1,
  });
  stillWorks();
});

test('a million nested brackets translate, and left open are found where the last one opened', () => {
  const depth = 1_000_000;
  const nested = '('.repeat(depth) + 'x' + ')'.repeat(depth);
  assert.equal(translate(nested), '(LST ['.repeat(depth) + 'x ' + '])'.repeat(depth) + '\n\n');
  assert.throws(() => translate('('.repeat(depth) + 'x'), {
    message: 'Invalid Expression: ,x',
    offset: depth - 1,
  });
  assert.throws(() => translate('f['.repeat(depth) + 'a; b'), {
    message: 'Invalid Expression: a,b',
    offset: 2 * depth - 1,
  });
  const run = runConsole(encode(`${nested}\n\n\n\n`, 'latin1'));
  assert.equal(run.status, 0);
  assert.equal(text(run.stdout), prompt + translate(nested) + prompt);
});

test('a text that ends inside a literal translates; an input that does ends the session', () => {
  assert.equal(translate('"abc'), '(SYM "abc)\n\n');
  assert.throws(() => translate('f[x; "a]'), {
    message: 'Invalid Expression: x,(SYM"a])',
    offset: 1,
  });
  assert.throws(() => translate('(x "a)'), {
    message: 'Invalid Expression: ,x,(SYM"a))',
    offset: 0,
  });
  const input = encode('"abc\n', 'latin1');
  const session = translateSession(input);
  assert.deepEqual(
    {
      ...session,
      failure: { ...session.failure, messageBytes: text(session.failure.messageBytes) },
    },
    {
      expressions: [],
      ending: 'eof',
      failure: {
        messageBytes: 'end of file\noperation: read one character\nstream: standard input\n',
        offset: 5,
      },
    },
  );
  assert.deepEqual(runConsole(input), {
    stdout: encode(prompt, 'latin1'),
    stderr: encode(
      '\nFail: end of file\noperation: read one character\nstream: standard input\n\n',
      'latin1',
    ),
    status: 1,
  });
});

test('every byte value passes through, and the empty text is an empty expression', () => {
  const every = Uint8Array.from({ length: 256 }, (_, i) => i).filter((b) => b !== 0x22);
  const literal = Uint8Array.from([0x22, ...every, 0x22]);
  assert.deepEqual(translateBytes(literal), encode(`(SYM ${text(literal)})\n\n`, 'latin1'));
  assert.deepEqual(translateBytes(new Uint8Array(0)), encode('\n\n', 'latin1'));
  assert.deepEqual(translateSession(encode('\n\n', 'latin1')), { expressions: [], ending: 'end' });
});
