// The playground opened in a browser page, and what a user reads from it.
import assert from 'node:assert/strict';
import { packText, writeFragment } from '../../src/address.js';

// Opens the page; every error it logs or throws, and every request it makes outside its own folder, is
// gathered in `errors`, which a test expects empty. `before(context)` runs before the page loads.
export async function openPage(
  browser,
  url,
  {
    hash = '',
    colorScheme = 'light',
    viewport = { width: 1200, height: 720 },
    before,
    javaScriptEnabled = true,
  } = {},
) {
  const context = await browser.newContext({ colorScheme, viewport, javaScriptEnabled });
  await before?.(context);
  const page = await context.newPage();
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning')
      errors.push(`${message.type()}: ${message.text()}`);
  });
  page.on('pageerror', (error) => errors.push(`page error: ${error.message}`));
  page.on('request', (request) => {
    if (!/^(blob|data):/.test(request.url()) && !request.url().startsWith(url))
      errors.push(`request: ${request.url()}`);
  });
  await page.goto(url + hash);
  if (javaScriptEnabled) await page.getByRole('textbox', { name: 'Bracketed input' }).waitFor();
  return { page, context, errors };
}

// The fragment that holds `text`, as the page writes it.
export async function fragmentFor(
  text,
  { encoding = 'utf-8', transcript = false, wrap = true } = {},
) {
  return writeFragment({ packed: await packText(text), encoding, transcript, wrap });
}

// A pane's text as shown, its lines joined by line feeds. The editors draw only the lines in view, which
// holds the whole of every text a test reads this way.
function paneText(id) {
  const lines = document.getElementById(id).shadowRoot.querySelectorAll('.cm-line');
  return Array.from(lines, (line) => line.textContent).join('\n');
}

export const inputText = (page) => page.evaluate(paneText, 'input');
export const outputText = (page) => page.evaluate(paneText, 'output');

// Waits until `read(page)` gives `expected` (or matches it, a RegExp), and fails with what it gives instead.
export async function eventually(read, page, expected, timeout = 10_000) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const actual = await read(page);
    const done = expected instanceof RegExp ? expected.test(actual) : actual === expected;
    if (done || Date.now() > deadline) {
      return expected instanceof RegExp
        ? assert.match(actual, expected)
        : assert.deepEqual(actual, expected);
    }
    await new Promise((resolve) => setTimeout(resolve, 25));
  }
}

export const expectOutput = (page, expected) => eventually(outputText, page, expected);

export async function clearInput(page) {
  await page.getByRole('textbox', { name: 'Bracketed input' }).click();
  await page.keyboard.press('ControlOrMeta+A');
  await page.keyboard.press('Backspace');
}

// Types `text` key by key, Enter for each line feed, as a user does.
export async function typeInput(page, text) {
  await page.getByRole('textbox', { name: 'Bracketed input' }).focus();
  await page.keyboard.type(text, { delay: 5 });
}

// The text of the failing place marked in the input ('' for the end of the text), or null when nothing is
// marked; with 'cm-open', of the bracket still open. A character drawn as a picture gives the picture's
// name: "Control character U+0000".
export function markedPlace(page, className = 'cm-failure') {
  return page.evaluate((className) => {
    const mark = document.getElementById('input').shadowRoot.querySelector(`.${className}`);
    if (!mark) return null;
    if (mark.classList.contains('cm-place')) return '';
    return mark.querySelector('.cm-specialChar')?.title ?? mark.textContent;
  }, className);
}
