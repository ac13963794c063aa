// The playground in a real browser: Debian's Chromium loads the built page from a local server, and each
// test uses it as a person would, by keyboard and mouse, and reads what the page shows.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { launch, serve, pageDir } from './support/browser.mjs';
import {
  openPage,
  fragmentFor,
  inputText,
  outputText,
  expectOutput,
  eventually,
  clearInput,
  typeInput,
  markedPlace,
} from './support/page.mjs';

const PROMPT = 'Please enter the small lisp expression, followed by two carriage return to translate!\n';
const screenshots = process.env.SCREENSHOT_DIR ?? join(pageDir, '../playground-screenshots');

describe('the playground page', () => {
  let browser;
  let server;
  const open = (options) => openPage(browser, server.url, options);
  const notes = (page) => page.locator('#notes').textContent();

  before(async () => {
    server = await serve();
    browser = await launch();
  });
  after(async () => {
    await browser?.close();
    await server?.close();
  });

  test('translates an expression as it is typed, key by key, and each one after an empty line', async () => {
    const { page, errors } = await open();
    await clearInput(page);
    await typeInput(page, 'f[x; 2]');
    await expectOutput(page, 'f (x ,(NUM "2"))\n\n');
    // The bracket before the cursor and its partner are marked.
    const matched = () =>
      page.evaluate(() =>
        Array.from(document.getElementById('input').shadowRoot.querySelectorAll('.cm-matchingBracket'), (mark) => mark.textContent),
      );
    await eventually(matched, page, ['[', ']']);
    await typeInput(page, '\n\n[a --> b;\nc --> d]');
    await expectOutput(page, 'f (x ,(NUM "2"))\n\nif a  then b \n   else if c  then d \n\n');
    await eventually((p) => p.locator('#summary').textContent(), page, /^2 expressions translated in \d+\.\d ms\.$/);
    assert.equal(await markedPlace(page), null);
    assert.deepEqual(errors, []);
  });

  test('a failing expression: the message as the program prints it, the place marked, the translations before it kept', async () => {
    const { page, errors } = await open();
    await clearInput(page);
    await typeInput(page, 'x\n\n(a !b)');
    await expectOutput(page, 'x \n\nFail: Invalid Small Lisp Expression !b)');
    assert.equal(await markedPlace(page), '!');
    await eventually((p) => p.locator('#failure-place').textContent(), page, 'The failing place: line 3, column 4.');

    // The button under the output takes the keyboard to the place.
    await page.getByRole('button', { name: 'Show it in the input' }).click();
    const selected = await page.evaluate(() => document.getElementById('input').shadowRoot.getSelection().toString());
    assert.equal(selected, '!');

    // A bracket left open is marked where it was opened.
    await clearInput(page);
    await typeInput(page, '[a --> b');
    await expectOutput(page, 'Fail: Invalid Expression: athenb');
    assert.equal(await markedPlace(page), '[');
    assert.deepEqual(errors, []);
  });

  test('a shared link brings back the same input, options and output', async () => {
    const first = await open();
    await clearInput(first.page);
    await typeInput(first.page, 'g[(1 "two")]\n\n(a !b)');
    await first.page.getByLabel('Latin-1').check();
    await first.page.getByLabel('Show the console transcript').check();
    const transcript =
      PROMPT + 'g ((LST [(NUM "1"),(SYM "two")]))\n\n' + PROMPT + '\nFail: Invalid Small Lisp Expression !b)\n';
    await expectOutput(first.page, transcript);
    await eventually((p) => new URL(p.url()).hash.endsWith('&e=latin1&v=transcript'), first.page, true);
    const link = first.page.url();

    // Reloading the page brings it all back.
    await first.page.reload();
    await expectOutput(first.page, transcript);
    assert.equal(await inputText(first.page), 'g[(1 "two")]\n\n(a !b)');

    const second = await open();
    await second.page.goto(link);
    await expectOutput(second.page, transcript);
    assert.equal(await inputText(second.page), 'g[(1 "two")]\n\n(a !b)');
    assert.equal(await second.page.getByLabel('Latin-1').isChecked(), true);
    assert.equal(await second.page.getByLabel('Show the console transcript').isChecked(), true);
    assert.equal(await markedPlace(second.page), '!');

    // The same page, sent to another link: the address is read again.
    await second.page.evaluate(async (hash) => (location.hash = hash), await fragmentFor('(1 2)'));
    await expectOutput(second.page, '(LST [(NUM "1"),(NUM "2")])\n\n');
    assert.equal(await second.page.getByLabel('UTF-8').isChecked(), true);

    // An input that does not pack small enough is left out of the address, and the page says so.
    let seed = 1;
    const noise = Array.from({ length: 120_000 }, () => String.fromCharCode(97 + ((seed = (seed * 48271) % 2147483647) % 26)));
    const large = await open({ hash: await fragmentFor(noise.join('')) });
    await typeInput(large.page, ' ');
    await eventually(notes, large.page, /This input is too long to keep in the address/);
    assert.equal(new URL(large.page.url()).hash, '');

    // A broken link is said to be one, and the page still works.
    const broken = await open({ hash: '#t=AAAA' });
    assert.match(await broken.page.getByRole('alert').textContent(), /^This link's input could not be read/);
    await expectOutput(broken.page, 'f (x ,(NUM "2"))\n\n(LST [(NUM "1"),(SYM "two"),three ])\n\nif p  then (NUM "0")\n   else if q  then g (y )\n\n');
    assert.deepEqual([...first.errors, ...second.errors, ...large.errors, ...broken.errors], []);
  });

  test('the encoding switch: the same characters are other bytes to the translator', async () => {
    const { page, errors } = await open();
    await clearInput(page);
    await typeInput(page, 'café');
    // In UTF-8, é is two bytes: the first (Ã in Latin-1) is a letter and ends the name, the second starts
    // no token. The message holds that byte, which is no character by itself.
    await expectOutput(page, 'Fail: Invalid Small Lisp Expression \\xA9');
    assert.equal(await markedPlace(page), 'é');

    await page.getByLabel('Latin-1').check();
    await expectOutput(page, 'café \n\n');
    assert.equal(await markedPlace(page), null);

    await typeInput(page, '€');
    await expectOutput(page, 'Latin-1 has no byte for “€” (U+20AC): choose UTF-8, or take the character out.');
    assert.equal(await markedPlace(page), '€');
    await page.getByLabel('UTF-8').check();
    await expectOutput(page, 'Fail: Invalid Small Lisp Expression \\xA9€');

    // Half of a character, as a paste may bring: UTF-8 has no bytes for it.
    await clearInput(page);
    await page.evaluate(() => document.execCommand('insertText', false, 'x \ud83d y'));
    await expectOutput(page, 'UTF-8 has no bytes for U+D83D, half of a character whose other half is missing: take it out.');
    assert.equal(await markedPlace(page), '\ud83d');
    assert.deepEqual(errors, []);
  });

  test('the examples menu, by keyboard alone', async () => {
    const { page, errors } = await open();
    // The first stop of the keyboard is the menu.
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Examples');
    await page.keyboard.press('Enter');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    await expectOutput(page, 'if a  then b \n   else if c  then d \n\n');
    assert.equal(await inputText(page), '[a --> b;\n c --> d]');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'input');

    // Tab leaves the editor for the next control.
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'copy');

    // One of each form, by mouse.
    const forms = [
      ['Call', 'f (x ,(NUM "2"))\n\n'],
      ['List', '(LST [a ,b ,c ])\n\n'],
      ['Numeral', '(NUM "42")\n\n'],
      ['String literal', '(SYM "hello, world")\n\n'],
      ['Variable', 'x \n\n'],
      ['Nested', 'if null (xs ) then (LST [])\n   else if t  then cons (f (first (xs )),map (f ,rest (xs )))\n\n'],
      ['Failing: a character no token starts with', 'Fail: Invalid Small Lisp Expression + y]'],
      ['Failing: a bracket left open', 'Fail: Invalid Expression: ,a,b,c'],
    ];
    for (const [name, expected] of forms) {
      await page.getByText('Examples', { exact: true }).click();
      await page.getByRole('button', { name, exact: true }).click();
      await expectOutput(page, expected);
    }
    assert.equal(await markedPlace(page), '(');
    assert.deepEqual(errors, []);
  });

  test('the transcript switch shows exactly what the console writes, prompts and all', async () => {
    const { page, errors } = await open();
    await clearInput(page);
    await typeInput(page, 'f[x; 2]\n\n\n\nnever read');
    await expectOutput(page, 'f (x ,(NUM "2"))\n\n');
    assert.match(await notes(page), /The console stops at line 5/);
    await page.getByLabel('Show the console transcript').check();
    await expectOutput(page, PROMPT + 'f (x ,(NUM "2"))\n\n' + PROMPT);
    assert.equal(await page.getByRole('heading', { level: 2, name: 'Console transcript' }).count(), 1);
    await eventually(notes, page, /Exit status 0\./);
    await page.getByLabel('Show the console transcript').uncheck();
    await expectOutput(page, 'f (x ,(NUM "2"))\n\n');
    assert.deepEqual(errors, []);
  });

  test('copy puts the output on the clipboard; the download holds it too', async () => {
    const { page, context, errors } = await open();
    await context.grantPermissions(['clipboard-read', 'clipboard-write']);
    await clearInput(page);
    await typeInput(page, '(1 2)\n\nx');
    const expected = '(LST [(NUM "1"),(NUM "2")])\n\nx \n\n';
    await expectOutput(page, expected);
    await page.getByRole('button', { name: 'Copy' }).click();
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), expected);
    const [download] = await Promise.all([
      page.waitForEvent('download'),
      page.getByRole('button', { name: 'Download the whole translation, 33 bytes' }).click(),
    ]);
    assert.equal(download.suggestedFilename(), 'translation.txt');
    assert.equal(readFileSync(await download.path(), 'latin1'), expected);
    assert.deepEqual(errors, []);
  });

  test('bad input gives a message, never a blank page: deep nesting, an open literal, every byte', async () => {
    const { page, errors } = await open({ hash: await fragmentFor('('.repeat(1_000_000)) });
    // The innermost bracket left open is the last one, far out of view until the button brings it there.
    await expectOutput(page, 'Fail: Invalid Expression: ');
    await eventually((p) => p.locator('#failure-place').textContent(), page, 'The failing place: line 1, column 1000000.');
    await page.getByRole('button', { name: 'Show it in the input' }).click();
    await eventually(markedPlace, page, '(');

    await clearInput(page);
    await typeInput(page, '"abc');
    await expectOutput(page, '(SYM "abc)\n\n');

    // Every byte but the line feed, in Latin-1, and the page still translates after it.
    await page.getByLabel('Latin-1').check();
    const everyByte = Array.from({ length: 256 }, (_, i) => String.fromCharCode(i)).filter((c) => c !== '\n').join('');
    await page.evaluate(async (hash) => (location.hash = hash), await fragmentFor(everyByte, { encoding: 'latin1' }));
    await eventually((p) => p.locator('#failure-place').textContent(), page, 'The failing place: line 1, column 1.');
    // The editor shows control characters as their pictures.
    assert.match(await outputText(page), /^Fail: Invalid Small Lisp Expression ␀␁␂.* !"#.*ýþÿ$/);
    await clearInput(page);
    await typeInput(page, 'ok');
    await expectOutput(page, 'ok \n\n');
    assert.deepEqual(errors, []);
  });

  test('controls carry labels, the page its landmarks, and the output its live summary', async () => {
    const { page, errors } = await open();
    for (const [role, name] of [
      ['textbox', 'Bracketed input'],
      ['textbox', 'Output'],
      ['radio', 'UTF-8'],
      ['radio', 'Latin-1'],
      ['checkbox', 'Show the console transcript'],
      ['button', 'Copy'],
      ['group', 'Options'],
      ['main', undefined],
      ['banner', undefined],
      ['status', undefined],
    ]) {
      assert.equal(await page.getByRole(role, name ? { name, exact: true } : {}).count(), 1, `${role} ${name ?? ''}`);
    }
    await clearInput(page);
    await typeInput(page, '(a !b)');
    await eventually((p) => p.getByRole('status').textContent(), page, '0 expressions translated, then: Fail: Invalid Small Lisp Expression !b) (line 1, column 4).');
    assert.deepEqual(errors, []);
  });

  test('light and dark themes follow the system; a narrow screen stacks the panes', async () => {
    mkdirSync(screenshots, { recursive: true });
    const background = {};
    for (const colorScheme of ['light', 'dark']) {
      const { page, errors } = await open({ colorScheme, hash: await fragmentFor('f[x; 2]\n\n[a --> b;\n c --> d]\n\n(1 "two" three)\n\n(a !b)') });
      await expectOutput(page, 'f (x ,(NUM "2"))\n\nif a  then b \n   else if c  then d \n\n(LST [(NUM "1"),(SYM "two"),three ])\n\nFail: Invalid Small Lisp Expression !b)');
      background[colorScheme] = await page.evaluate(() => getComputedStyle(document.body).backgroundColor);
      await page.screenshot({ path: join(screenshots, `playground-${colorScheme}.png`) });
      assert.deepEqual(errors, []);
    }
    assert.equal(background.light, 'rgb(246, 247, 249)');
    assert.equal(background.dark, 'rgb(18, 20, 24)');

    const { page, errors } = await open({ viewport: { width: 420, height: 900 } });
    const input = await page.locator('#input').boundingBox();
    const output = await page.locator('#output').boundingBox();
    assert.ok(output.y >= input.y + input.height, 'the output pane is below the input pane');
    await page.screenshot({ path: join(screenshots, 'playground-narrow.png'), fullPage: true });
    assert.deepEqual(errors, []);
  });
});
