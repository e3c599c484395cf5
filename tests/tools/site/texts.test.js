// The site's texts with their places filled, and the sizes of its downloads.
const test = require('node:test');
const assert = require('node:assert');
const { filledText, describeSize } = require('../../../tools/site/texts');

test('a text takes the places it names and keeps other braces', () => {
  const places = { title: 'Quenvoria', plates: '36', version: '1.0' };
  assert.strictEqual(
    filledText('{title} {version}: {plates} plates, {plates} in all', places),
    'Quenvoria 1.0: 36 plates, 36 in all',
  );
  assert.strictEqual(filledText('{unknown} {n} {}', places), '{unknown} {n} {}');
  // A value is not read again for places.
  assert.strictEqual(filledText('{title}', { title: '{version}', version: 'x' }), '{version}');
});

test('sizes in KB below a megabyte and MB above, the tenths cut off', () => {
  for (const [bytes, text] of [
    [0, '0.0 KB'],
    [1023, '0.9 KB'],
    [1024, '1.0 KB'],
    [1048575, '1023.9 KB'],
    [1048576, '1.0 MB'],
    [5347737, '5.0 MB'],
    [5452594, '5.1 MB'],
  ]) {
    assert.strictEqual(describeSize(bytes), text, String(bytes));
  }
});
