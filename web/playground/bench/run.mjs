// Times the built playground in headless Chromium and prints the figures as a Markdown table:
// - the size of what the page loads, gzipped;
// - typing in a 10 KB input: the main thread's work per keystroke, and keystrokes that took a frame or more
//   from the key to the next paint (the browser's own Event Timing);
// - a 1 MB flat list: from the keystroke that closes it to the frame that shows its translation;
// - a flat list whose translation is tens of megabytes: the time to show it, and keystrokes and scrolling
//   in the page while it is shown.
// Usage: node bench/run.mjs [--repeats N] [--only sizes,typing,1mb,8mb]
// (after web/playground/build; not a test: figures, no verdicts)
import { gzipSync } from 'node:zlib';
import { readFileSync } from 'node:fs';
import * as esbuild from 'esbuild';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { launch, serve, pageDir } from '../test/support/browser.mjs';
import { fragmentFor } from '../test/support/page.mjs';

const { values } = parseArgs({
  options: {
    repeats: { type: 'string', default: '7' },
    only: { type: 'string', default: 'sizes,typing,1mb,8mb' },
  },
});
const repeats = Number(values.repeats);
const only = values.only.split(',');
const rows = [];
const row = (what, figure) => {
  rows.push([what, figure]);
  console.error(`${what}: ${figure}`);
};

const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
const ms = (value) => (Number.isFinite(value) ? `${value.toFixed(1)} ms` : 'none');

// "(1 2 3 ... n" of about `bytes` bytes: the flat list without its closing bracket.
function openFlatList(bytes) {
  const parts = ['('];
  let size = 1;
  for (let n = 1; size < bytes; n++) {
    const numeral = `${n} `;
    parts.push(numeral);
    size += numeral.length;
  }
  return parts.join('');
}

async function sizes() {
  const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
  const files = [
    'index.html',
    'playground.css',
    'preflight.js',
    'playground.js',
    'worker.js',
    'dist/sltranslate-core.wasm',
  ];
  for (const file of files) {
    const bytes = readFileSync(join(pageDir, file));
    row(
      `size: ${file}, as served / gzipped`,
      `${kb(bytes.length)} / ${kb(gzipSync(bytes, { level: 9 }).length)}`,
    );
  }
  // How much of the page's script is the editor component: its packages' share of the minified bundle.
  const { metafile } = await esbuild.build({
    absWorkingDir: join(dirname(fileURLToPath(import.meta.url)), '..'),
    entryPoints: ['src/playground.js'],
    bundle: true,
    minify: true,
    format: 'esm',
    write: false,
    outdir: 'out',
    metafile: true,
  });
  const inputs = Object.entries(Object.values(metafile.outputs)[0].inputs);
  const share = (test) =>
    inputs.filter(([path]) => test(path)).reduce((sum, [, input]) => sum + input.bytesInOutput, 0);
  row(
    "size: playground.js, minified: the editor component (CodeMirror and its packages) / the page's own code",
    `${kb(share((path) => path.includes('node_modules/')))} / ${kb(share((path) => !path.includes('node_modules/')))}`,
  );
}

// From each keydown to the frame after it (a task queued from the next animation frame runs once that
// frame is drawn), and from each keydown to the frame after the translation it caused is shown.
async function instrument(page) {
  await page.evaluate(() => {
    window.bench = { keys: [], shown: [], slowKeys: 0, key: 0 };
    const afterNextFrame = (record) =>
      requestAnimationFrame(() => {
        const channel = new MessageChannel();
        channel.port1.onmessage = record;
        channel.port2.postMessage(null);
      });
    document.addEventListener(
      'keydown',
      (event) => {
        const start = event.timeStamp;
        const key = ++window.bench.key;
        afterNextFrame(() => window.bench.keys.push(performance.now() - start));
        // Only the latest keystroke waits for its translation: an earlier one's is never shown.
        const before = performance.getEntriesByName('playground:shown').at(-1)?.startTime ?? 0;
        const wait = () => {
          if (key !== window.bench.key) return;
          const mark = performance.getEntriesByName('playground:shown').at(-1);
          if (!mark || mark.startTime <= before) return requestAnimationFrame(wait);
          afterNextFrame(() =>
            window.bench.shown.push({ total: performance.now() - start, worker: mark.detail }),
          );
        };
        requestAnimationFrame(wait);
      },
      true,
    );
    // One entry for each keystroke that took a frame or more from the key to the next paint.
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) if (entry.name === 'keydown') window.bench.slowKeys++;
    }).observe({ type: 'event', durationThreshold: 16 });
  });
}

async function openWith(browser, url, text) {
  const page = await browser.newPage({ viewport: { width: 1200, height: 720 } });
  await page.goto(url + (text === undefined ? '' : await fragmentFor(text)));
  await page.waitForFunction(
    () => performance.getEntriesByName('playground:shown').length > 0,
    null,
    { timeout: 120_000 },
  );
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable');
  // From each keydown to the frame after it (a task queued from the next animation frame runs once that
  // frame is drawn), and from each keydown to the frame after the translation it caused is shown.
  await instrument(page);
  return { page, cdp };
}

// The renderer's main thread: the wall time of its tasks, and its CPU time, which a busy machine does
// not stretch.
async function mainThread(cdp) {
  const { metrics } = await cdp.send('Performance.getMetrics');
  const value = (name) => metrics.find((metric) => metric.name === name).value * 1000;
  return { tasks: value('TaskDuration'), cpu: value('ThreadTime') };
}

async function endOfInput(page) {
  await page.getByRole('textbox', { name: 'Bracketed input' }).click();
  await page.keyboard.press('ControlOrMeta+End');
}

const typedKeys = 'g[h[(1 2 3)]; "four"; [p --> q; t --> r]]'.repeat(3);

// Types the keys at the end of the text, and gives the main thread's task time and CPU time for each.
async function typeAtEnd(page, cdp, textbox) {
  await textbox.click();
  await page.keyboard.press('ControlOrMeta+End');
  await page.keyboard.type('\n\n');
  await page.waitForTimeout(300);
  await page.evaluate(() => Object.assign(window.bench, { keys: [], slowKeys: 0 }));
  const before = await mainThread(cdp);
  await page.keyboard.type(typedKeys, { delay: 40 });
  await page.waitForTimeout(500);
  const after = await mainThread(cdp);
  return {
    tasks: (after.tasks - before.tasks) / typedKeys.length,
    cpu: (after.cpu - before.cpu) / typedKeys.length,
  };
}

async function typing10KB(browser, url) {
  const expression = '[null[xs] --> ();\n t --> cons[f[first[xs]]; map[f; rest[xs]]]]\n\n';
  const text = expression.repeat(Math.ceil(10_240 / expression.length)).trimEnd();

  // The yardstick: the browser's own text area holding the same text, with nothing behind it.
  const plain = await browser.newPage({ viewport: { width: 1200, height: 720 } });
  await plain.setContent('<textarea rows="30" cols="80"></textarea>');
  await plain.locator('textarea').fill(text);
  const plainCdp = await plain.context().newCDPSession(plain);
  await plainCdp.send('Performance.enable');
  await instrument(plain);
  const yardstick = await typeAtEnd(plain, plainCdp, plain.locator('textarea'));
  const plainBench = await plain.evaluate(() => window.bench);
  await plain.close();

  const { page, cdp } = await openWith(browser, url, text);
  const typed = await typeAtEnd(page, cdp, page.getByRole('textbox', { name: 'Bracketed input' }));
  const bench = await page.evaluate(() => window.bench);
  row(
    `10 KB input (${text.length} bytes): main thread per keystroke, its translation shown included: task time / CPU time`,
    `${ms(typed.tasks)} / ${ms(typed.cpu)}`,
  );
  row(
    '10 KB input: the same typing in a bare text area (the yardstick): task time / CPU time',
    `${ms(yardstick.tasks)} / ${ms(yardstick.cpu)} (the playground: ${(typed.cpu / yardstick.cpu).toFixed(1)} × its CPU time)`,
  );
  row(
    '10 KB input: keydown to the next frame drawn, median / slowest',
    `${ms(median(bench.keys))} / ${ms(Math.max(...bench.keys))}`,
  );
  row(
    '10 KB input: keystrokes that took 16 ms or more from the key to the next paint (Event Timing), the playground / the text area',
    `${bench.slowKeys} / ${plainBench.slowKeys} of ${typedKeys.length}`,
  );
  row(
    '10 KB input: keydown to the next frame drawn, the text area: median / slowest',
    `${ms(median(plainBench.keys))} / ${ms(Math.max(...plainBench.keys))}`,
  );
  await page.close();
}

async function flatList1MB(browser, url) {
  const text = openFlatList(1 << 20);
  const { page, cdp } = await openWith(browser, url, text);
  await endOfInput(page);
  const closing = [];
  const opening = [];
  const before = await mainThread(cdp);
  for (let i = 0; i < repeats; i++) {
    for (const [key, times] of [
      [')', closing],
      ['Backspace', opening],
    ]) {
      await page.evaluate(() => (window.bench.shown.length = 0));
      await page.keyboard.press(key);
      await page.waitForFunction(() => window.bench.shown.length > 0, null, { timeout: 60_000 });
      times.push(await page.evaluate(() => window.bench.shown[0]));
      await page.waitForTimeout(100);
    }
  }
  const after = await mainThread(cdp);
  const total = (list) => median(list.map((time) => time.total));
  const worker = (list) => median(list.map((time) => time.worker));
  row(
    `1 MB flat list (${text.length + 1} bytes): keystroke that closes it to its translation shown, median of ${repeats}`,
    ms(total(closing)),
  );
  row(
    '1 MB flat list: of which in the worker (encode, translate, decode the part shown)',
    ms(worker(closing)),
  );
  row(
    '1 MB flat list: keystroke that opens it again to its bracket shown as still open, median',
    ms(total(opening)),
  );
  row(
    "1 MB flat list: the page's main thread, CPU time per keystroke and its translation shown",
    ms((after.cpu - before.cpu) / (2 * repeats)),
  );
  await page.close();
}

// Too long for an address: pasted, as a user would bring it. A list of ones: five bytes out for each
// byte in.
async function hugeOutput(browser, url) {
  const text = '(' + '1 '.repeat(4 << 20) + ')';
  const { page } = await openWith(browser, url);
  await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
  await page.evaluate((text) => navigator.clipboard.writeText(text), text);
  await page.getByRole('textbox', { name: 'Bracketed input' }).click();
  await page.keyboard.press('ControlOrMeta+A');
  await page.evaluate(() => (window.bench.shown.length = 0));
  await page.keyboard.press('ControlOrMeta+V');
  await page.waitForFunction(() => window.bench.shown.length > 0, null, { timeout: 120_000 });
  const pasted = (await page.evaluate(() => window.bench.shown[0])).total;
  const notes = await page.locator('#notes').textContent();
  const outputSize = notes.match(/of ([\d.]+ MB)/)?.[1];
  row(
    `8 MB list of ones (${text.length} bytes), pasted: keystroke to its translation shown (${outputSize} out, 1 MB shown)`,
    ms(pasted),
  );

  // Keystrokes while it is shown: an edit far from the end, then back.
  await page.getByRole('textbox', { name: 'Bracketed input' }).click();
  await page.keyboard.press('ControlOrMeta+Home');
  await page.keyboard.press('End');
  await page.evaluate(() => (window.bench.keys.length = 0));
  for (let i = 0; i < 10; i++) {
    await page.keyboard.press('ArrowLeft');
    await page.waitForTimeout(50);
  }
  const keys = await page.evaluate(() => window.bench.keys);
  row(
    '8 MB list of ones: arrow keys in the input while its output is shown, median / slowest',
    `${ms(median(keys))} / ${ms(Math.max(...keys))}`,
  );

  // Scrolling the output to its end and back, a frame at a time.
  const frames = await page.evaluate(async () => {
    const scroller = document.getElementById('output').shadowRoot.querySelector('.cm-scroller');
    const times = [];
    let last = performance.now();
    for (let i = 0; i < 30; i++) {
      scroller.scrollTop = i % 2 ? 0 : scroller.scrollHeight;
      scroller.scrollLeft = i % 2 ? 0 : scroller.scrollWidth * Math.random();
      await new Promise((resolve) => requestAnimationFrame(resolve));
      const now = performance.now();
      times.push(now - last);
      last = now;
    }
    return times;
  });
  row(
    '8 MB list of ones: frames while the output pane jumps across its 1 MB, median / slowest',
    `${ms(median(frames))} / ${ms(Math.max(...frames))}`,
  );

  // A keystroke that changes the whole translation: the closing bracket taken away and put back.
  await page.keyboard.press('ControlOrMeta+End');
  const times = [];
  for (const key of ['Backspace', ')', 'Backspace', ')']) {
    await page.evaluate(() => (window.bench.shown.length = 0));
    await page.keyboard.press(key);
    await page.waitForFunction(() => window.bench.shown.length > 0, null, { timeout: 120_000 });
    times.push(await page.evaluate(() => window.bench.shown[0].total));
  }
  row('8 MB list of ones: keystroke to the new translation shown, median of 4', ms(median(times)));
  await page.close();
}

const server = await serve();
const browser = await launch();
process.on('unhandledRejection', (error) => {
  console.error(String(error?.message ?? error).slice(0, 500));
  process.exit(1);
});
try {
  if (only.includes('sizes')) await sizes();
  if (only.includes('typing')) await typing10KB(browser, server.url);
  if (only.includes('1mb')) await flatList1MB(browser, server.url);
  if (only.includes('8mb')) await hugeOutput(browser, server.url);
} finally {
  await browser.close();
  await server.close();
}
console.log('| measure | figure |\n|---|---|');
for (const [what, figure] of rows) console.log(`| ${what} | ${figure} |`);
