// Colours for the bracketed notation in the input pane. Only a help to the eye: whether a text translates,
// and where it fails, is the translator's word, shown by the marks the page sets from its answer.
import { StreamLanguage, HighlightStyle } from '@codemirror/language';
import { tags } from '@lezer/highlight';

// The translator's letters are Latin-1's: a name starts with a lower-case letter and goes on with letters
// and digits.
const lower = /[a-z\u00df-\u00f6\u00f8-\u00ff]/;
const letterOrDigit = /[A-Za-z0-9\u00c0-\u00d6\u00d8-\u00f6\u00f8-\u00ff]/;

// A string literal runs to its closing double quote and takes in the double quotes right behind it. An
// expression's line feeds are blanks to the translator, so a literal may go on over the next lines.
function literal(stream, state) {
  state.inLiteral = true;
  while (!stream.eol()) {
    if (stream.next() === '"') {
      stream.eatWhile('"');
      state.inLiteral = false;
      break;
    }
  }
  return 'string';
}

// Whether a "[" follows the name that ends at `position`, after blanks on the same line.
function opensCall(line, position) {
  while (position < line.length && /\s/.test(line[position])) position++;
  return line[position] === '[';
}

export const bracketedNotation = StreamLanguage.define({
  name: 'bracketed',
  startState: () => ({ inLiteral: false }),
  copyState: (state) => ({ ...state }),
  token(stream, state) {
    if (state.inLiteral) return literal(stream, state);
    if (stream.eatSpace()) return null;
    if (stream.match('-->')) return 'operator';
    const c = stream.next();
    if (c === '"') return literal(stream, state);
    if (/[0-9]/.test(c)) {
      stream.eatWhile(/[0-9]/);
      return 'number';
    }
    if (lower.test(c)) {
      stream.eatWhile(letterOrDigit);
      return opensCall(stream.string, stream.pos) ? 'function' : 'variableName';
    }
    if ('()[]'.includes(c)) return 'bracket';
    if (c === ';' || c === '-') return 'punctuation';
    return null;
  },
  // An empty line ends an expression: nothing carries over it.
  blankLine(state) {
    state.inLiteral = false;
  },
  tokenTable: { function: tags.function(tags.variableName) },
});

export const notationHighlighting = HighlightStyle.define([
  { tag: tags.number, color: 'var(--number)' },
  { tag: tags.string, color: 'var(--string)' },
  { tag: tags.operator, color: 'var(--keyword)', fontWeight: 'bold' },
  { tag: tags.function(tags.variableName), color: 'var(--function)' },
  { tag: [tags.bracket, tags.punctuation], color: 'var(--muted)' },
]);
