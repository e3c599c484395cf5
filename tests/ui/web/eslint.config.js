// ESLint over every script of the web site, of its generator, of their tests and of the
// site's benchmark (style/check.js runs it from the top of the source tree).
const js = require('@eslint/js');
const globals = require('globals');

const rules = {
  'no-use-before-define': ['error', { functions: false, classes: true, variables: true }],
  eqeqeq: 'error',
  'no-var': 'error',
  'prefer-const': 'error',
  'no-shadow': 'error',
};

module.exports = [
  js.configs.recommended,
  {
    // The page and the site's scripts: ES modules in the browser.
    files: ['ui/web/**/*.js'],
    languageOptions: { sourceType: 'module', globals: globals.browser },
    rules,
  },
  {
    files: ['ui/web/page/sw.js'],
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
    // The site's generator and its tests run under node at build time.
    files: ['tools/site/**/*.js', 'tests/tools/site/**/*.js'],
    languageOptions: { sourceType: 'commonjs', globals: globals.node },
    rules,
  },
  {
    // The benchmark's scripts read Lighthouse's reports under node.
    files: ['bench/web/**/*.js'],
    languageOptions: { sourceType: 'commonjs', globals: globals.node },
    rules,
  },
];
