// The bracket beside the cursor and its partner, marked in the input pane as the cursor moves. The
// partner is looked for within MAX_SCAN characters, in a slice of the text of that length: a line of
// megabytes (a long list typed or pasted on one line) is never read whole for a keystroke in it.
//
// As the editor's own bracket matching does: the bracket before the cursor is taken first, then the one
// after it; every bracket counts, whatever its kind, and the partner is the first one that brings the
// count back to nought, marked as not matching when it is of the other kind. A bracket whose partner
// would lie beyond the start or the end of the text is marked as not matching; one whose partner is
// further off than MAX_SCAN is not marked at all.
import { StateField } from '@codemirror/state';
import { Decoration, EditorView } from '@codemirror/view';

export const MAX_SCAN = 3000;
const OPENING = '([';
const CLOSING = ')]';

// The partner of the bracket at `at` in `doc` (anything with `length` and `sliceString(from, to)`):
// {at, matched}, with `at` -1 when it would lie beyond the text; null when `at` holds no bracket or the
// partner is further off than MAX_SCAN.
export function partnerOf(doc, at) {
  const bracket = doc.sliceString(at, at + 1);
  if (bracket === '') return null;
  const kind = OPENING.indexOf(bracket);
  if (kind >= 0) {
    const end = Math.min(doc.length, at + 1 + MAX_SCAN);
    const ahead = doc.sliceString(at + 1, end);
    let depth = 0;
    for (let i = 0; i < ahead.length; i++) {
      if (OPENING.includes(ahead[i])) depth++;
      else if (CLOSING.includes(ahead[i]) && depth-- === 0) return { at: at + 1 + i, matched: CLOSING.indexOf(ahead[i]) === kind };
    }
    return end === doc.length ? { at: -1, matched: false } : null;
  }
  const closing = CLOSING.indexOf(bracket);
  if (closing < 0) return null;
  const start = Math.max(0, at - MAX_SCAN);
  const behind = doc.sliceString(start, at);
  let depth = 0;
  for (let i = behind.length - 1; i >= 0; i--) {
    if (CLOSING.includes(behind[i])) depth++;
    else if (OPENING.includes(behind[i]) && depth-- === 0) return { at: start + i, matched: OPENING.indexOf(behind[i]) === closing };
  }
  return start === 0 ? { at: -1, matched: false } : null;
}

const matching = Decoration.mark({ class: 'cm-matchingBracket' });
const notMatching = Decoration.mark({ class: 'cm-nonmatchingBracket' });

function marksAt(state) {
  const { head, empty } = state.selection.main;
  if (!empty) return Decoration.none;
  for (const at of [head - 1, head]) {
    if (at < 0) continue;
    const partner = partnerOf(state.doc, at);
    if (!partner) continue;
    const mark = partner.matched ? matching : notMatching;
    const ranges = [mark.range(at, at + 1)];
    if (partner.at >= 0) ranges.push(mark.range(partner.at, partner.at + 1));
    return Decoration.set(ranges, true);
  }
  return Decoration.none;
}

export const bracketMarks = StateField.define({
  create: marksAt,
  update: (marks, transaction) => (transaction.docChanged || transaction.selection ? marksAt(transaction.state) : marks),
  provide: (field) => EditorView.decorations.from(field),
});
