// A static server for the built page on 127.0.0.1: files only, each sent with the page's
// Content-Security-Policy as a header. A worker takes its policy from the header its script comes with,
// never from the page's <meta> tag: the header is what covers the translator's worker.
// Usage: node server.mjs DIR [PORT]  (web/playground/serve builds the page and runs this)
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { readFileSync } from 'node:fs';
import { extname, join, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.mjs': 'text/javascript',
  '.css': 'text/css',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.map': 'application/json',
  '.txt': 'text/plain; charset=utf-8',
};

// The policy of the page's <meta> tag, so that the header and the tag are one policy.
export function pagePolicy(dir) {
  const html = readFileSync(join(dir, 'index.html'), 'utf8');
  const policy = html.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/);
  if (!policy) throw new Error(`${dir}/index.html has no Content-Security-Policy`);
  return policy[1];
}

// Serves `dir`; with `policy: false`, as a plain static server does, with no header of the page's own.
export async function serve(dir, { port = 0, policy = true } = {}) {
  const root = resolve(dir);
  const headers = policy ? { 'content-security-policy': pagePolicy(root) } : {};
  const server = createServer(async (request, response) => {
    let file;
    try {
      const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
      file = resolve(root, '.' + (path.endsWith('/') ? path + 'index.html' : path));
    } catch {
      return response.writeHead(400).end();
    }
    // Nothing outside the folder, however the path is spelled.
    if (!file.startsWith(root + sep)) return response.writeHead(404).end();
    try {
      const body = await readFile(file);
      response.writeHead(200, {
        'content-type': types[extname(file)] ?? 'application/octet-stream',
        ...headers,
      });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((done) => server.listen(port, '127.0.0.1', done));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((done) => server.close(done)),
  };
}

if (process.argv[1] && pathToFileURL(process.argv[1]).href === import.meta.url) {
  const [dir, port = '8000'] = process.argv.slice(2);
  if (!dir) throw new Error('usage: node server.mjs DIR [PORT]');
  const { url } = await serve(dir, { port: Number(port) });
  console.log(`Serving the playground on ${url}`);
}
