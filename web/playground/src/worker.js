// Runs the translator for the page, off the page's own thread, so that typing never waits for a long
// translation. Each request carries the editor's text; the answer is ready to show: the start of the
// output decoded, and the failing place as characters of the text. The last text and its whole output
// stay here until the page asks for them: the whole output as a Blob ({download: true}), the text
// packed for the address ({pack: true}). Copying either for every keystroke would cost.
import { translateSession, runConsole, encode, decode } from '../../module/sltranslate.mjs';
import {
  consoleInput,
  firstUnencodable,
  charRangeAt,
  unreadOffset,
  leftOpen,
  stillOpen,
} from './console-input.js';
import { firstBytes, SHOWN_BYTES } from './output-bytes.js';
import { packText, MAX_FRAGMENT } from './address.js';

// Messages that come while the module is still starting up are lost, so the page waits for this word.
self.postMessage({ ready: true });

const last = { text: '', whole: [] };

self.onmessage = async ({ data }) => {
  if (data.download)
    return self.postMessage({ whole: new Blob(last.whole, { type: 'application/octet-stream' }) });
  if (data.pack) {
    const packed = await packText(last.text);
    // One too long for an address is not sent back: the page leaves the address without it.
    return self.postMessage({
      packed: packed.length <= MAX_FRAGMENT ? packed : null,
      number: data.pack,
    });
  }
  last.text = data.text;
  let answer;
  try {
    answer = translate(data);
  } catch (error) {
    // The module reports every failure of a text, running out of memory included, as a result; anything
    // thrown here is a fault of the page or the module, and the page says so rather than show nothing.
    answer = { crash: String(error?.message ?? error) };
  }
  self.postMessage(answer);
};

function translate({ text, encoding, transcript }) {
  const started = performance.now();
  const unencodable = firstUnencodable(text, encoding);
  if (unencodable >= 0) return refusal(text, unencodable, encoding);
  const bytes = encode(text, encoding);
  const input = consoleInput(bytes);
  const session = translateSession(input);

  // An expression still being typed is shown as one, not as the failure the program reports for it;
  // the transcript is the program's output all the same.
  const open = stillOpen(bytes, session.failure);
  let parts;
  let errorText = '';
  let status;
  if (transcript) {
    const run = runConsole(input);
    parts = [run.stdout];
    errorText = shownText([run.stderr], encoding);
    status = run.status;
  } else {
    parts = session.expressions.map((expression) => expression.output);
    if (session.failure && !open)
      errorText = 'Fail: ' + shownText([session.failure.messageBytes], encoding);
  }
  const shown = firstBytes(parts, SHOWN_BYTES, encoding);
  const unread = unreadOffset(bytes, session);
  last.whole = parts;
  return {
    output: decode(shown.bytes, encoding),
    shownBytes: shown.bytes.length,
    totalBytes: shown.total,
    errorText,
    status,
    failure: session.failure && charRangeAt(text, bytes, session.failure.offset, encoding),
    leftOpen: leftOpen(bytes, session.failure),
    open,
    unreadFrom: unread < 0 ? -1 : charRangeAt(text, bytes, unread, encoding).from,
    expressions: session.expressions.length,
    milliseconds: performance.now() - started,
  };
}

// A message quotes the rest of the text, or what an open bracket holds: megabytes, at times.
function shownText(parts, encoding) {
  const shown = firstBytes(parts, SHOWN_BYTES, encoding);
  return decode(shown.bytes, encoding) + (shown.bytes.length < shown.total ? ' …' : '');
}

// A text the chosen encoding cannot give to the translator: no translation, and the character marked.
function refusal(text, at, encoding) {
  last.whole = [];
  const codePoint = text.codePointAt(at);
  const character = String.fromCodePoint(codePoint);
  const hex = codePoint.toString(16).toUpperCase().padStart(4, '0');
  // A control or format character (a bidi override among them) is named, not quoted: it would act on
  // the sentence around it.
  const named = /\p{C}/u.test(character) ? `U+${hex}` : `“${character}” (U+${hex})`;
  return {
    output: '',
    shownBytes: 0,
    totalBytes: 0,
    errorText:
      encoding === 'latin1'
        ? `Latin-1 has no byte for ${named}: choose UTF-8, or take the character out.`
        : `UTF-8 has no bytes for U+${hex}, half of a character whose other half is missing: take it out.`,
    failure: { from: at, to: at + character.length },
    leftOpen: false,
    open: false,
    unreadFrom: -1,
    expressions: 0,
    milliseconds: 0,
  };
}
