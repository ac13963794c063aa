// The text of licenses.txt: the notices of everything the built page holds. The project's own licence;
// each npm package that esbuild put into the bundles, as their metafiles list them, with its own licence
// file; and what Emscripten links into the translator's WebAssembly and its loader: Emscripten's runtime
// and musl, its C library.
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';

const RULE = '='.repeat(78);

// The files of which some bytes are in an output: an input that tree-shaking left out entirely is not.
const bundledFiles = (metafiles) =>
  metafiles.flatMap((metafile) =>
    Object.values(metafile.outputs).flatMap((output) =>
      Object.entries(output.inputs)
        .filter(([, input]) => input.bytesInOutput > 0)
        .map(([path]) => path),
    ),
  );

// The packages that bundled files come from: [name, directory] pairs.
function bundledPackages(metafiles, workingDir) {
  const packages = new Map();
  for (const path of bundledFiles(metafiles)) {
    const found = path.match(/(?:^|\/)node_modules\/((?:@[^/]+\/)?[^/]+)\//);
    if (found)
      packages.set(found[1], join(workingDir, path.slice(0, found.index + found[0].length)));
  }
  return [...packages].sort(([a], [b]) => a.localeCompare(b));
}

function licenceFile(dir) {
  const name = readdirSync(dir).find((file) => /^(licen[cs]e|copying)(\.|$)/i.test(file));
  if (!name) throw new Error(`${dir} holds no licence file`);
  return readFileSync(join(dir, name), 'utf8').trim();
}

// Emscripten's licence: its own LICENSE where the installation has it; Debian's copyright file leaves
// it out and says the same in its first paragraph and its Expat licence.
function emscriptenNotice(root) {
  if (existsSync(join(root, 'LICENSE'))) return readFileSync(join(root, 'LICENSE'), 'utf8').trim();
  const paragraphs = readFileSync('/usr/share/doc/emscripten/copyright', 'utf8').split(/\n\s*\n/);
  const first = paragraphs.find((paragraph) => /^Files:\s*\*\s*$/m.test(paragraph));
  const expat = paragraphs.find((paragraph) => paragraph.startsWith('License: Expat\n'));
  return `${first.trim()}\n\n${expat.trim()}`;
}

function compiledIn() {
  const root = execFileSync('em-config', ['EMSCRIPTEN_ROOT'], { encoding: 'utf8' }).trim();
  const version = readFileSync(join(root, 'emscripten-version.txt'), 'utf8')
    .trim()
    .replace(/"/g, '');
  // musl's file goes on to list its contributors and the origins of some of its files; the licence is
  // its first part, up to the second rule.
  const musl = readFileSync(join(root, 'system/lib/libc/musl/COPYRIGHT'), 'utf8').split(
    /^-{20,}$/m,
  );
  return [
    {
      title: `Emscripten ${version}: the translator's loader (in worker.js) and the runtime in dist/sltranslate-core.wasm`,
      text: emscriptenNotice(root),
    },
    {
      title: "musl, Emscripten's C library, parts of which are in dist/sltranslate-core.wasm",
      text: musl.slice(0, 2).join('').trim(),
    },
  ];
}

export function licences({ metafiles, workingDir, projectLicence }) {
  const sections = [
    { title: 'sltranslate: the page and the translator', text: projectLicence.trim() },
  ];
  // Packages under the same licence text share one copy of it.
  const byText = new Map();
  for (const [name, dir] of bundledPackages(metafiles, workingDir)) {
    const { version, license, description } = JSON.parse(
      readFileSync(join(dir, 'package.json'), 'utf8'),
    );
    const text = licenceFile(dir);
    if (!byText.has(text)) byText.set(text, []);
    byText
      .get(text)
      .push(`${name} ${version} (${license})${description ? `: ${description}` : ''}`);
  }
  for (const [text, names] of byText) sections.push({ title: names.join('\n'), text });
  if (bundledFiles(metafiles).some((path) => path.endsWith('dist/sltranslate-core.mjs')))
    sections.push(...compiledIn());

  const contents = sections
    .flatMap(({ title }) => title.split('\n'))
    .map((line) => `- ${line}`)
    .join('\n');
  const body = sections
    .map(({ title, text }) => `${RULE}\n${title}\n${RULE}\n\n${text}\n`)
    .join('\n');
  return `The notices and licences of everything this page is made of:\n\n${contents}\n\n${body}`;
}
