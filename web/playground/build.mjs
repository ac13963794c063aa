// Builds the page into one folder that any static web server can serve: index.html, the bundled script,
// worker and style sheet, the translator's WebAssembly, and licenses.txt, the notices of all of it.
// Usage: node build.mjs OUT_DIR
// The module must be built first (web/module/dist/). The page's footer names the module's version and
// the address of the project's source, both from web/module/package.json.
import * as esbuild from 'esbuild';
import { copyFileSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { licences } from './licenses.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const out = process.argv[2] && resolve(process.argv[2]);
if (!out) throw new Error('usage: node build.mjs OUT_DIR');
const moduleDir = join(here, '../module');
const dist = join(moduleDir, 'dist');

rmSync(out, { recursive: true, force: true });
mkdirSync(out, { recursive: true });
const common = {
  absWorkingDir: here,
  outdir: out,
  bundle: true,
  minify: true,
  sourcemap: 'linked',
  metafile: true,
  // Browsers from 2023 on: top-level await, module workers, CompressionStream('deflate-raw').
  target: ['chrome108', 'firefox113', 'safari16.4'],
  logLevel: 'warning',
};
const page = await esbuild.build({
  ...common,
  entryPoints: ['src/playground.js', 'src/worker.js', 'src/playground.css'],
  format: 'esm',
  // The module loads Node's own modules only when it runs in Node; the page never does.
  external: ['node:*', 'fs', 'path', 'module', 'url', 'crypto', 'worker_threads'],
});
// Runs in browsers too old for the rest, to say so: a classic script, in the syntax of 2015.
const preflight = await esbuild.build({
  ...common,
  entryPoints: ['src/preflight.js'],
  format: 'iife',
  target: 'es2015',
});

const modulePackage = JSON.parse(readFileSync(join(moduleDir, 'package.json'), 'utf8'));
writeFileSync(
  join(out, 'index.html'),
  aboutFilledIn(readFileSync(join(here, 'index.html'), 'utf8'), modulePackage),
);
copyFileSync(join(here, 'favicon.svg'), join(out, 'favicon.svg'));
copyFileSync(join(here, 'src/noscript.css'), join(out, 'noscript.css'));
writeFileSync(
  join(out, 'licenses.txt'),
  licences({
    metafiles: [page.metafile, preflight.metafile],
    workingDir: here,
    projectLicence: readFileSync(join(here, '../../LICENSE'), 'utf8'),
  }),
);
// The module fetches its WebAssembly from dist/ beside itself, that is beside worker.js.
mkdirSync(join(out, 'dist'));
for (const file of readdirSync(dist).filter((name) => name.endsWith('.wasm'))) {
  copyFileSync(join(dist, file), join(out, 'dist', file));
}

// The footer's version, and its link to the source where the package names the project's address.
function aboutFilledIn(html, { version, repository, homepage }) {
  if (!/^\d+\.\d+\.\d+/.test(version ?? ''))
    throw new Error(`web/module/package.json: no version: ${version}`);
  const address = sourceAddress(repository, homepage);
  if (!address)
    console.warn('web/module/package.json names no repository: the page links to no source');
  const link = address
    ? ` · <a href="${address.replace(/&/g, '&amp;').replace(/"/g, '&quot;')}">Source</a>`
    : '';
  return html.replace('@VERSION@', version).replace('<!--source-->', link);
}

// An https address for a browser: npm's forms "git+https://….git" and "github:owner/name" included.
function sourceAddress(repository, homepage) {
  const given = typeof repository === 'string' ? repository : repository?.url;
  let address =
    given
      ?.replace(/^git\+/, '')
      .replace(/\.git$/, '')
      .replace(/^github:/, 'https://github.com/') ?? homepage;
  if (address && !/^https:\/\/[^\s"<>]+$/.test(address)) address = homepage;
  return address && /^https:\/\/[^\s"<>]+$/.test(address) ? address : null;
}
