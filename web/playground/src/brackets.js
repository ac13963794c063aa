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
  // Past the text's end there is no character, and '' would be found in either string.
  if (bracket === '') return null;
  // An opening bracket looks ahead, a closing one behind.
  const forward = OPENING.includes(bracket);
  if (!forward && !CLOSING.includes(bracket)) return null;
  const [own, partners] = forward ? [OPENING, CLOSING] : [CLOSING, OPENING];
  const from = forward ? at + 1 : Math.max(0, at - MAX_SCAN);
  const to = forward ? Math.min(doc.length, at + 1 + MAX_SCAN) : at;
  const stretch = doc.sliceString(from, to);
  let depth = 0;
  for (let n = 0; n < stretch.length; n++) {
    const i = forward ? n : stretch.length - 1 - n;
    if (own.includes(stretch[i])) depth++;
    else if (partners.includes(stretch[i]) && depth-- === 0) {
      return { at: from + i, matched: partners.indexOf(stretch[i]) === own.indexOf(bracket) };
    }
  }
  const reachedTheEnd = forward ? to === doc.length : from === 0;
  return reachedTheEnd ? { at: -1, matched: false } : null;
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
  update: (marks, transaction) =>
    transaction.docChanged || transaction.selection ? marksAt(transaction.state) : marks,
  provide: (field) => EditorView.decorations.from(field),
});
