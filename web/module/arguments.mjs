// The checks every public function makes of its arguments before it uses
// them: a wrong type is a TypeError that names the argument and what it was
// given, rather than a translation of String(value) or an error from deep
// inside. A caller's mistake is told apart from a text that fails.

// TypedArray.prototype's own toStringTag getter names the kind of a typed
// array from any realm (an iframe's, a vm context's), where instanceof
// would refuse it, and gives undefined for anything else.
const typedArrayTag = Object.getOwnPropertyDescriptor(
  Object.getPrototypeOf(Uint8Array.prototype),
  Symbol.toStringTag,
).get;

// What a wrong argument was, as a TypeError's message says it.
function described(value) {
  if (value === null) return 'null';
  switch (typeof value) {
    case 'undefined':
      return 'undefined';
    case 'string':
      return value.length <= 24 ? `the string ${JSON.stringify(value)}` : 'a longer string';
    case 'number':
    case 'boolean':
      return `the ${typeof value} ${String(value)}`;
    case 'object': {
      const tag = typedArrayTag.call(value);
      if (tag) return `a ${tag}`;
      return Array.isArray(value) ? 'an array' : 'an object';
    }
    default:
      return `a ${typeof value}`;
  }
}

function refuse(name, wanted, value) {
  throw new TypeError(`sltranslate: ${name} must be ${wanted}, not ${described(value)}`);
}

export function checkString(value, name) {
  if (typeof value !== 'string') refuse(name, 'a string', value);
}

export function checkBytes(value, name) {
  if (typedArrayTag.call(value) !== 'Uint8Array') refuse(name, 'a Uint8Array', value);
}

export function checkEncoding(value) {
  if (value !== 'utf-8' && value !== 'latin1') refuse('encoding', "'utf-8' or 'latin1'", value);
}

// translate's options: absent, or an object whose encoding, if given, is
// one the module knows. Returns the encoding to use.
export function encodingOption(options) {
  if (options === undefined) return 'utf-8';
  if (options === null || typeof options !== 'object') {
    refuse('options', 'an object such as { encoding: "latin1" }', options);
  }
  const { encoding = 'utf-8' } = options;
  checkEncoding(encoding);
  return encoding;
}
