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
  const records = runTool([], Buffer.concat(parts));
  return inputs.map(() => {
    const record = records.text();
    return record.length === 0 ? null : read(record);
  });
}

// What the native tool writes, given `args` and `input`, to be read.
function runTool(args, input) {
  const output = execFileSync(nativeTool, args, { input, maxBuffer: 1 << 30 });
  return new RecordReader(new Uint8Array(output.buffer, output.byteOffset, output.length));
}

// Reads the cases the native tool writes, `readCase` each.
function casesOf(args, readCase) {
  const record = runTool(args);
  return Array.from({ length: record.number() }, () => readCase(record));
}

const utf8 = (bytes) => new TextDecoder().decode(bytes);

// The cases of the C++ dialogue tests (tests/dialogue/dialogue_cases.h),
// with the outputs written there.
export function dialogueCases() {
  return casesOf(['dialogue-cases'], (record) => ({
    name: utf8(record.text()),
    input: record.text(),
    stdout: record.text(),
    stderr: record.text(),
    status: record.number(),
  }));
}

// The translation cases of the C++ tests as whole texts, with what their
// tables expect: { table, text, output } or { table, text, message }, or
// neither where a table holds the pieces only.
export function textCases() {
  return casesOf(['text-cases'], (record) => {
    const table = utf8(record.text());
    const text = record.text();
    const expected = ['output', 'message', undefined][record.number()];
    const bytes = record.text();
    return expected ? { table, text, [expected]: bytes } : { table, text };
  });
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
