// The translator compiled to WebAssembly: the project's own C++ library and
// console dialogue (web/module/bindings), so that every byte it gives is the
// program's. Importing this module loads and starts the WebAssembly once;
// every function is synchronous after that. Text is bytes: see text.mjs.

import { checkBytes, checkString, encodingOption } from './arguments.mjs';
import createCore from './dist/sltranslate-core.mjs';
import { readConsole, readSession, readTranslation } from './records.mjs';
import { decode, encode } from './text.mjs';

export { decode, encode };

const wasmUrl = new URL('./dist/sltranslate-core.wasm', import.meta.url);

// Node reads the file; a browser fetches it from beside this module.
async function wasmBytes() {
  if (wasmUrl.protocol === 'file:' && typeof process === 'object' && process.versions?.node) {
    // Named at run time, so that bundlers for the browser leave it alone.
    const fsModule = 'node:fs/promises';
    const { readFile } = await import(/* @vite-ignore */ /* webpackIgnore: true */ fsModule);
    return readFile(wasmUrl);
  }
  const response = await fetch(wasmUrl);
  if (!response.ok) throw new Error(`sltranslate: ${wasmUrl} gave HTTP ${response.status}`);
  return new Uint8Array(await response.arrayBuffer());
}

const core = await createCore({ wasmBinary: await wasmBytes() });

const outOfMemory = encode('out of memory', 'latin1');

export class TranslationError extends Error {
  constructor(messageBytes, offset, encoding = 'utf-8') {
    super(decode(messageBytes, encoding));
    this.name = 'TranslationError';
    this.messageBytes = messageBytes;
    this.offset = offset;
  }
}

// Calls a binding on `input` and reads the record it returns; null when the
// WebAssembly memory could not hold the input or the record.
function call(binding, input, read) {
  const at = core._malloc(Math.max(input.length, 1));
  if (at === 0) return null;
  let record;
  try {
    core.HEAPU8.set(input, at);
    record = binding(at, input.length);
  } finally {
    core._free(at);
  }
  if (record === 0) return null;
  try {
    const data = core._slt_record_data(record) >>> 0;
    return read(core.HEAPU8.subarray(data, data + (core._slt_record_size(record) >>> 0)));
  } finally {
    core._slt_release(record);
  }
}

function translateWith(text, encoding) {
  const result = call(core._slt_translate, text, readTranslation) ?? {
    failure: { messageBytes: outOfMemory.slice(), offset: text.length },
  };
  if (result.failure) {
    throw new TranslationError(result.failure.messageBytes, result.failure.offset, encoding);
  }
  return result.output;
}

export function translateBytes(text) {
  checkBytes(text, 'text');
  return translateWith(text, 'utf-8');
}

export function translate(text, options) {
  checkString(text, 'text');
  const encoding = encodingOption(options);
  return decode(translateWith(encode(text, encoding), encoding), encoding);
}

export function translateSession(input) {
  checkBytes(input, 'input');
  return (
    call(core._slt_translate_session, input, readSession) ?? {
      expressions: [],
      ending: 'failure',
      failure: { messageBytes: outOfMemory.slice(), offset: input.length },
    }
  );
}

export function runConsole(input) {
  checkBytes(input, 'input');
  return (
    call(core._slt_run_console, input, readConsole) ?? {
      stdout: new Uint8Array(0),
      stderr: encode('\nFail: out of memory\n', 'latin1'),
      status: 1,
    }
  );
}
