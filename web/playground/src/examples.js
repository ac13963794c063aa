// The examples menu: one expression of each form the translator knows, and two that fail.
const examples = [
  { name: 'Call', text: 'f[x; 2]' },
  { name: 'Conditional', text: '[a --> b;\n c --> d]' },
  { name: 'List', text: '(a b c)' },
  { name: 'Numeral', text: '42' },
  { name: 'String literal', text: '"hello, world"' },
  { name: 'Variable', text: 'x' },
  { name: 'Nested', text: '[null[xs] --> ();\n t --> cons[f[first[xs]]; map[f; rest[xs]]]]' },
  { name: 'Several expressions', text: 'f[x; 2]\n\n(1 "two" three)\n\n[p --> 0; q --> g[y]]' },
  { name: 'Failing: a character no token starts with', text: 'f[x; 2 + y]' },
  // The empty line ends the expression: a bracket still open at the very end is only not finished yet.
  { name: 'Failing: a bracket left open', text: '(a b\n c\n\nd' },
];

// What a new page shows, until the user types or opens a link.
export const firstText = examples.find((example) => example.name === 'Several expressions').text;

// Fills the menu, a disclosure (<details>) of buttons; `picked(text)` replaces the input with an example.
// Escape or a click elsewhere closes it.
export function examplesMenu(menu, picked) {
  const list = menu.querySelector('ul');
  for (const example of examples) {
    const name = document.createElement('span');
    name.textContent = example.name;
    const preview = document.createElement('code');
    preview.textContent = example.text.split('\n')[0] + (example.text.includes('\n') ? ' …' : '');
    preview.setAttribute('aria-hidden', 'true');
    const button = document.createElement('button');
    button.type = 'button';
    button.append(name, preview);
    button.addEventListener('click', () => {
      menu.open = false;
      picked(example.text);
    });
    const item = document.createElement('li');
    item.append(button);
    list.append(item);
  }
  menu.addEventListener('keydown', (event) => {
    if (event.key !== 'Escape' || !menu.open) return;
    menu.open = false;
    menu.querySelector('summary').focus();
  });
  document.addEventListener('click', (event) => {
    if (menu.open && !menu.contains(event.target)) menu.open = false;
  });
}
