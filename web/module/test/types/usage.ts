// Compiled with tsc --noEmit (tsconfig.json): the declarations describe the
// module as a TypeScript caller uses it, through the package's own name.
import {
  decode,
  encode,
  runConsole,
  translate,
  translateBytes,
  translateSession,
  TranslationError,
  type Encoding,
  type SessionResult,
} from 'sltranslate';

const encoding: Encoding = 'latin1';
const text: string = translate('f[x; 2]', { encoding });
const bytes: Uint8Array = translateBytes(encode(text, 'utf-8'));
try {
  translate('(a !b)');
} catch (error) {
  if (error instanceof TranslationError) {
    const where: number = error.offset;
    const raw: Uint8Array = error.messageBytes;
    console.log(error.message, where, raw.length);
  }
}
const session: SessionResult = translateSession(bytes);
for (const { start, end, output } of session.expressions)
  console.log(start, end, decode(output, 'utf-8'));
if (session.ending !== 'end' && session.failure) console.log(session.failure.offset);
const run: { stdout: Uint8Array; stderr: Uint8Array; status: number } = runConsole(bytes);
console.log(run.status);

// @ts-expect-error: an encoding the module does not know.
translate('x', { encoding: 'utf-16' });
// @ts-expect-error: the whole console takes bytes, not a string.
runConsole('x\n\n');
declare const failure: TranslationError;
// @ts-expect-error: the offset is read-only.
failure.offset = 1;
// @ts-expect-error: only the module makes these.
new TranslationError();
// @ts-expect-error: the text is a string, never null; the module throws a TypeError.
translate(null);
// @ts-expect-error: the options are an object, not an encoding.
translate('x', 'latin1');
