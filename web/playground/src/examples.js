// The examples menu: one expression of each form the translator knows, and two that fail.
export const examples = [
  { name: 'Call', text: 'f[x; 2]' },
  { name: 'Conditional', text: '[a --> b;\n c --> d]' },
  { name: 'List', text: '(a b c)' },
  { name: 'Numeral', text: '42' },
  { name: 'String literal', text: '"hello, world"' },
  { name: 'Variable', text: 'x' },
  { name: 'Nested', text: '[null[xs] --> ();\n t --> cons[f[first[xs]]; map[f; rest[xs]]]]' },
  { name: 'Several expressions', text: 'f[x; 2]\n\n(1 "two" three)\n\n[p --> 0; q --> g[y]]' },
  { name: 'Failing: a character no token starts with', text: 'f[x; 2 + y]' },
  { name: 'Failing: a bracket left open', text: '(a b\n c' },
];

// What a new page shows, until the user types or opens a link.
export const firstText = examples.find((example) => example.name === 'Several expressions').text;
