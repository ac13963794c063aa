// The playground opened in a browser page, and what a user reads from it.
import assert from 'node:assert/strict';
import { packText, writeFragment } from '../../src/address.js';

// Opens the page; every error it logs or throws is gathered in `errors`, which a test expects empty.
export async function openPage(browser, url, { hash = '', colorScheme = 'light', viewport = { width: 1200, height: 720 } } = {}) {
  const context = await browser.newContext({ colorScheme, viewport });
  const page = await context.newPage();
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning') errors.push(`${message.type()}: ${message.text()}`);
  });
  page.on('pageerror', (error) => errors.push(`page error: ${error.message}`));
  await page.goto(url + hash);
  await page.getByRole('textbox', { name: 'Bracketed input' }).waitFor();
  return { page, context, errors };
}

// The fragment that holds `text`, as the page writes it.
export async function fragmentFor(text, { encoding = 'utf-8', transcript = false } = {}) {
  return writeFragment({ packed: await packText(text), encoding, transcript });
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
      return expected instanceof RegExp ? assert.match(actual, expected) : assert.deepEqual(actual, expected);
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

// The text of the failing place marked in the input, or null when nothing is marked.
export function markedPlace(page) {
  return page.evaluate(() => {
    const mark = document.getElementById('input').shadowRoot.querySelector('.cm-failure, .cm-place');
    return mark && (mark.classList.contains('cm-place') ? '' : mark.textContent);
  });
}
