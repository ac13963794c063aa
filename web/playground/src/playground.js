// The playground page: the input editor, the options, and the output pane, kept in step with the
// translator, which runs in a worker (worker.js). Every text from the user or from a link reaches the page
// only as editor content or as textContent, never as markup.
import { Translation } from './translation.js';
import {
  inputEditor,
  outputEditor,
  marksEffect,
  replaceText,
  wrapEffect,
  wrapHeldBack,
  WRAP_LIMIT,
} from './editor.js';
import { examplesMenu, firstText } from './examples.js';
import { unpackText, readFragment, writeFragment, LinkError } from './address.js';

// The address follows the text once typing pauses: compressing a large text on every key would cost.
const ADDRESS_DELAY_MS = 400;
// A screen reader hears the outcome once typing pauses, not once a key.
const ANNOUNCE_DELAY_MS = 1200;

const element = (id) => document.getElementById(id);
// Writes only what changed: every write makes the browser lay the page out again.
function setText(id, text) {
  const node = element(id);
  if (node.textContent !== text) node.textContent = text;
}

// The same for a line that quotes the input or the output: `parts` are the page's own strings and
// {quoted} ones, each set apart in a <bdi>, so that no bidi control or right-to-left text in it can
// reorder the page's words around it.
function setLine(id, parts) {
  const node = element(id);
  const text = parts.map((part) => (typeof part === 'string' ? part : part.quoted)).join('');
  if (
    node.textContent === text &&
    node.childElementCount === parts.filter((part) => part.quoted !== undefined).length
  )
    return;
  node.replaceChildren(
    ...parts.map((part) => {
      if (typeof part === 'string') return part;
      const isolated = document.createElement('bdi');
      isolated.textContent = part.quoted;
      return isolated;
    }),
  );
}

const fragment = readFragment(location.hash);
let linkProblem = null;
let startText = firstText;
if (fragment.packed !== null) {
  try {
    startText = await unpackText(fragment.packed);
  } catch (error) {
    linkProblem = error;
    startText = '';
  }
}

const settings = {
  encoding: fragment.encoding,
  transcript: fragment.transcript,
  wrap: fragment.wrap,
};
showSettings();

const input = inputEditor(element('input'), {
  doc: startText,
  label: 'Bracketed input',
  wrap: settings.wrap,
  onChange: (update) => {
    translation.edited(update.changes);
    address.schedule();
    // A notice is about the text as it was: an edit puts it away.
    showLinkProblem(null);
    setText('link-copied', '');
  },
});
const output = outputEditor(element('output'), { label: 'Output', wrap: settings.wrap });

const translation = new Translation({
  current: () => ({ doc: input.state.doc, settings }),
  answered(answer, changes, asked) {
    // An answer for other options than the page's now is of no use; the next one is on its way.
    if (asked.encoding === settings.encoding && asked.transcript === settings.transcript)
      show(answer, changes);
  },
  stopped: showStopped,
  busy: (flag) => (element('busy').hidden = !flag),
});

// The address follows the input and the options (see address.js), packed by the worker.
const address = {
  timer: 0,
  fits: true,
  schedule() {
    clearTimeout(this.timer);
    this.timer = setTimeout(() => this.update(), ADDRESS_DELAY_MS);
  },
  // Writes the address now, for a link copied before typing has paused.
  async update() {
    clearTimeout(this.timer);
    const packed = await translation.pack();
    this.fits = packed !== null;
    const hash = this.fits
      ? writeFragment({ packed, ...settings })
      : location.pathname + location.search;
    history.replaceState(null, '', hash);
    showNotes();
  },
};

// What the page shows of the last answer, kept for the copy button, the notes and the announcement.
let shown = null;
let downloadUrl = null;

function show(answer, changes) {
  shown = answer;
  const text = answer.output + answer.errorText;
  replaceText(output, text, [
    marksEffect(
      answer.errorText
        ? [{ from: answer.output.length, to: text.length, className: 'cm-stderr' }]
        : [],
    ),
  ]);

  const marks = [];
  let failure = null;
  if (answer.failure) {
    failure = {
      from: changes.mapPos(answer.failure.from, -1),
      to: changes.mapPos(answer.failure.to, 1),
    };
    marks.push(
      answer.open
        ? { ...failure, className: 'cm-open' }
        : { ...failure, className: 'cm-failure', line: 'cm-failureLine' },
    );
  }
  if (answer.unreadFrom >= 0) {
    marks.push({
      from: changes.mapPos(answer.unreadFrom, 1),
      to: input.state.doc.length,
      className: 'cm-unread',
    });
  }
  if (marks.length || input.marked) input.dispatch({ effects: marksEffect(marks) });
  input.marked = marks.length > 0;

  showFailure(failure, answer);
  showDownload(answer);
  showNotes();
  const summary = summarise(answer, failure);
  setLine('summary', summary);
  announce(element('summary').textContent);
  // The benchmark times from a keystroke to the frame after this mark.
  performance.clearMarks('playground:shown');
  performance.mark('playground:shown', { detail: answer.milliseconds });
}

function showFailure(failure, answer) {
  const bar = element('failure');
  bar.hidden = !failure;
  if (!failure) return;
  bar.classList.toggle('unfinished', answer.open);
  setText('failure-place', describeFailure(failure, answer));
  element('show-failure').onclick = () => {
    input.dispatch({ selection: { anchor: failure.from, head: failure.to }, scrollIntoView: true });
    input.focus();
  };
}

function showDownload(answer) {
  const button = element('download');
  button.hidden = !answer.totalBytes;
  setText('download', `Download (${size(answer.totalBytes)})`);
  button.setAttribute(
    'aria-label',
    `Download the whole ${settings.transcript ? 'standard output' : 'translation'}, ${size(answer.totalBytes)}`,
  );
}

// The whole output is saved as the bytes the program writes, fetched from the worker when asked for.
element('download').addEventListener('click', async () => {
  if (!shown?.totalBytes) return;
  const whole = await translation.whole();
  if (downloadUrl) URL.revokeObjectURL(downloadUrl);
  downloadUrl = URL.createObjectURL(whole);
  const link = document.createElement('a');
  link.href = downloadUrl;
  link.download = settings.transcript ? 'transcript.txt' : 'translation.txt';
  link.hidden = true;
  document.body.append(link);
  link.click();
  link.remove();
});

function showNotes() {
  const notes = [];
  if (shown?.totalBytes > shown?.shownBytes) {
    notes.push(
      `The pane shows the first ${size(shown.shownBytes)} of ${size(shown.totalBytes)}; the download holds the whole.`,
    );
  }
  if (shown?.unreadFrom >= 0) {
    const { line } = place(Math.min(shown.unreadFrom, input.state.doc.length));
    notes.push(
      `The console stops at line ${line}: an empty line at the start of an expression ends it, so the text from there on is not read.`,
    );
  }
  if (shown && settings.transcript && shown.status !== undefined)
    notes.push(`Exit status ${shown.status}.`);
  if (!address.fits)
    notes.push(
      'This input is too long to keep in the address: a link to the page will not hold it.',
    );
  if (wrapHeldBack(input) || wrapHeldBack(output)) {
    notes.push(
      `A pane with a line over ${WRAP_LIMIT.toLocaleString('en')} characters does not wrap, so that typing stays quick.`,
    );
  }
  setText('notes', notes.join(' '));
}

function showStopped(reason) {
  shown = null;
  const message = `The translator stopped: ${reason}. The page goes on: the next edit starts it afresh.`;
  replaceText(output, message, [
    marksEffect([{ from: 0, to: message.length, className: 'cm-stderr' }]),
  ]);
  input.dispatch({ effects: marksEffect([]) });
  input.marked = false;
  element('failure').hidden = true;
  element('download').hidden = true;
  setText('summary', message);
  announce(message);
}

// What the bar under the output says of the failing place.
function describeFailure(failure, answer) {
  const { line, column } = place(failure.from);
  if (answer.open) return `Not finished yet: ${stillOpenAt(failure)}.`;
  if (answer.leftOpen) {
    return `The failing place: line ${line}, column ${column}, a ${bracketAt(failure)} not closed before the empty line that ends its expression.`;
  }
  return `The failing place: line ${line}, column ${column}.`;
}

// The bracket at a failure that is one: ( or [, never anything else from the input (an edit made while
// the answer was on its way may have taken the bracket out).
function bracketAt(failure) {
  const bracket = input.state.doc.sliceString(failure.from, failure.from + 1);
  return bracket === '(' || bracket === '[' ? bracket : 'bracket';
}

function stillOpenAt(failure) {
  const { line, column } = place(failure.from);
  return `the ${bracketAt(failure)} at line ${line}, column ${column} is still open`;
}

// The summary line, as parts for setLine.
function summarise(answer, failure) {
  const count = `${answer.expressions} ${answer.expressions === 1 ? 'expression' : 'expressions'} translated`;
  if (!failure) return [`${count} in ${answer.milliseconds.toFixed(1)} ms.`];
  const { line, column } = place(failure.from);
  if (answer.open) return [`${count}; the next is not finished yet: ${stillOpenAt(failure)}.`];
  // The first line of the message, read from no more of it than the summary shows: a message may run
  // to megabytes.
  const message = answer.errorText.slice(0, 201).trim().split('\n')[0];
  return [
    `${count}, then: `,
    { quoted: message.length > 200 ? message.slice(0, 200) + '…' : message },
    ` (line ${line}, column ${column}).`,
  ];
}

// The live region speaks once the text has rested, and only when what it would say has changed.
const announcement = { timer: 0, said: '' };
function announce(text) {
  clearTimeout(announcement.timer);
  announcement.timer = setTimeout(() => {
    if (text === announcement.said) return;
    announcement.said = text;
    element('announce').textContent = text;
  }, ANNOUNCE_DELAY_MS);
}

function place(position) {
  const line = input.state.doc.lineAt(position);
  return { line: line.number, column: position - line.from + 1 };
}

function size(bytes) {
  if (bytes < 1024) return `${bytes} bytes`;
  if (bytes < 1 << 20) return `${(bytes / 1024).toFixed(1)} KB`;
  return `${(bytes / (1 << 20)).toFixed(1)} MB`;
}

function showSettings() {
  for (const radio of document.querySelectorAll('input[name="encoding"]'))
    radio.checked = radio.value === settings.encoding;
  element('transcript').checked = settings.transcript;
  element('wrap').checked = settings.wrap;
  element('output-heading').textContent = settings.transcript
    ? 'Console transcript'
    : 'Translation';
}

function settingsChanged() {
  settings.encoding = document.querySelector('input[name="encoding"]:checked').value;
  settings.transcript = element('transcript').checked;
  showSettings();
  translation.schedule();
  address.schedule();
}

for (const radio of document.querySelectorAll('input[name="encoding"]'))
  radio.addEventListener('change', settingsChanged);
element('transcript').addEventListener('change', settingsChanged);

function wrapLines(wrap) {
  settings.wrap = wrap;
  element('wrap').checked = wrap;
  for (const view of [input, output]) view.dispatch({ effects: wrapEffect(wrap) });
  showNotes();
}

element('wrap').addEventListener('change', () => {
  wrapLines(element('wrap').checked);
  address.schedule();
});

function replaceInput(text) {
  input.dispatch({
    changes: { from: 0, to: input.state.doc.length, insert: text },
    selection: { anchor: text.length },
    scrollIntoView: true,
  });
}

examplesMenu(element('examples'), (text) => {
  replaceInput(text);
  input.focus();
});

element('copy').addEventListener('click', async () => {
  const text = output.state.doc.toString();
  try {
    await navigator.clipboard.writeText(text);
    const cut = shown?.totalBytes > shown?.shownBytes;
    announceNow(cut ? 'Copied the part shown; the download holds the whole.' : 'Copied.');
  } catch {
    // No clipboard for this page (an insecure origin, or permission refused): select the output, so that
    // the keyboard's copy takes it.
    output.dispatch({ selection: { anchor: 0, head: output.state.doc.length } });
    output.focus();
    announceNow('The page may not copy here: the output is selected, copy it with the keyboard.');
  }
});

element('copy-link').addEventListener('click', async () => {
  await address.update();
  try {
    await navigator.clipboard.writeText(location.href);
    said(
      address.fits
        ? 'Link copied: it brings back this text and these options.'
        : 'Link copied, without the text: it is too long to keep in a link.',
    );
  } catch {
    said("The page may not copy here: copy the link from the browser's address bar.");
  }
});

// Said beside the button, and to a screen reader.
function said(text) {
  setText('link-copied', text);
  announceNow(text);
}

function announceNow(text) {
  element('announce').textContent = text;
  announcement.said = text;
}

// A link opened while the page is open, or the fragment edited by hand.
window.addEventListener('hashchange', async () => {
  const next = readFragment(location.hash);
  Object.assign(settings, { encoding: next.encoding, transcript: next.transcript });
  if (next.wrap !== settings.wrap) wrapLines(next.wrap);
  showSettings();
  if (next.packed !== null) {
    try {
      const text = await unpackText(next.packed);
      if (text !== input.state.doc.toString()) replaceInput(text);
      showLinkProblem(null);
    } catch (error) {
      showLinkProblem(error, 'the page keeps the text it had');
    }
  }
  translation.schedule();
});

// One sentence: why the link could not be read, and what the page shows instead.
function showLinkProblem(error, instead) {
  const notice = element('link-notice');
  if (!error && notice.hidden) return;
  notice.hidden = !error;
  const why = error instanceof LinkError ? error.message : 'its text could not be unpacked';
  notice.textContent = error ? `This link's text cannot be read: ${why}; ${instead}.` : '';
}

showLinkProblem(linkProblem, 'the page starts empty');
// The page runs: preflight.js no longer takes an error for one that stopped it from starting.
window.dispatchEvent(new Event('playground:started'));
