// The input kept in the page's address: the text, compressed (deflate, raw) and in base64url, in the
// fragment, with the chosen encoding and view beside it, e.g. #t=S0vRUSjJLFAAAA&e=latin1&v=transcript.
// The fragment never reaches a server; a shared link is untrusted text all the same, so reading it back
// is bounded: a link that inflates past MAX_TEXT_BYTES is refused rather than read.

export const MAX_TEXT_BYTES = 64 << 20;
// The longest packed text kept in the address. Longer addresses are truncated by many tools that pass
// links on, and cost the browser a moment on every change of the address.
export const MAX_FRAGMENT = 64 * 1024;

export async function packText(text) {
  const stream = new Blob([text]).stream().pipeThrough(new CompressionStream('deflate-raw'));
  return toBase64url(new Uint8Array(await new Response(stream).arrayBuffer()));
}

// The text a packed fragment holds; throws when it is not one, or inflates past `limit` bytes.
export async function unpackText(packed, limit = MAX_TEXT_BYTES) {
  const stream = new Blob([fromBase64url(packed)]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
  const reader = stream.getReader();
  const chunks = [];
  let size = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    size += value.length;
    if (size > limit) {
      await reader.cancel();
      throw new RangeError(`the link's text is over ${limit >= 1 << 20 ? `${limit >> 20} MB` : `${limit} bytes`}`);
    }
    chunks.push(value);
  }
  return new TextDecoder().decode(await new Blob(chunks).arrayBuffer());
}

// {packed, encoding, transcript} from a fragment ("#..." or ""); packed is null when there is no text.
export function readFragment(hash) {
  const fields = new URLSearchParams(hash.replace(/^#/, ''));
  return {
    packed: fields.get('t'),
    encoding: fields.get('e') === 'latin1' ? 'latin1' : 'utf-8',
    transcript: fields.get('v') === 'transcript',
  };
}

export function writeFragment({ packed, encoding, transcript }) {
  let hash = '#t=' + packed;
  if (encoding === 'latin1') hash += '&e=latin1';
  if (transcript) hash += '&v=transcript';
  return hash;
}

function toBase64url(bytes) {
  let binary = '';
  for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

function fromBase64url(text) {
  const binary = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
  return Uint8Array.from(binary, (c) => c.charCodeAt(0));
}
