// ESLint over every script of the web site, of its tests and of its benchmark
// (style/check.js runs it from the top of the source tree). The templates are linted with
// their placeholders filled in.
const js = require('@eslint/js');
const globals = require('globals');
const { fillIn } = require('./style/placeholders');

// Declares the placeholders' stand-ins as read-only globals after the template's last line,
// where they move no line; what is reported of that line (a stand-in only used in strings) is
// not the template's.
const templateLines = new Map();
const templates = {
  preprocess(text, filename) {
    const { text: filled, names } = fillIn(text);
    const lines = filled.split('\n').length;
    templateLines.set(filename, lines);
    const declared = names.length > 0 ? `\n/* global ${names.join(', ')} */\n` : '';
    return [{ text: filled + declared, filename: 'template.js' }];
  },
  postprocess(messages, filename) {
    const lines = templateLines.get(filename);
    return messages.flat().filter((message) => message.line <= lines);
  },
  supportsAutofix: false,
};

const rules = {
  'no-use-before-define': ['error', { functions: false, classes: true, variables: true }],
  eqeqeq: 'error',
  'no-var': 'error',
  'prefer-const': 'error',
  'no-shadow': 'error',
};

module.exports = [
  { plugins: { quenvoria: { processors: { templates } } } },
  { files: ['**/*.js.in'], processor: 'quenvoria/templates' },
  js.configs.recommended,
  {
    // The page and the site's scripts: ES modules in the browser.
    files: ['ui/web/**/*.js.in/*.js', 'ui/web/**/*.js'],
    languageOptions: { sourceType: 'module', globals: globals.browser },
    rules,
  },
  {
    files: ['ui/web/page/sw.js.in/*.js'],
    languageOptions: { sourceType: 'script', globals: globals.serviceworker },
  },
  {
    // The page tests run under node; the functions they hand to the page run in it.
    files: ['tests/ui/web/**/*.js'],
    languageOptions: {
      sourceType: 'commonjs',
      globals: { ...globals.node, ...globals.browser },
    },
    // A test that takes no fixture but the test's information names none: ({}, testInfo).
    rules: { ...rules, 'no-empty-pattern': ['error', { allowObjectPatternsAsParameters: true }] },
  },
  {
    // The unit tests of the page's pure modules: ES modules under node.
    files: ['tests/ui/web/unit/**/*.js'],
    languageOptions: { sourceType: 'module', globals: globals.node },
    rules,
  },
  {
    // The benchmark's scripts read Lighthouse's reports under node.
    files: ['bench/web/**/*.js'],
    languageOptions: { sourceType: 'commonjs', globals: globals.node },
    rules,
  },
];
