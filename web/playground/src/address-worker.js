// Packs the input for the address (address.js) off the page's thread: deflating and encoding a
// megabyte takes long enough to be felt between two keystrokes.
import { packText } from './address.js';

self.onmessage = async ({ data: { number, text } }) => {
  self.postMessage({ number, packed: await packText(text) });
};
