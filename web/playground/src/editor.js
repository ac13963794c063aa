// The two panes' editors: the bracketed input, editable, with line numbers and the failing place marked;
// and the output, read-only but focusable, so that a keyboard or a screen reader can move through it and
// select from it. Both draw only the lines in view, which keeps megabytes of text cheap to show.
//
// Each editor lives in a shadow root of its pane's element: there the editor's style sheets are
// constructed ones rather than <style> elements, so the page's Content-Security-Policy can refuse every
// inline style. A label cannot point across a shadow root, so the editors carry theirs as aria-label.
import { EditorState, StateEffect, StateField } from '@codemirror/state';
import {
  EditorView,
  Decoration,
  WidgetType,
  keymap,
  lineNumbers,
  highlightActiveLine,
  highlightActiveLineGutter,
  highlightSpecialChars,
} from '@codemirror/view';
import { defaultKeymap, history, historyKeymap } from '@codemirror/commands';
import { notationHighlighting } from './notation.js';
import { bracketMarks } from './brackets.js';
import { theme } from './theme.js';

// Marks in a pane: {from, to, className} ranges, replaced all at once, moved along with later edits.
const setMarks = StateEffect.define();

// A place with no character of its own (the end of the text) is shown as a small bar.
class PlaceWidget extends WidgetType {
  constructor(className) {
    super();
    this.className = className;
  }
  eq(other) {
    return other.className === this.className;
  }
  toDOM() {
    const bar = document.createElement('span');
    bar.className = this.className + ' cm-place';
    bar.setAttribute('aria-hidden', 'true');
    return bar;
  }
}

// The characters drawn as pictures: the editor's own set, and every bidi control.
const SPECIAL =
  /[\u0000-\u0008\u000a-\u001f\u007f-\u009f\u00ad\u061c\u200b\u200e\u200f\u2028\u2029\u202a-\u202e\u2066-\u2069\ufeff\ufff9-\ufffc]/;

// A marked character that the editor draws as a picture: the editor puts no mark around its own
// pictures, so the mark draws the picture itself, as the editor does (a control character's own
// symbol, or a dot), with the mark's class around it.
class MarkedPicture extends WidgetType {
  constructor(className, code) {
    super();
    this.className = className;
    this.code = code;
  }
  eq(other) {
    return other.className === this.className && other.code === this.code;
  }
  toDOM() {
    const mark = document.createElement('span');
    mark.className = this.className;
    const picture = document.createElement('span');
    picture.className = 'cm-specialChar';
    picture.textContent =
      this.code < 0x20
        ? String.fromCharCode(0x2400 + this.code)
        : this.code === 0x7f
          ? '\u2421'
          : '\u2022';
    const name = `Control character U+${this.code.toString(16).toUpperCase().padStart(4, '0')}`;
    picture.title = name;
    picture.setAttribute('aria-label', name);
    mark.append(picture);
    return mark;
  }
}

function markRange(doc, start, end, className) {
  if (start === end)
    return Decoration.widget({ widget: new PlaceWidget(className), side: 1 }).range(start);
  const text = doc.sliceString(start, end);
  if (text.length === 1 && SPECIAL.test(text)) {
    return Decoration.replace({ widget: new MarkedPicture(className, text.charCodeAt(0)) }).range(
      start,
      end,
    );
  }
  return Decoration.mark({ class: className }).range(start, end);
}

const marks = StateField.define({
  create: () => Decoration.none,
  update(decorations, transaction) {
    decorations = decorations.map(transaction.changes);
    for (const effect of transaction.effects) {
      if (!effect.is(setMarks)) continue;
      const length = transaction.state.doc.length;
      const ranges = [];
      for (const { from, to, className, line } of effect.value) {
        const start = Math.min(from, length);
        const end = Math.min(to, length);
        if (line)
          ranges.push(
            Decoration.line({ class: line }).range(transaction.state.doc.lineAt(start).from),
          );
        ranges.push(markRange(transaction.state.doc, start, end, className));
      }
      decorations = Decoration.set(ranges, true);
    }
    return decorations;
  },
  provide: (field) => EditorView.decorations.from(field),
});

// The effect that replaces a pane's marks with `ranges`; [] clears them.
export function marksEffect(ranges) {
  return setMarks.of(ranges);
}

// Replaces the text of a view with `text`, changing only the stretch between what the two share at
// their start and at their end: a keystroke changes a little of a long output, and only that little is
// drawn again, while the scroll position and the selection stay where they are.
export function replaceText(view, text, effects = []) {
  const old = view.state.doc.toString();
  const shorter = Math.min(old.length, text.length);
  let start = 0;
  while (start < shorter && old.charCodeAt(start) === text.charCodeAt(start)) start++;
  let end = 0;
  while (
    end < shorter - start &&
    old.charCodeAt(old.length - 1 - end) === text.charCodeAt(text.length - 1 - end)
  )
    end++;
  view.dispatch({
    changes: { from: start, to: old.length - end, insert: text.slice(start, text.length - end) },
    effects,
  });
}

// Long lines wrap unless the user turns it off; one switch for both panes. A pane that holds a line
// longer than WRAP_LIMIT does not wrap: the browser would lay the whole of a wrapped line out again at
// each keystroke in it (a megabyte-long list typed on one line), where it draws only the part in view of
// a line that is not wrapped.
export const WRAP_LIMIT = 10_000;
const setWrap = StateEffect.define();
const wrapWanted = StateField.define({
  create: () => true,
  update: (wanted, transaction) =>
    transaction.effects.reduce(
      (last, effect) => (effect.is(setWrap) ? effect.value : last),
      wanted,
    ),
});

// Whether a line of `doc` that holds a character in from..to is longer than WRAP_LIMIT.
function longLineIn(doc, from, to) {
  for (let at = from; at <= to;) {
    const line = doc.lineAt(at);
    if (line.length > WRAP_LIMIT) return true;
    at = line.to + 1;
  }
  return false;
}

// Looked for only in the lines an edit touches, unless it may have shortened the long line there was.
const hasLongLine = StateField.define({
  create: (state) => longLineIn(state.doc, 0, state.doc.length),
  update(long, transaction) {
    if (!transaction.docChanged) return long;
    const doc = transaction.newDoc;
    let found = false;
    transaction.changes.iterChangedRanges((fromA, toA, from, to) => {
      found ||= longLineIn(doc, from, to);
    });
    return found || (long && longLineIn(doc, 0, doc.length));
  },
});

// EditorView.lineWrapping is this class on the content; the editor sees from its style whether lines wrap.
const wrapping = EditorView.contentAttributes.compute([wrapWanted, hasLongLine], (state) =>
  state.field(wrapWanted) && !state.field(hasLongLine) ? { class: 'cm-lineWrapping' } : {},
);

export function wrapEffect(on) {
  return setWrap.of(on);
}

// Whether the user wants lines wrapped, and a line too long for it keeps this view from it.
export const wrapHeldBack = (view) => view.state.field(wrapWanted) && view.state.field(hasLongLine);

const common = (wrap) => [
  // Only a line feed breaks a line: a carriage return is an ordinary character to the translator (a blank
  // between tokens), so it stays one and is shown as a special character.
  EditorState.lineSeparator.of('\n'),
  // Ahead of the special characters, so that a marked picture (MarkedPicture) is drawn in place of theirs.
  marks,
  // Every bidi control is drawn as a picture, not obeyed: text from the input cannot reorder the lines
  // around it.
  highlightSpecialChars({ specialChars: new RegExp(SPECIAL.source, 'g') }),
  wrapWanted.init(() => wrap),
  hasLongLine,
  wrapping,
  theme,
];

function shadowed(host) {
  const root = host.attachShadow({ mode: 'open' });
  return { parent: root, root };
}

export function inputEditor(host, { doc, label, wrap, onChange }) {
  return new EditorView({
    ...shadowed(host),
    state: EditorState.create({
      doc,
      extensions: [
        common(wrap),
        lineNumbers(),
        highlightActiveLineGutter(),
        highlightActiveLine(),
        history(),
        bracketMarks,
        notationHighlighting,
        // No binding for Tab: it moves the focus on, as everywhere else on the page.
        keymap.of([...defaultKeymap, ...historyKeymap]),
        EditorView.contentAttributes.of({
          'aria-label': label,
          'aria-multiline': 'true',
          spellcheck: 'false',
          autocapitalize: 'off',
          autocorrect: 'off',
        }),
        EditorView.updateListener.of((update) => {
          if (update.docChanged) onChange(update);
        }),
      ],
    }),
  });
}

export function outputEditor(host, { label, wrap }) {
  return new EditorView({
    ...shadowed(host),
    state: EditorState.create({
      extensions: [
        common(wrap),
        EditorState.readOnly.of(true),
        keymap.of(defaultKeymap),
        EditorView.contentAttributes.of({
          'aria-label': label,
          'aria-multiline': 'true',
        }),
      ],
    }),
  });
}
