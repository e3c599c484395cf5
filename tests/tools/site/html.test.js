// The site's one escaping, on strings written to break out of where they stand.
const test = require('node:test');
const assert = require('node:assert');
const {
  html,
  escapeHtml,
  scriptJson,
  joinMarkup,
  fillHtml,
  fillJson,
} = require('../../../tools/site/html');

const Hostile = [
  '</p><script>alert(1)</script>',
  '" onmouseover="alert(1)',
  '"><img src=x onerror=alert(1)>',
  '&lt; already escaped &amp;',
  '<!-- open comment',
  '@Title@ in a text',
  'plain 色觉 text',
];

test('escaped text and attributes hold no markup and read back as they were', () => {
  for (const text of Hostile) {
    const escaped = escapeHtml(text);
    assert.doesNotMatch(escaped, /[<>"]/, text);
    // Every & begins a character reference the escaping wrote.
    assert.doesNotMatch(escaped, /&(?!amp;|lt;|gt;|quot;)/, text);
    const readBack = escaped
      .replace(/&lt;/g, '<')
      .replace(/&gt;/g, '>')
      .replace(/&quot;/g, '"')
      .replace(/&amp;/g, '&');
    assert.strictEqual(readBack, text);
  }
});

test('a template escapes text values, keeps markup, and reads no value as a template', () => {
  const template = '<p title="@Title@">@Text@</p>@Row@';
  for (const text of Hostile) {
    const filled = fillHtml(template, { Title: text, Text: text, Row: html('<hr>') });
    const [, title, body] = /^<p title="([^"]*)">([^<]*)<\/p><hr>$/.exec(filled) ?? [];
    assert.strictEqual(title, escapeHtml(text), text);
    assert.strictEqual(body, escapeHtml(text), text);
  }
});

test('markup joined from parts escapes each text part once', () => {
  const joined = joinMarkup([html('<a href="'), 'a"b.html', html('">'), '<b>', html('</a>')]);
  assert.strictEqual(joined.text, '<a href="a&quot;b.html">&lt;b&gt;</a>');
  assert.strictEqual(joinMarkup([joined]).text, joined.text);
});

test('a template fails on a placeholder without a value or outside double quotes', () => {
  assert.throws(() => fillHtml('<p>@Missing@</p>', {}), /nothing to fill @Missing@/);
  assert.throws(() => fillHtml('<img alt=@Name@>', { Name: 'x' }), /outside double quotes/);
  assert.throws(() => fillHtml("<img alt='@Name@'>", { Name: 'x' }), /outside double quotes/);
  assert.strictEqual(
    fillHtml('<html lang="@Tag@"@Extra@>', { Tag: 'en', Extra: html('') }),
    '<html lang="en">',
  );
});

test('JSON for a script element cannot end the element', () => {
  for (const text of Hostile) {
    const json = scriptJson(JSON.stringify({ text }));
    assert.doesNotMatch(json, /</);
    assert.deepStrictEqual(JSON.parse(json), { text });
  }
});

test('a JSON template takes any text into its strings and stays JSON', () => {
  const template = '{ "name": "@Name@", "lang": "@Tag@" }';
  for (const text of [...Hostile, 'back\\slash', 'new\nline', 'quote " inside']) {
    assert.deepStrictEqual(JSON.parse(fillJson(template, { Name: text, Tag: 'en' })), {
      name: text,
      lang: 'en',
    });
  }
  assert.throws(() => fillJson('{ "n": @Name@ }', { Name: 'not json' }), SyntaxError);
});
