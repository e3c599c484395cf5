// The CSV writer and reader: what a spreadsheet program is handed, and that every cell comes
// back from it as written.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { cellText, readCsv, writeCsv } from '../../../../ui/web/page/csv.js';

test('a cell that would run as a formula is written with a quote before it', () => {
  const cells = ['=1+1', '+1', '-1', '@SUM(A1)', '\tx', '\rx', "'x", 'x=1', '1-2'];
  const written = writeCsv([cells]);
  assert.equal(written, "\uFEFF'=1+1,'+1,'-1,'@SUM(A1),'\tx,\"'\rx\",''x,x=1,1-2\r\n");
  assert.deepEqual(readCsv(written)[0].map(cellText), cells);
});

test('every cell comes back from the text as it was written', () => {
  const rows = [
    ['名字', 'date', 'a "quoted" word', 'two\r\nlines', 'comma, inside', ''],
    ['王小明', '2027-01-04T10:00:00.000Z', '"', '\n', ',', 'x'],
  ];
  const text = writeCsv(rows);
  assert.ok(
    text.startsWith('\uFEFF名字,date,"a ""quoted"" word","two\r\nlines","comma, inside",\r\n'),
  );
  assert.deepEqual(readCsv(text), rows);
  // Saved again by a program that ends lines with LF alone and drops the byte-order mark.
  assert.deepEqual(
    readCsv(text.slice(1).replaceAll('\r\n', '\n').replace('two\nlines', 'two\r\nlines')),
    rows,
  );
});

test('a text that is no CSV is refused', () => {
  for (const broken of ['a,"b', 'a,b"c"', '"a"b,c', 'x\n"y"z']) {
    assert.throws(() => readCsv(broken), SyntaxError, broken);
  }
  assert.deepEqual(readCsv(''), []);
  assert.deepEqual(readCsv('a\n\nb'), [['a'], [''], ['b']]);
});
