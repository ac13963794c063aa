// Reads the records the bindings return (bindings/bindings.h says how each
// one reads): numbers are 32-bit little-endian, byte strings their length
// and then their bytes. Every byte string read is a copy, so that it
// outlives the memory it was read from.

export class RecordReader {
  constructor(bytes) {
    this.bytes = bytes;
    this.view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    this.at = 0;
  }
  number() {
    const value = this.view.getUint32(this.at, true);
    this.at += 4;
    return value;
  }
  text() {
    const length = this.number();
    const text = this.bytes.slice(this.at, this.at + length);
    this.at += length;
    return text;
  }
}

// { output } for a text that translated, { failure: { messageBytes, offset } }
// for one that did not.
export function readTranslation(bytes) {
  const record = new RecordReader(bytes);
  if (record.number() === 0) return { output: record.text() };
  const offset = record.number();
  return { failure: { messageBytes: record.text(), offset } };
}

const sessionEndings = ['end', 'eof', 'failure'];

// The SessionResult of sltranslate.d.ts.
export function readSession(bytes) {
  const record = new RecordReader(bytes);
  const expressions = [];
  for (;;) {
    const entry = record.number();
    if (entry === 0) {
      const start = record.number();
      const end = record.number();
      expressions.push({ start, end, output: record.text() });
      continue;
    }
    const ending = sessionEndings[entry - 1];
    if (ending === 'end') return { expressions, ending };
    const offset = record.number();
    return { expressions, ending, failure: { messageBytes: record.text(), offset } };
  }
}

// { stdout, stderr, status }.
export function readConsole(bytes) {
  const record = new RecordReader(bytes);
  const stdout = record.text();
  const stderr = record.text();
  return { stdout, stderr, status: record.number() };
}
