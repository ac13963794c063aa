// The page's side of the worker (worker.js): one translation at a time. Edits made while one runs are
// gathered, so that its answer is shown with its marks moved to where the text now has them, and then
// the latest text goes out. A worker that stops is not fed the same text again: a fresh one starts at
// the next edit. The worker also packs the last text for the address, once it is the latest.
import { ChangeSet } from '@codemirror/state';

// A burst of keystrokes asks for one translation, well before a reader notices the wait.
const DELAY_MS = 15;
// A translation that takes longer than this says so.
const BUSY_DELAY_MS = 250;

export class Translation {
  // current() gives {doc, settings}: the editor's text and the options the answer is for.
  // answered(answer, changes, settings) shows an answer; `changes` are the edits made since it was asked.
  // stopped(reason) says that the worker stopped; busy(flag) that an answer is slow to come.
  constructor({ current, answered, stopped, busy }) {
    Object.assign(this, { current, onAnswer: answered, onStopped: stopped, onBusy: busy });
    this.worker = null;
    this.running = null;
    this.again = false;
    this.timer = 0;
    this.busyTimer = 0;
    this.packNumber = 0;
    this.start();
  }

  start() {
    this.ready = false;
    this.worker = new Worker(new URL('./worker.js', import.meta.url), { type: 'module' });
    this.worker.onmessage = ({ data }) => {
      if (data.whole) return this.wholeWanted?.(data.whole);
      if ('packed' in data) return this.packed(data);
      if (!data.ready) return this.answered(data);
      this.ready = true;
      this.send();
    };
    this.worker.onerror = (event) => {
      event.preventDefault();
      this.died(event.message || 'it could not start');
    };
  }

  // Asks for a translation of the text as it will be once the current burst of edits is over.
  schedule() {
    clearTimeout(this.timer);
    this.timer = setTimeout(() => this.send(), DELAY_MS);
  }

  // The whole output of the latest translation, as a Blob of the bytes the program writes.
  whole() {
    return new Promise((resolve) => {
      this.wholeWanted = resolve;
      this.worker?.postMessage({ download: true });
    });
  }

  // The latest text packed for the address (address.js), or null when it is too long for one. Asked of
  // the worker only once it has translated the latest text; a newer call supersedes an older one.
  pack() {
    return new Promise((resolve) => {
      this.packWanted = resolve;
      this.askToPack();
    });
  }

  askToPack() {
    if (!this.packWanted || !this.ready || this.running || this.again) return;
    this.worker.postMessage({ pack: ++this.packNumber });
  }

  packed({ packed, number }) {
    if (number !== this.packNumber || !this.packWanted) return;
    const resolve = this.packWanted;
    this.packWanted = null;
    resolve(packed);
  }

  edited(changes) {
    if (this.running) this.running.changes = this.running.changes.compose(changes);
    this.schedule();
  }

  send() {
    if (!this.worker) return this.start();
    if (!this.ready) return;
    if (this.running) {
      this.again = true;
      return;
    }
    this.again = false;
    const { doc, settings } = this.current();
    this.running = { changes: ChangeSet.empty(doc.length), settings: { ...settings } };
    this.worker.postMessage({ text: doc.toString(), ...settings });
    this.busyTimer = setTimeout(() => this.onBusy(true), BUSY_DELAY_MS);
  }

  answered(answer) {
    const { changes, settings } = this.running;
    this.finish();
    if (answer.crash) return this.died(answer.crash);
    this.onAnswer(answer, changes, settings);
    if (this.again) this.send();
    else this.askToPack();
  }

  died(reason) {
    this.finish();
    this.worker.terminate();
    this.worker = null;
    this.again = false;
    this.onStopped(reason);
  }

  finish() {
    this.running = null;
    clearTimeout(this.busyTimer);
    this.onBusy(false);
  }
}
