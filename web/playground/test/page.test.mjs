// The playground in a real browser: Debian's Chromium loads the built page from a local server, and each
// test uses it as a person would, by keyboard and mouse, and reads what the page shows.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launch, serve, pageDir } from './support/browser.mjs';
import { unpackText, readFragment } from '../src/address.js';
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

const PROMPT =
  'Please enter the small lisp expression, followed by two carriage return to translate!\n';
const screenshots = process.env.SCREENSHOT_DIR ?? join(pageDir, '../playground-screenshots');

describe('the playground page', () => {
  let browser;
  let server;
  const open = (options) => openPage(browser, server.url, options);
  const notes = (page) => page.locator('#notes').textContent();
  const failurePlace = (page) => page.locator('#failure-place').textContent();
  const summaryLine = (page) => page.locator('#summary').textContent();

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
        Array.from(
          document.getElementById('input').shadowRoot.querySelectorAll('.cm-matchingBracket'),
          (mark) => mark.textContent,
        ),
      );
    await eventually(matched, page, ['[', ']']);
    await typeInput(page, '\n\n[a --> b;\nc --> d]');
    await expectOutput(page, 'f (x ,(NUM "2"))\n\nif a  then b \n   else if c  then d \n\n');
    await eventually(summaryLine, page, /^2 expressions translated in \d+\.\d ms\.$/);
    assert.equal(await markedPlace(page), null);
    assert.deepEqual(errors, []);
  });

  test('a failing expression: the message as the program prints it, the place marked, the translations before it kept', async () => {
    const { page, errors } = await open();
    await clearInput(page);
    await typeInput(page, 'x\n\n(a !b)');
    await expectOutput(page, 'x \n\nFail: Invalid Small Lisp Expression !b)');
    assert.equal(await markedPlace(page), '!');
    await eventually(failurePlace, page, 'The failing place: line 3, column 4.');

    // The button under the output takes the keyboard to the place.
    await page.getByRole('button', { name: 'Show it in the input' }).click();
    const selected = await page.evaluate(() =>
      document.getElementById('input').shadowRoot.getSelection().toString(),
    );
    assert.equal(selected, '!');

    // A bracket left open before the empty line that ends its expression is marked where it was opened.
    await clearInput(page);
    await typeInput(page, '[a --> b\n\n');
    await expectOutput(page, 'Fail: Invalid Expression: athenb');
    assert.equal(await markedPlace(page), '[');
    await eventually(
      failurePlace,
      page,
      'The failing place: line 1, column 1, a [ not closed before the empty line that ends its expression.',
    );
    assert.deepEqual(errors, []);
  });

  test('an expression still being typed, its bracket open at the end of the text, is not a failure', async () => {
    const { page, errors } = await open();
    await clearInput(page);
    await typeInput(page, 'x\n\nf[y; (1 2');
    await expectOutput(page, 'x \n\n');
    // The output is the same while "f[y; " is still open, so the marks are
    // read once the line under it names the "(".
    await eventually(
      failurePlace,
      page,
      'Not finished yet: the ( at line 3, column 6 is still open.',
    );
    assert.equal(await markedPlace(page), null);
    assert.equal(await markedPlace(page, 'cm-open'), '(');
    assert.equal(await page.locator('#failure').getAttribute('class'), 'failure unfinished');
    await eventually(
      summaryLine,
      page,
      '1 expression translated; the next is not finished yet: the ( at line 3, column 6 is still open.',
    );
    mkdirSync(screenshots, { recursive: true });
    await page.screenshot({ path: join(screenshots, 'playground-unfinished.png') });
    // A line feed is no empty line: still being typed.
    await typeInput(page, '\n');
    await eventually(
      failurePlace,
      page,
      'Not finished yet: the ( at line 3, column 6 is still open.',
    );

    // The transcript is the program's own output, and its status, all the same.
    await page.getByLabel('Show the console transcript').check();
    await expectOutput(
      page,
      PROMPT + 'x \n\n' + PROMPT + '\nFail: Invalid Expression: ,(NUM"1"),(NUM"2")\n',
    );
    await eventually(notes, page, /Exit status 1\./);
    await page.getByLabel('Show the console transcript').uncheck();

    // Closing it translates it.
    await typeInput(page, '3)]');
    await expectOutput(page, 'x \n\nf (y ,(LST [(NUM "1"),(NUM "2"),(NUM "3")]))\n\n');
    assert.equal(await markedPlace(page, 'cm-open'), null);
    assert.equal(await page.locator('#failure').isHidden(), true);

    // Any other failure at the end is one.
    await typeInput(page, '\n\n(a +');
    await expectOutput(
      page,
      'x \n\nf (y ,(LST [(NUM "1"),(NUM "2"),(NUM "3")]))\n\nFail: Invalid Small Lisp Expression +',
    );
    assert.equal(await markedPlace(page), '+');
    assert.deepEqual(errors, []);
  });

  test('a shared link brings back the same input, options and output', async () => {
    const first = await open();
    await clearInput(first.page);
    await typeInput(first.page, 'g[(1 "two")]\n\n(a !b)');
    await first.page.getByLabel('Latin-1').check();
    await first.page.getByLabel('Show the console transcript').check();
    const transcript =
      PROMPT +
      'g ((LST [(NUM "1"),(SYM "two")]))\n\n' +
      PROMPT +
      '\nFail: Invalid Small Lisp Expression !b)\n';
    await expectOutput(first.page, transcript);
    await eventually(
      (p) => new URL(p.url()).hash.endsWith('&e=latin1&v=transcript'),
      first.page,
      true,
    );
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
    const noise = Array.from({ length: 120_000 }, () =>
      String.fromCharCode(97 + ((seed = (seed * 48271) % 2147483647) % 26)),
    );
    const large = await open({ hash: await fragmentFor(noise.join('')) });
    await typeInput(large.page, ' ');
    await eventually(notes, large.page, /This input is too long to keep in the address/);
    assert.equal(new URL(large.page.url()).hash, '');

    assert.deepEqual([...first.errors, ...second.errors, ...large.errors], []);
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
    await expectOutput(
      page,
      'Latin-1 has no byte for “€” (U+20AC): choose UTF-8, or take the character out.',
    );
    assert.equal(await markedPlace(page), '€');
    await page.getByLabel('UTF-8').check();
    await expectOutput(page, 'Fail: Invalid Small Lisp Expression \\xA9€');

    // Half of a character, as a paste may bring: UTF-8 has no bytes for it.
    await clearInput(page);
    await page.evaluate(() => document.execCommand('insertText', false, 'x \ud83d y'));
    await expectOutput(
      page,
      'UTF-8 has no bytes for U+D83D, half of a character whose other half is missing: take it out.',
    );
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
      [
        'Nested',
        'if null (xs ) then (LST [])\n   else if t  then cons (f (first (xs )),map (f ,rest (xs )))\n\n',
      ],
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
    assert.equal(
      await page.getByRole('heading', { level: 2, name: 'Console transcript' }).count(),
      1,
    );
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
    await page.getByRole('button', { name: 'Copy', exact: true }).click();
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
    const { page, errors } = await open({
      hash: await fragmentFor('('.repeat(1_000_000) + '\n\n'),
    });
    // The innermost bracket left open is the last one, far out of view until the button brings it there.
    await expectOutput(page, 'Fail: Invalid Expression: ');
    await eventually(
      failurePlace,
      page,
      'The failing place: line 1, column 1000000, a ( not closed before the empty line that ends its expression.',
    );
    await page.getByRole('button', { name: 'Show it in the input' }).click();
    await eventually(markedPlace, page, '(');

    await clearInput(page);
    await typeInput(page, '"abc');
    await expectOutput(page, '(SYM "abc)\n\n');

    // Every byte but the line feed, in Latin-1, and the page still translates after it.
    await page.getByLabel('Latin-1').check();
    const everyByte = Array.from({ length: 256 }, (_, i) => String.fromCharCode(i))
      .filter((c) => c !== '\n')
      .join('');
    await page.evaluate(
      async (hash) => (location.hash = hash),
      await fragmentFor(everyByte, { encoding: 'latin1' }),
    );
    await eventually(failurePlace, page, 'The failing place: line 1, column 1.');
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
      ['checkbox', 'Wrap long lines'],
      ['button', 'Copy'],
      ['button', 'Copy link'],
      ['group', 'Options'],
      ['main', undefined],
      ['banner', undefined],
      ['contentinfo', undefined],
      ['status', undefined],
    ]) {
      assert.equal(
        await page.getByRole(role, name ? { name, exact: true } : {}).count(),
        1,
        `${role} ${name ?? ''}`,
      );
    }
    await clearInput(page);
    await typeInput(page, '(a !b)');
    await eventually(
      (p) => p.getByRole('status').textContent(),
      page,
      '0 expressions translated, then: Fail: Invalid Small Lisp Expression !b) (line 1, column 4).',
    );
    assert.deepEqual(errors, []);
  });

  test('light and dark themes follow the system; a narrow screen stacks the panes', async () => {
    mkdirSync(screenshots, { recursive: true });
    const background = {};
    for (const colorScheme of ['light', 'dark']) {
      const { page, errors } = await open({
        colorScheme,
        hash: await fragmentFor('f[x; 2]\n\n[a --> b;\n c --> d]\n\n(1 "two" three)\n\n(a !b)'),
      });
      await expectOutput(
        page,
        'f (x ,(NUM "2"))\n\nif a  then b \n   else if c  then d \n\n(LST [(NUM "1"),(SYM "two"),three ])\n\nFail: Invalid Small Lisp Expression !b)',
      );
      background[colorScheme] = await page.evaluate(
        () => getComputedStyle(document.body).backgroundColor,
      );
      await page.screenshot({ path: join(screenshots, `playground-${colorScheme}.png`) });
      assert.deepEqual(errors, []);
    }
    assert.equal(background.light, 'rgb(246, 247, 249)');
    assert.equal(background.dark, 'rgb(18, 20, 24)');
  });

  // Long lines of every kind the page shows: an input line, its translation, a message with no blank.
  const longLines =
    'f[alpha; beta; gamma; delta; epsilon; zeta; eta; theta; iota; kappa; lambda; mu; nu; xi; omicron; pi; rho; sigma]' +
    '\n\n(a b\n' +
    '!' +
    'x'.repeat(200) +
    ')';
  const longTranslation =
    'f (alpha ,beta ,gamma ,delta ,epsilon ,zeta ,eta ,theta ,iota ,kappa ,lambda ,mu ,nu ,xi ,omicron ,pi ,rho ,sigma )\n\n';
  // Whether the page itself scrolls sideways, and for each pane whether its editor does.
  const sideways = (page) =>
    page.evaluate(() => {
      const scrolls = (element) => element.scrollWidth > element.clientWidth + 1;
      const editor = (id) =>
        scrolls(document.getElementById(id).shadowRoot.querySelector('.cm-scroller'));
      return {
        page: scrolls(document.documentElement),
        input: editor('input'),
        output: editor('output'),
      };
    });

  test('long lines wrap in both panes, marked as wrapped; the switch turns it off, and the link keeps it', async () => {
    const { page, errors } = await open({ hash: await fragmentFor(longLines) });
    await expectOutput(
      page,
      longTranslation + 'Fail: Invalid Small Lisp Expression !' + 'x'.repeat(200) + ')',
    );
    assert.deepEqual(await sideways(page), { page: false, input: false, output: false });
    // A wrapped line is one line in the editor, several rows on the screen, its rows after the first
    // indented beside a bar.
    const firstLine = () =>
      page.evaluate(() => {
        const line = document.getElementById('output').shadowRoot.querySelector('.cm-line');
        const style = getComputedStyle(line);
        return {
          rows: Math.round(line.getBoundingClientRect().height / parseFloat(style.lineHeight)),
          indent: style.textIndent,
          bar: style.backgroundImage !== 'none',
        };
      });
    const wrapped = await firstLine();
    assert.ok(wrapped.rows >= 2, `${wrapped.rows} rows`);
    assert.ok(wrapped.indent.startsWith('-') && wrapped.bar, JSON.stringify(wrapped));
    // The summary wraps too: the 200 characters without a blank stay within the page.
    const summary = await page.locator('#summary').boundingBox();
    assert.ok(
      summary.x + summary.width <= 1200,
      `the summary reaches ${summary.x + summary.width}`,
    );

    await page.getByLabel('Wrap long lines').uncheck();
    await eventually(sideways, page, { page: false, input: true, output: true });
    assert.equal((await firstLine()).rows, 1);
    await eventually((p) => new URL(p.url()).hash.endsWith('&w=off'), page, true);
    const link = page.url();
    const again = await open();
    await again.page.goto(link);
    await expectOutput(
      again.page,
      longTranslation + 'Fail: Invalid Small Lisp Expression !' + 'x'.repeat(200) + ')',
    );
    assert.equal(await again.page.getByLabel('Wrap long lines').isChecked(), false);
    assert.deepEqual((await sideways(again.page)).output, true);

    // A line too long to wrap cheaply is left unwrapped in its pane, and a note says so.
    await page.getByLabel('Wrap long lines').check();
    await clearInput(page);
    await page.evaluate(() => document.execCommand('insertText', false, '(' + 'a '.repeat(6000)));
    await eventually(
      notes,
      page,
      'A pane with a line over 10,000 characters does not wrap, so that typing stays quick.',
    );
    assert.deepEqual(await sideways(page), { page: false, input: true, output: false });
    await typeInput(page, ')');
    await eventually(sideways, page, { page: false, input: true, output: true });
    await page.keyboard.press('ControlOrMeta+A');
    await typeInput(page, 'short');
    await eventually(notes, page, '');
    assert.deepEqual(await sideways(page), { page: false, input: false, output: false });
    assert.deepEqual([...errors, ...again.errors], []);
  });

  test('at 375, 768 and 1280 px the page fits its width; screenshots of each', async () => {
    mkdirSync(screenshots, { recursive: true });
    for (const width of [375, 768, 1280]) {
      const { page, errors } = await open({
        viewport: { width, height: width < 800 ? 1100 : 800 },
        hash: await fragmentFor(longLines),
      });
      await expectOutput(
        page,
        longTranslation + 'Fail: Invalid Small Lisp Expression !' + 'x'.repeat(200) + ')',
      );
      await typeInput(page, ' ');
      await eventually(summaryLine, page, /^1 expression translated, then: Fail: /);
      assert.deepEqual(
        await sideways(page),
        { page: false, input: false, output: false },
        `at ${width} px`,
      );
      // Every control and line of the page lies within its width.
      const overflowing = await page.evaluate(() =>
        Array.from(document.querySelectorAll('body *'))
          .filter(
            (element) =>
              element.getClientRects().length &&
              element.getBoundingClientRect().right > innerWidth + 0.5,
          )
          .map((element) => element.id || element.className || element.tagName),
      );
      assert.deepEqual(overflowing, [], `at ${width} px`);
      if (width === 375) {
        const input = await page.locator('#input').boundingBox();
        const output = await page.locator('#output').boundingBox();
        assert.ok(output.y >= input.y + input.height, 'the output pane is below the input pane');
        // The examples menu opens within the screen.
        await page.getByText('Examples', { exact: true }).click();
        const menu = await page.locator('#example-list').boundingBox();
        assert.ok(menu.x >= 0 && menu.x + menu.width <= width, JSON.stringify(menu));
        await page.screenshot({ path: join(screenshots, 'playground-375-examples.png') });
        await page.keyboard.press('Escape');
      }
      await page.screenshot({ path: join(screenshots, `playground-${width}.png`), fullPage: true });
      // With wrapping off only the editors scroll sideways, never the page.
      await page.getByLabel('Wrap long lines').uncheck();
      await eventually(sideways, page, { page: false, input: true, output: true });
      assert.deepEqual(errors, []);
    }
  });

  test('copy link puts the address on the clipboard and says so; every text comes back from it exactly', async () => {
    const { page, context, errors } = await open();
    await context.grantPermissions(['clipboard-read', 'clipboard-write']);
    assert.equal(
      await page.locator('#share-note').textContent(),
      'The link holds the text and the options themselves: nothing is sent anywhere.',
    );
    await clearInput(page);
    // Copied at once, before typing pauses: the link holds what was typed.
    await typeInput(page, 'g[x]');
    await page.getByRole('button', { name: 'Copy link' }).click();
    await eventually(
      (p) => p.locator('#link-copied').textContent(),
      page,
      'Link copied: it brings back this text and these options.',
    );
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    assert.equal(copied, page.url());
    // The next edit puts the word away.
    await typeInput(page, ' ');
    assert.equal(await page.locator('#link-copied').textContent(), '');

    // The page's own link brings back texts that a link's decoding could lose: a leading byte-order mark
    // fails as it did, at the mark, rather than come back without it and translate.
    const cases = [
      ['\ufeffx', 'utf-8', 'Fail: Invalid Small Lisp Expression \\xBB\\xBFx'],
      [
        '(a \u0000 \u0001 \u202e \u2066 \u200f 😀)',
        'utf-8',
        'Fail: Invalid Small Lisp Expression ␀ ␁ • • • 😀)',
      ],
      // Every byte, the line feed too, in Latin-1: the message quotes all of them after the NUL.
      [
        Array.from({ length: 256 }, (_, i) => String.fromCharCode(i)).join(''),
        'latin1',
        /^Fail: Invalid Small Lisp Expression ␀␁.*ýþÿ$/s,
      ],
    ];
    for (const [text, encoding, message] of cases) {
      await page.evaluate(
        async (hash) => (location.hash = hash),
        await fragmentFor(text, { encoding }),
      );
      await expectOutput(page, message);
      await page.getByRole('button', { name: 'Copy link' }).click();
      await eventually(
        (p) => p.locator('#link-copied').textContent(),
        page,
        'Link copied: it brings back this text and these options.',
      );
      const link = await page.evaluate(() => navigator.clipboard.readText());
      assert.equal(await unpackText(readFragment(new URL(link).hash).packed), text);
      const other = await open();
      await other.page.goto(link);
      await expectOutput(other.page, message);
      assert.deepEqual(other.errors, []);
      await other.context.close();
    }
    assert.deepEqual(errors, []);
  });

  test('a link that cannot be read says why in one sentence; the notice goes at the next edit', async () => {
    const cases = [
      [
        '#t=not*base64',
        "This link's text cannot be read: its text is not base64url, so the link may have been cut short or changed; the page starts empty.",
      ],
      [
        '#t=AAAA',
        "This link's text cannot be read: its text is not deflate data, or is cut short; the page starts empty.",
      ],
      // Deflated bytes that are not UTF-8: ff.
      ['#t=-wcA', "This link's text cannot be read: its text is not UTF-8; the page starts empty."],
    ];
    for (const [hash, sentence] of cases) {
      const { page, errors } = await open({ hash });
      assert.equal(await page.getByRole('alert').textContent(), sentence);
      assert.equal(await inputText(page), '');
      await typeInput(page, 'x');
      await expectOutput(page, 'x \n\n');
      assert.equal(await page.locator('#link-notice').isHidden(), true);
      assert.deepEqual(errors, []);
      await page.context().close();
    }
    // A bad link opened in a page that is open keeps its text.
    const { page, errors } = await open();
    await clearInput(page);
    await typeInput(page, 'kept');
    await page.evaluate(() => (location.hash = '#t=AAAA'));
    await eventually(
      (p) => p.locator('#link-notice').textContent(),
      page,
      "This link's text cannot be read: its text is not deflate data, or is cut short; the page keeps the text it had.",
    );
    assert.equal(await inputText(page), 'kept');
    assert.deepEqual(errors, []);
  });

  test('a page that cannot start says why and what to do', async () => {
    const cannotStart = (page) => page.locator('#cannot-start').textContent();
    const update =
      'open it in a current browser: Chrome or Edge 108, Firefox 113, Safari 16.4 or later.';
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(pathToFileURL(join(pageDir, 'index.html')).href);
    await eventually(
      cannotStart,
      page,
      'This page was opened as a file (file://), and browsers do not run its translator from a file: serve its folder from a web server (web/playground/serve does) and open it at its http:// address.',
    );
    assert.equal(await page.locator('.panes').isHidden(), true);
    await context.close();

    for (const [lacking, sentence] of [
      [
        () => delete window.WebAssembly,
        'This browser has no WebAssembly, which the translator runs as: ' + update,
      ],
      // A worker constructor that knows nothing of module workers never reads the `type` option.
      [
        () =>
          (window.Worker = class extends Worker {
            constructor(url) {
              super(url);
            }
          }),
        'This browser cannot start the translator, which runs in a module worker: ' + update,
      ],
    ]) {
      const context = await browser.newContext();
      await context.addInitScript(lacking);
      const page = await context.newPage();
      await page.goto(server.url);
      await eventually(cannotStart, page, sentence);
      assert.equal(await page.getByRole('alert').first().isVisible(), true);
      assert.equal(await page.locator('.panes').isHidden(), true);
      await context.close();
    }

    // The page's module itself fails in a browser that lacks what it is written in, or does not arrive.
    for (const answer of [
      { body: 'export const a = ;', contentType: 'text/javascript' },
      { status: 404, body: '' },
    ]) {
      const context = await browser.newContext();
      await context.route('**/playground.js', (route) => route.fulfill(answer));
      const page = await context.newPage();
      await page.goto(server.url);
      await eventually(cannotStart, page, 'The page could not start in this browser: ' + update);
      await context.close();
    }

    const { page: noScript } = await open({ javaScriptEnabled: false });
    assert.equal(
      (await noScript.locator('main').innerText()).trim().replace(/\s+/g, ' '),
      'The translator runs in this page as a script, so the playground needs JavaScript: turn it on for this page, or use the console program, sltranslate.',
    );
  });

  test('the failing place is marked on characters drawn as pictures too', async () => {
    const { page, errors } = await open();
    for (const [text, encoding, marked] of [
      ['a \u0000', 'utf-8', 'Control character U+0000'],
      ['(\u0001)', 'utf-8', 'Control character U+0001'],
      ['\ufeffx', 'utf-8', 'Control character U+FEFF'],
      ['x\n\n\u0080', 'latin1', 'Control character U+0080'],
      ['\u009f', 'utf-8', 'Control character U+009F'],
      ['(a \u202e)', 'latin1', 'Control character U+202E'],
    ]) {
      await page.evaluate(
        async (hash) => (location.hash = hash),
        await fragmentFor(text, { encoding }),
      );
      await eventually(markedPlace, page, marked);
    }
    // Latin-1 has no byte for a bidi override: it is named, not quoted into the sentence.
    await expectOutput(
      page,
      'Latin-1 has no byte for U+202E: choose UTF-8, or take the character out.',
    );
    assert.deepEqual(errors, []);
  });

  test("text from the input cannot reorder the page's own: quoted text is isolated, bidi controls drawn", async () => {
    const { page, errors } = await open({ hash: await fragmentFor('(a !\u202e c)') });
    const summary =
      '0 expressions translated, then: Fail: Invalid Small Lisp Expression !\u202e c) (line 1, column 4).';
    await eventually(summaryLine, page, summary);
    assert.equal(
      await page.locator('#summary bdi').textContent(),
      'Fail: Invalid Small Lisp Expression !\u202e c)',
    );
    // The page's words after the quote read left to right: "(line" comes before "4).".
    const order = await page.evaluate(() => {
      const text = Array.from(document.getElementById('summary').childNodes).at(-1);
      const at = (offset) => {
        const range = document.createRange();
        range.setStart(text, offset);
        range.setEnd(text, offset + 1);
        return range.getBoundingClientRect().left;
      };
      return {
        text: text.textContent,
        leftOfFirst: at(1),
        leftOfLast: at(text.textContent.length - 1),
      };
    });
    assert.equal(order.text, ' (line 1, column 4).');
    assert.ok(order.leftOfFirst < order.leftOfLast, JSON.stringify(order));
    // Both editors draw the override as a picture, never obey it.
    const drawn = await page.evaluate(() =>
      ['input', 'output'].map((id) =>
        Array.from(
          document.getElementById(id).shadowRoot.querySelectorAll('.cm-specialChar'),
          (picture) => picture.title,
        ),
      ),
    );
    assert.deepEqual(drawn, [
      ['Control character right-to-left override'],
      ['Control character right-to-left override'],
    ]);
    for (const control of [
      '\u202a',
      '\u202b',
      '\u202c',
      '\u2066',
      '\u2067',
      '\u2068',
      '\u2069',
      '\u200e',
      '\u200f',
      '\u061c',
    ]) {
      await page.evaluate(async (hash) => (location.hash = hash), await fragmentFor(`x${control}`));
      await eventually(
        (p) =>
          p.evaluate(
            () =>
              document.getElementById('input').shadowRoot.querySelectorAll('.cm-specialChar')
                .length,
          ),
        page,
        1,
      );
    }
    assert.deepEqual(errors, []);
  });

  test('served by serve, the policy reaches the worker: eval is refused there', async () => {
    // The worker's own script, with a line ahead of it that tries eval and keeps the outcome.
    const evalInWorker = async (url) => {
      const context = await browser.newContext();
      await context.route('**/worker.js', async (route) => {
        const response = await route.fetch();
        const probe =
          "self.evalOutcome = (() => { try { return String(eval('6 * 7')); } catch (error) { return error.name; } })();\n";
        await route.fulfill({ response, body: probe + (await response.text()) });
      });
      const page = await context.newPage();
      await page.goto(url);
      await page.waitForEvent('worker');
      await eventually((p) => p.workers().length, page, 1);
      const outcome = await page.workers()[0].evaluate(() => self.evalOutcome);
      const policy =
        (await (await fetch(url + 'worker.js')).headers.get('content-security-policy')) ?? null;
      await context.close();
      return { outcome, policy };
    };
    const served = await evalInWorker(server.url);
    assert.equal(served.outcome, 'EvalError');
    assert.equal(
      served.policy,
      "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; worker-src 'self'; connect-src 'self'; style-src 'self'; img-src 'self'; base-uri 'none'; form-action 'none'",
    );
    // A server that sends no header leaves the worker without a policy: the page's <meta> tag does not reach it.
    const plain = await serve({ policy: false });
    try {
      assert.deepEqual(await evalInWorker(plain.url), { outcome: '42', policy: null });
    } finally {
      await plain.close();
    }
  });

  test('the footer gives the version and links to the licences, which name what the page bundles', async () => {
    const { page, errors } = await open();
    const footer = (await page.getByRole('contentinfo').innerText()).replace(/\s+/g, ' ').trim();
    const { version, repository } = JSON.parse(
      readFileSync(join(pageDir, '../../web/module/package.json'), 'utf8'),
    );
    assert.match(footer, /^sltranslate \d+\.\d+\.\d+ .*Licences$/);
    assert.equal(await page.locator('#version').textContent(), version);
    assert.equal(await page.getByRole('link', { name: 'Source' }).count(), repository ? 1 : 0);
    const licences = await page.getByRole('link', { name: 'Licences' });
    const response = await page.request.get(
      new URL(await licences.getAttribute('href'), page.url()).href,
    );
    assert.equal(response.status(), 200);
    const text = await response.text();
    assert.match(
      text,
      /^- @codemirror\/view [\d.]+ \(MIT\): DOM view component for the CodeMirror code editor$/m,
    );
    assert.match(text, /^- @codemirror\/state /m);
    assert.match(text, /Copyright \(C\) 2018-2021 by Marijn Haverbeke/);
    // The project's own licence, and what the WebAssembly is built with.
    assert.match(text, /^Copyright \(c\) 2026 The sltranslate authors$/m);
    assert.match(text, /^- Emscripten [\d.]+: /m);
    assert.match(text, /^Copyright © 2005-2020 Rich Felker, et al\.$/m);
    // No package that the bundles leave out, such as the test's browser driver.
    assert.doesNotMatch(text, /playwright|esbuild/);
    assert.deepEqual(errors, []);
  });
});
