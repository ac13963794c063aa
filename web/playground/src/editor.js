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
        if (line) ranges.push(Decoration.line({ class: line }).range(transaction.state.doc.lineAt(start).from));
        ranges.push(
          start < end
            ? Decoration.mark({ class: className }).range(start, end)
            : Decoration.widget({ widget: new PlaceWidget(className), side: 1 }).range(start),
        );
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
  while (end < shorter - start && old.charCodeAt(old.length - 1 - end) === text.charCodeAt(text.length - 1 - end)) end++;
  view.dispatch({
    changes: { from: start, to: old.length - end, insert: text.slice(start, text.length - end) },
    effects,
  });
}

const common = [
  // Only a line feed breaks a line: a carriage return is an ordinary character to the translator (a blank
  // between tokens), so it stays one and is shown as a special character.
  EditorState.lineSeparator.of('\n'),
  highlightSpecialChars(),
  marks,
  theme,
];

function shadowed(host) {
  const root = host.attachShadow({ mode: 'open' });
  return { parent: root, root };
}

export function inputEditor(host, { doc, label, onChange }) {
  return new EditorView({
    ...shadowed(host),
    state: EditorState.create({
      doc,
      extensions: [
        common,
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

export function outputEditor(host, { label }) {
  return new EditorView({
    ...shadowed(host),
    state: EditorState.create({
      extensions: [
        common,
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
