// The module against the C++ tests' own tables: the dialogue cases with
// the outputs written out there, and every expression of the unit tests
// (the seed corpus of the translation fuzzer, fuzz/make_corpus.py) against
// the same bindings compiled natively.

import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { test } from 'node:test';
import { readConsole, readSession, readTranslation } from '../records.mjs';
import { runConsole, translateSession } from '../sltranslate.mjs';
import { dialogueCases, nativeRecords, repositoryRoot, translationOf } from './compare.mjs';

const latin1 = (bytes) => Buffer.from(bytes).toString('latin1');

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

test('translateBytes agrees with the native bindings on every expression of the unit tests', () => {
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
