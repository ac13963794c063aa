// The input kept in the page's address: the text, compressed (deflate, raw) and in base64url, in the
// fragment, with the chosen encoding and views beside it, e.g. #t=S0vRUSjJLFAAAA&e=latin1&v=transcript.
// The fragment never reaches a server; a shared link is untrusted text all the same, so reading it back
// is bounded: a link that inflates past MAX_TEXT_BYTES is refused rather than read.
//
// The text goes into the link as UTF-8, and comes back exactly: a leading byte-order mark is kept as the
// character it is, and bytes that are not UTF-8 refuse the link rather than turn into U+FFFD.

export const MAX_TEXT_BYTES = 64 << 20;
// The longest packed text kept in the address. Longer addresses are truncated by many tools that pass
// links on, and cost the browser a moment on every change of the address.
export const MAX_FRAGMENT = 64 * 1024;

// Why a link's text could not be read, said as the end of a sentence that the page begins.
export class LinkError extends Error {}

export async function packText(text) {
  const stream = new Blob([text]).stream().pipeThrough(new CompressionStream('deflate-raw'));
  return toBase64url(new Uint8Array(await new Response(stream).arrayBuffer()));
}

// The text a packed fragment holds; throws a LinkError when it is not one, or inflates past `limit` bytes.
export async function unpackText(packed, limit = MAX_TEXT_BYTES) {
  const stream = new Blob([fromBase64url(packed)])
    .stream()
    .pipeThrough(new DecompressionStream('deflate-raw'));
  const reader = stream.getReader();
  const chunks = [];
  let size = 0;
  for (;;) {
    let next;
    try {
      next = await reader.read();
    } catch {
      throw new LinkError('its text is not deflate data, or is cut short');
    }
    if (next.done) break;
    size += next.value.length;
    if (size > limit) {
      await reader.cancel();
      throw new LinkError(
        `its text unpacks to over ${limit >= 1 << 20 ? `${limit >> 20} MB` : `${limit} bytes`}, more than the page takes`,
      );
    }
    chunks.push(next.value);
  }
  try {
    return new TextDecoder('utf-8', { fatal: true, ignoreBOM: true }).decode(
      await new Blob(chunks).arrayBuffer(),
    );
  } catch {
    throw new LinkError('its text is not UTF-8');
  }
}

// {packed, encoding, transcript, wrap} from a fragment ("#..." or ""); packed is null when there is no text.
export function readFragment(hash) {
  const fields = new URLSearchParams(hash.replace(/^#/, ''));
  return {
    packed: fields.get('t'),
    encoding: fields.get('e') === 'latin1' ? 'latin1' : 'utf-8',
    transcript: fields.get('v') === 'transcript',
    wrap: fields.get('w') !== 'off',
  };
}

// Only what differs from a new page's choices is written.
export function writeFragment({ packed, encoding, transcript, wrap = true }) {
  let hash = '#t=' + packed;
  if (encoding === 'latin1') hash += '&e=latin1';
  if (transcript) hash += '&v=transcript';
  if (!wrap) hash += '&w=off';
  return hash;
}

function toBase64url(bytes) {
  let binary = '';
  for (let i = 0; i < bytes.length; i += 0x8000)
    binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

function fromBase64url(text) {
  // atob would take blanks and padding too, and says nothing a reader could use when it refuses.
  if (!/^[A-Za-z0-9_-]*$/.test(text) || text.length % 4 === 1) {
    throw new LinkError(
      'its text is not base64url, so the link may have been cut short or changed',
    );
  }
  const binary = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
  return Uint8Array.from(binary, (c) => c.charCodeAt(0));
}
