// How the JavaScript of web/ is laid out, checked by web/lint/check.
export default {
  printWidth: 100,
  singleQuote: true,
};
