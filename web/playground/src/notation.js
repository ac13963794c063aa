// Colours for the bracketed notation in the input pane. Only a help to the eye: whether a text translates,
// and where it fails, is the translator's word, shown by the marks the page sets from its answer.
//
// Each line in view is matched against one regular expression, and only the lines a change touches are
// matched again. Only the arrows, the literals and the numerals are coloured: every coloured stretch is
// an element the browser lays out and paints, and colouring each bracket and name made a keystroke
// cost a third more.
import { Decoration, MatchDecorator, ViewPlugin } from '@codemirror/view';

// A string literal runs to its closing double quote and takes in the double quotes right behind it
// (within the line: a literal continued on the next line is not followed there). Names are matched, and
// left as they are, so that their digits are not taken for numerals; the translator's letters are
// Latin-1's: a name starts with a lower-case letter and goes on with letters and digits.
const tokens = new RegExp(
  [
    '(-->)',
    '("[^"]*(?:"+|$))',
    '([0-9]+)',
    '[a-z\\u00df-\\u00f6\\u00f8-\\u00ff][A-Za-z0-9\\u00c0-\\u00d6\\u00d8-\\u00f6\\u00f8-\\u00ff]*',
  ].join('|'),
  'g',
);

const mark = (className) => Decoration.mark({ class: className });
const arrow = mark('cm-n-arrow');
const literal = mark('cm-n-literal');
const numeral = mark('cm-n-numeral');

const decorator = new MatchDecorator({
  regexp: tokens,
  decorate(add, from, to, match) {
    const [, isArrow, isLiteral, isNumeral] = match;
    if (isArrow) add(from, to, arrow);
    else if (isLiteral) add(from, to, literal);
    else if (isNumeral) add(from, to, numeral);
  },
});

export const notationHighlighting = ViewPlugin.fromClass(
  class {
    constructor(view) {
      this.decorations = decorator.createDeco(view);
    }
    update(update) {
      this.decorations = decorator.updateDeco(update, this.decorations);
    }
  },
  { decorations: (plugin) => plugin.decorations },
);
