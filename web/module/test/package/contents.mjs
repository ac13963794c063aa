// Reads what `npm pack --dry-run --json` says the tarball will hold, lists
// every file, and fails unless it is exactly the package's files: the
// README and the LICENSE among them, which npm packs without a word only
// when they are there.

import { readFileSync } from 'node:fs';

const expected = [
  'LICENSE',
  'README.md',
  'arguments.mjs',
  'dist/sltranslate-core.mjs',
  'dist/sltranslate-core.wasm',
  'package.json',
  'records.mjs',
  'sltranslate.d.ts',
  'sltranslate.mjs',
  'text.mjs',
];

const [pack] = JSON.parse(readFileSync(process.argv[2], 'utf8'));
console.log(`${pack.filename} will hold ${pack.files.length} files:`);
for (const { path, size } of pack.files) console.log(`  ${String(size).padStart(8)}  ${path}`);

const packed = pack.files.map(({ path }) => path);
const missing = expected.filter((path) => !packed.includes(path));
const unexpected = packed.filter((path) => !expected.includes(path));
if (missing.length > 0 || unexpected.length > 0) {
  console.error(`the package lacks: ${missing.join(', ') || 'nothing'}`);
  console.error(`the package holds besides: ${unexpected.join(', ') || 'nothing'}`);
  process.exit(1);
}
