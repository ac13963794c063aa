// Both sides of the comparisons. The native side: the module's bindings
// compiled natively (bindings/native_tool.cpp, built by the test preset) and
// the console program itself, both from build-tests/ unless
// SLT_BUILD_TESTS names another build.

import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { RecordReader } from '../records.mjs';
import { translateBytes, TranslationError } from '../sltranslate.mjs';

const root = fileURLToPath(new URL('../../../', import.meta.url));
const build = process.env.SLT_BUILD_TESTS ?? `${root}build-tests`;
export const nativeTool = `${build}/web/module/web_native_tool`;
export const nativeProgram = `${build}/sltranslate`;
export const repositoryRoot = root;

const operations = { translate: 't', session: 's', console: 'c' };

// The records the native bindings return for each input, read with `read`,
// in one run of the tool; `operation` is 'translate', 'session' or
// 'console'.
export function nativeRecords(operation, inputs, read) {
  const parts = [];
  for (const input of inputs) {
    const header = new Uint8Array(5);
    header[0] = operations[operation].charCodeAt(0);
    new DataView(header.buffer).setUint32(1, input.length, true);
    parts.push(header, input);
  }
  const output = execFileSync(nativeTool, { input: Buffer.concat(parts), maxBuffer: 1 << 30 });
  const records = new RecordReader(new Uint8Array(output.buffer, output.byteOffset, output.length));
  return inputs.map(() => {
    const record = records.text();
    return record.length === 0 ? null : read(record);
  });
}

// The cases of the C++ dialogue tests (tests/dialogue/dialogue_cases.h),
// with the outputs written there.
export function dialogueCases() {
  const output = execFileSync(nativeTool, ['dialogue-cases'], { maxBuffer: 1 << 30 });
  const record = new RecordReader(new Uint8Array(output.buffer, output.byteOffset, output.length));
  const cases = [];
  for (let count = record.number(); count > 0; --count) {
    const name = new TextDecoder().decode(record.text());
    const input = record.text();
    const stdout = record.text();
    const stderr = record.text();
    cases.push({ name, input, stdout, stderr, status: record.number() });
  }
  return cases;
}

// The program itself on `input` as its standard input on a pipe.
export function runProgram(input) {
  const run = spawnSync(nativeProgram, { input, maxBuffer: 1 << 30 });
  if (run.error) throw run.error;
  return {
    stdout: new Uint8Array(run.stdout),
    stderr: new Uint8Array(run.stderr),
    status: run.status,
  };
}

// What the module's translateBytes gave, in the form a native record reads.
export function translationOf(text) {
  try {
    return { output: translateBytes(text) };
  } catch (error) {
    assert.ok(error instanceof TranslationError, String(error));
    return { failure: { messageBytes: error.messageBytes, offset: error.offset } };
  }
}
