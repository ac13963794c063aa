// The JavaScript of the module and the playground, held to Node 18: no
// syntax, global or built-in module API that Node 18 lacks. Run from web/
// (web/lint/check does): eslint -c lint/eslint.config.mjs module playground lint
import n from 'eslint-plugin-n';

const rules = {
  'n/no-unsupported-features/es-builtins': 'error',
  'n/no-unsupported-features/es-syntax': 'error',
};

export default [
  { ignores: ['**/node_modules/', 'module/dist/'] },
  {
    // The build scripts, the tests, the benchmarks and the playground's own
    // modules (which its tests load in Node): Node 18 as Debian 12 ships it,
    // 18.20. Node 18 has node:test and util.parseArgs as experimental
    // features; they work there, and the tests are written with them.
    files: ['**/*.js', '**/*.mjs'],
    languageOptions: { ecmaVersion: 'latest', sourceType: 'module' },
    linterOptions: { reportUnusedDisableDirectives: 'error' },
    plugins: { n },
    settings: { n: { version: '>=18.20.0' } },
    rules: {
      ...rules,
      'n/no-unsupported-features/node-builtins': [
        'error',
        // The plugin dates node:test's describe by its later alias, suite
        // (20.13); describe itself came in 18.6.
        { allowExperimental: true, ignores: ['test.describe'] },
      ],
    },
  },
  {
    // What the package ships: every Node its engines field admits, from
    // 18.0, with nothing experimental.
    files: ['module/*.mjs'],
    settings: { n: { version: '>=18.0.0' } },
    rules: {
      ...rules,
      'n/no-unsupported-features/node-builtins': ['error', { allowExperimental: false }],
    },
  },
];
