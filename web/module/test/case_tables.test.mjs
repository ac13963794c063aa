// The module against the C++ tests' own tables, with the outputs and
// messages written out there, and against the same bindings compiled
// natively on every text of them: the translation cases, the dialogue
// cases, and the seed corpus of the fuzzers.

import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { test } from 'node:test';
import { readConsole, readSession, readTranslation } from '../records.mjs';
import { runConsole, translateSession } from '../sltranslate.mjs';
import {
  dialogueCases,
  nativeRecords,
  repositoryRoot,
  textCases,
  translationOf,
} from './compare.mjs';

const latin1 = (bytes) => Buffer.from(bytes).toString('latin1');

test('translateBytes gives what the translation cases of the C++ tests expect', () => {
  const cases = textCases();
  assert.ok(cases.length >= 100);
  const native = nativeRecords(
    'translate',
    cases.map((c) => c.text),
    readTranslation,
  );
  cases.forEach((c, i) => {
    const got = translationOf(c.text);
    const where = `${c.table}: ${JSON.stringify(latin1(c.text))}`;
    assert.deepEqual(got, native[i], where);
    if (c.output) assert.equal(latin1(got.output), latin1(c.output), where);
    if (c.message) assert.equal(latin1(got.failure.messageBytes), latin1(c.message), where);
  });
});

test('runConsole gives what the dialogue cases of the C++ tests expect', () => {
  const cases = dialogueCases();
  assert.ok(cases.length >= 20);
  for (const c of cases) {
    const run = runConsole(c.input);
    assert.equal(latin1(run.stdout), latin1(c.stdout), c.name);
    assert.equal(latin1(run.stderr), latin1(c.stderr), c.name);
    assert.equal(run.status, c.status, c.name);
  }
});

test('translateSession and runConsole agree with the native bindings on the dialogue cases', () => {
  const inputs = dialogueCases().map((c) => c.input);
  assert.deepEqual(inputs.map(translateSession), nativeRecords('session', inputs, readSession));
  assert.deepEqual(inputs.map(runConsole), nativeRecords('console', inputs, readConsole));
});

function corpus(target) {
  const folder = `${repositoryRoot}fuzz/corpus/${target}/`;
  return readdirSync(folder).map((name) => new Uint8Array(readFileSync(folder + name)));
}

test('translateBytes agrees with the native bindings on the translation fuzzer corpus', () => {
  const texts = corpus('fuzz_translate');
  assert.ok(texts.length >= 60);
  assert.deepEqual(texts.map(translationOf), nativeRecords('translate', texts, readTranslation));
});

test('the sessions of the dialogue fuzzer corpus run as natively', () => {
  // Its first two bytes steer the fuzzer's reads and failures, not the input.
  const inputs = corpus('fuzz_dialogue').map((bytes) => bytes.subarray(2));
  assert.deepEqual(inputs.map(translateSession), nativeRecords('session', inputs, readSession));
  assert.deepEqual(inputs.map(runConsole), nativeRecords('console', inputs, readConsole));
});
