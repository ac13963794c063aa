// Debian's Chromium, driven by playwright-core, and the built page served on 127.0.0.1.
import { chromium } from 'playwright-core';
import { fileURLToPath } from 'node:url';
import { join } from 'node:path';
import { serve as serveDir } from '../../server.mjs';

// The built page (web/playground/build); `check` builds it into build-wasm/playground.
export const pageDir =
  process.env.PLAYGROUND_DIR ??
  join(fileURLToPath(new URL('.', import.meta.url)), '../../../../build-wasm/playground');

// The page as `serve` serves it, its policy in a header; `{policy: false}` as a plain static server does.
export const serve = (options) => serveDir(pageDir, options);

// Chromium on a machine with no display and no network but the loopback. As root it starts only
// without its sandbox.
export function launch() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: [
      ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
}
