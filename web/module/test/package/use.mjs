// Run in a scratch project that installed the packed tarball by its path:
// the package is there with its README and LICENSE and the version asked
// for, and each example of its README, run from this project through the
// package's name, prints what the README says it prints.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';

const [version, projectLicense] = process.argv.slice(2);
const installed = 'node_modules/sltranslate/';
const manifest = JSON.parse(readFileSync(`${installed}package.json`, 'utf8'));
assert.equal(manifest.version, version);
assert.equal(readFileSync(`${installed}LICENSE`, 'utf8'), readFileSync(projectLicense, 'utf8'));

// A ```js block, then "prints", then the ```text block of what it prints.
const example = /```js\n([\s\S]*?)```\n\nprints\n\n```text\n([\s\S]*?)```/g;
const readme = readFileSync(`${installed}README.md`, 'utf8');
const examples = [...readme.matchAll(example)];
assert.ok(examples.length >= 4, `${examples.length} examples in the README`);
examples.forEach(([, code, printed], i) => {
  const file = `example-${i + 1}.mjs`;
  writeFileSync(file, code);
  assert.equal(execFileSync(process.execPath, [file], { encoding: 'utf8' }), printed, file);
});
// A CommonJS file cannot require it (it loads with top-level await), and
// loads it with import(), as the README says.
const commonjs = [
  "const assert = require('node:assert/strict');",
  "assert.throws(() => require('sltranslate'), { code: /^ERR_REQUIRE_(ESM|ASYNC_MODULE)$/ });",
  "import('sltranslate').then(({ translate }) => process.stdout.write(translate('f[x]')));",
];
writeFileSync('commonjs.cjs', commonjs.join('\n'));
assert.equal(execFileSync(process.execPath, ['commonjs.cjs'], { encoding: 'utf8' }), 'f (x )\n\n');

console.log(
  `sltranslate ${version} installed; on Node ${process.version} its README's ${examples.length}` +
    ' examples print as it says, and CommonJS loads it with import()',
);
