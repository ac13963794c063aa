// Builds the page into one folder that any static web server can serve: index.html, the bundled script,
// worker and style sheet, and the translator's WebAssembly. Usage: node build.mjs OUT_DIR
// The module must be built first (web/module/dist/).
import * as esbuild from 'esbuild';
import { copyFileSync, mkdirSync, readdirSync, rmSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const out = process.argv[2];
if (!out) throw new Error('usage: node build.mjs OUT_DIR');
const dist = join(here, '../module/dist');

rmSync(out, { recursive: true, force: true });
mkdirSync(out, { recursive: true });
await esbuild.build({
  absWorkingDir: here,
  entryPoints: ['src/playground.js', 'src/worker.js', 'src/playground.css'],
  outdir: out,
  bundle: true,
  format: 'esm',
  minify: true,
  sourcemap: 'linked',
  // Browsers from 2023 on: top-level await, module workers, CompressionStream('deflate-raw').
  target: ['chrome108', 'firefox113', 'safari16.4'],
  // The module loads Node's own modules only when it runs in Node; the page never does.
  external: ['node:*', 'fs', 'path', 'module', 'url', 'crypto', 'worker_threads'],
  logLevel: 'warning',
});
for (const file of ['index.html', 'favicon.svg']) copyFileSync(join(here, file), join(out, file));
// The module fetches its WebAssembly from dist/ beside itself, that is beside worker.js.
mkdirSync(join(out, 'dist'));
for (const file of readdirSync(dist).filter((name) => name.endsWith('.wasm'))) {
  copyFileSync(join(dist, file), join(out, 'dist', file));
}
