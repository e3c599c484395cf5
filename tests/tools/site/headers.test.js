// The _headers file: every file's Cache-Control by its class, whole folders as one rule.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { headersText } = require('../../../tools/site/headers');

function siteWith(files) {
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'site-headers-'));
  for (const file of files) {
    fs.mkdirSync(path.dirname(path.join(site, file)), { recursive: true });
    fs.writeFileSync(path.join(site, file), file);
  }
  return site;
}

const rules = {
  headers: ['X-Content-Type-Options: nosniff', "Content-Security-Policy: default-src 'self'; a"],
  classes: [
    { pattern: '\\.[0-9a-f]+\\.(js|css)$', cacheControl: 'max-age=31536000' },
    { pattern: '/[0-9a-f]+/[^/]+\\.js$', cacheControl: 'max-age=31536000' },
    { pattern: '(\\.html|/)$', cacheControl: 'no-cache' },
    { pattern: '\\.jpg$', cacheControl: 'max-age=86400' },
  ],
};

test('each file by its class; a folder of one class is one rule; an index also by its folder', () => {
  const site = siteWith([
    'index.html',
    'site.0123abcd.css',
    'test/index.html',
    'test/en.html',
    'test/abc123/app.js',
    'test/abc123/build-values.js',
    'test/plates/a.jpg',
    'test/plates/b.jpg',
    'test/app.js',
  ]);
  try {
    assert.strictEqual(
      headersText(site, rules),
      [
        '# Written by the build from packaging/web/site-headers.txt; nginx gets the same.',
        '/*',
        '  X-Content-Type-Options: nosniff',
        "  Content-Security-Policy: default-src 'self'; a",
        '/site.0123abcd.css',
        '  Cache-Control: max-age=31536000',
        '/test/abc123/*',
        '  Cache-Control: max-age=31536000',
        '/index.html',
        '  Cache-Control: no-cache',
        '/',
        '  Cache-Control: no-cache',
        '/test/en.html',
        '  Cache-Control: no-cache',
        '/test/index.html',
        '  Cache-Control: no-cache',
        '/test/',
        '  Cache-Control: no-cache',
        '/test/plates/*',
        '  Cache-Control: max-age=86400',
        '',
      ].join('\n'),
    );
  } finally {
    fs.rmSync(site, { recursive: true });
  }
});

test('a file that falls in two classes fails', () => {
  const site = siteWith(['abc/app.0123.js']);
  try {
    assert.throws(
      () =>
        headersText(site, {
          headers: [],
          classes: [
            { pattern: '\\.js$', cacheControl: 'no-cache' },
            { pattern: '/abc/', cacheControl: 'no-cache' },
          ],
        }),
      /\/abc\/app\.0123\.js falls in two classes/,
    );
  } finally {
    fs.rmSync(site, { recursive: true });
  }
});
