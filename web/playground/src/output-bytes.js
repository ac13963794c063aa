// The start of a long output, cut where a character begins, so that the part shown never ends in the
// middle of a UTF-8 sequence and shows no \xNN that the whole output does not have.

// The most output the page shows; the rest is in the download.
export const SHOWN_BYTES = 1 << 20;

// The first at most `limit` bytes of the concatenated `parts`, and the size of the whole.
export function firstBytes(parts, limit, encoding) {
  let total = 0;
  for (const part of parts) total += part.length;
  const size = Math.min(total, limit);
  const start = new Uint8Array(size);
  let filled = 0;
  for (const part of parts) {
    if (filled === size) break;
    const take = Math.min(part.length, size - filled);
    start.set(part.subarray(0, take), filled);
    filled += take;
  }
  const end = size < total && encoding === 'utf-8' ? characterBoundary(start, size) : size;
  return { bytes: start.subarray(0, end), total };
}

// `end`, or the start of the sequence that `end` would cut short: its lead byte is at most three bytes
// back.
function characterBoundary(bytes, end) {
  for (let i = end - 1; i >= 0 && i >= end - 4; i--) {
    const b = bytes[i];
    if ((b & 0xc0) === 0x80) continue;
    const length = b >= 0xf0 ? 4 : b >= 0xe0 ? 3 : b >= 0xc0 ? 2 : 1;
    return i + length > end ? i : end;
  }
  return end;
}
