// The editors' look, in the page's colours: every colour is a CSS variable of playground.css, which
// holds a light and a dark set chosen by the system's preference, so one theme serves both.
import { EditorView } from '@codemirror/view';

export const theme = EditorView.theme({
  '&': { color: 'var(--fg)', backgroundColor: 'var(--editor-bg)', flex: '1', minHeight: '0' },
  '&.cm-focused': { outline: '3px solid var(--focus)', outlineOffset: '-3px' },
  '.cm-scroller': { fontFamily: 'var(--mono)', lineHeight: '1.5' },
  '.cm-content': { caretColor: 'var(--fg)' },
  '.cm-content ::selection': { backgroundColor: 'var(--selection)' },
  '.cm-gutters': {
    backgroundColor: 'var(--gutter-bg)',
    color: 'var(--muted)',
    borderRight: '1px solid var(--border)',
  },
  '.cm-activeLine': { backgroundColor: 'var(--active-line)' },
  '.cm-activeLineGutter': { backgroundColor: 'var(--active-line)', color: 'var(--fg)' },
  '&.cm-focused .cm-matchingBracket': {
    backgroundColor: 'var(--match)',
    outline: '1px solid var(--muted)',
  },
  '&.cm-focused .cm-nonmatchingBracket': { backgroundColor: 'transparent' },
  '.cm-specialChar': { color: 'var(--error)' },
  // The notation's colours (notation.js).
  '.cm-n-numeral': { color: 'var(--number)' },
  '.cm-n-literal': { color: 'var(--string)' },
  '.cm-n-arrow': { color: 'var(--keyword)', fontWeight: 'bold' },
  // The failing place: a colour and a wavy underline, so that it does not rest on colour alone.
  '.cm-failure': {
    backgroundColor: 'var(--error-bg)',
    color: 'var(--error)',
    fontWeight: 'bold',
    outline: '1px solid var(--error)',
    textDecoration: 'underline wavy var(--error)',
    textDecorationSkipInk: 'none',
    textUnderlineOffset: '3px',
  },
  '.cm-failureLine': { backgroundColor: 'var(--error-line)' },
  // A bracket still open at the end of the text: the expression is being typed, which is no failure.
  '.cm-open': {
    backgroundColor: 'var(--open-bg)',
    outline: '1px dashed var(--open)',
    fontWeight: 'bold',
  },
  // A wrapped line goes on indented, with a bar down its continued rows, so that it does not read as a
  // new line. The bar is a background over all but the line's first row (the editor's lines are 1.5em),
  // and a little less, so that a line of one row, a fraction of a pixel taller, shows none of it.
  '.cm-lineWrapping .cm-line': {
    paddingLeft: 'calc(6px + 2ch)',
    textIndent: '-2ch',
    backgroundImage: 'linear-gradient(var(--wrap-mark), var(--wrap-mark))',
    backgroundRepeat: 'no-repeat',
    backgroundPosition: 'calc(6px + 0.6ch) 100%',
    backgroundSize: '2px calc(100% - 1.5em - 2px)',
  },
  '.cm-place': {
    display: 'inline-block',
    width: '0.6em',
    height: '1.1em',
    verticalAlign: 'text-bottom',
    borderLeft: '3px solid var(--error)',
    backgroundColor: 'var(--error-bg)',
  },
  // Text the console never reads, because an empty expression ended it before.
  '.cm-unread': { color: 'var(--muted)', fontStyle: 'italic' },
  // The error report in the output pane, as the program writes it to standard error.
  '.cm-stderr': { color: 'var(--error)', fontWeight: 'bold' },
});
