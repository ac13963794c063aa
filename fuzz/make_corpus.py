#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets into fuzz/corpus/<target>/.

The seeds are the expressions of the unit tests and a few whole sessions
built from them. Files are named by the hash of their contents, as libFuzzer
names the inputs it keeps; files already there, such as the inputs a fuzzer
found that once broke a property, are left alone.
"""

import hashlib
import pathlib

EXPRESSIONS = [
    b"f[x; 2]", b"then", b"else", b"[a --> b; c --> d; e --> f]", b"[]", b"f[]",
    b"f[g[x]]", b"if[x]", b"(-5)", b"(a ; b)", b"-->", b"0042", b'"a b"', b'"',
    b"\xdfx", b" ", b"(a b) +", b'"\x00\xff"', b"(a !b)", b"[a --> b", b"a +",
    b"x", b"a b", b"()", b"(a 1)", b'"ab"', b")", b"]", b";", b"-", b"--> x",
    b"5[x]", b'"s"[x]', b"(f[x])", b"f [x] y", b"f[x]+", b"[a --> b] +",
    b"a b+", b"5 +", b'"s" +', b"--> +", b"[a --> !", b"+", b"(a b", b"f[x; 2",
    b"([b --> c", b"(", b"(a (b) (c) (d e", b"(x (b) [c --> (d)] f[g]",
    b"(x (b) [c --> (d)] f[g", b"[(a) --> f[x] ((y)", b"[a --> [b --> c]]",
    b"[(a] --> b]", b"(1 [b --> c)", b"(a[b --> c)", b"f[a; [b --> c]",
    b"f[; ;]", b"(] - --> )", b'"a"""b', b"\xa0x\t\x0b\x0c\ry\xa0", b"\xc0\xd7\xf7",
    b"x\xc3\xa9", b"(" * 64 + b"x" + b")" * 64, b"[" * 40 + b"a --> b",
]

# Texts around the 64 KB chunk in which a long translation is gathered: a
# name longer than a chunk called on a long argument, a list whose
# translation outgrows the chunk, and such a list left open behind a closer
# just popped, which only the check of the whole text can tell fails.
LONG_EXPRESSIONS = [
    b"a" * 65537 + b"[" + b"b" * 65537 + b"]",
    b"a" * 65537 + b"[x; " + b"b" * 65535 + b"]",
    b"(" + b"x1 " * 22000 + b")",
    b"(" + b"x1 " * 20000 + b"(" * 16 + b"[]]" + b")" * 16,
]

# Whole sessions: the prompt comes before each expression, an empty line ends
# an expression, and a single line feed inside one stands for a blank.
SESSIONS = [
    b"f[x; 2]\n\n\n\n",
    b"\n\n",
    b"",
    b"f[x; 2]\n\n",
    b"[a --> b;\nc --> d]\n\nx\n\n\n\n",
    b"(a b\n\n\n\n",
    b"a +\n\nx\n\n\n\n",
    b"f[x]\n\n" * 40 + b"\n\n",
    b"f[" + b"x; " * 300 + b"y]\n\n\n\n",
    b"f[" + b"x; " * 1000 + b"y]\n\n\n\n",
    b'"a\nb"\n\n\n\n',
    b"a\n!\n\n",
    b"x\n\n\n",
    b"x\ny",
    b"x\n\n \n\n\n\n",
]

# The first byte caps the bytes per read, the second picks a failure to
# inject (see dialogue_properties.h).
DIALOGUE_HEADERS = [b"\x00\x00", b"\x01\x00", b"\x07\x05", b"\x03\x09", b"\x00\x0e", b"\x02\x03"]


def write(target, contents):
    folder = pathlib.Path(__file__).resolve().parent / "corpus" / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / hashlib.sha1(contents).hexdigest()).write_bytes(contents)


def main():
    for text in EXPRESSIONS:
        write("fuzz_translate", text)
    for i, session in enumerate(SESSIONS):
        write("fuzz_dialogue", DIALOGUE_HEADERS[i % len(DIALOGUE_HEADERS)] + session)
    for text in EXPRESSIONS[:12]:
        write("fuzz_dialogue", b"\x05\x00" + text + b"\n\n\n\n")
    for text in LONG_EXPRESSIONS:
        write("fuzz_translate", text)
    # A long expression between short ones, read in 64 KB reads and in
    # reads of 7 bytes.
    for header, text in zip([b"\x00\x00", b"\x07\x00"], LONG_EXPRESSIONS[1:3]):
        write("fuzz_dialogue", header + b"x\n\n" + text + b"\n\ny\n\n\n\n")


if __name__ == "__main__":
    main()
