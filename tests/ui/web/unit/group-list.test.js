// A group's list written as CSV and read back: the rows rebuild their records, and a file that
// is no such list is refused whole.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { groupCsv, recordsFromCsv } from '../../../../ui/web/page/group-list.js';
import { readCsv } from '../../../../ui/web/page/csv.js';
import { isRecord, newRecord } from '../../../../ui/web/page/history-store.js';

const PlateCount = 36;
// The result's link as the report's module writes and reads it.
const links = await import('../../../../ui/web/page/result-record.js');
const texts = {
  columns: {
    label: '姓名',
    date: '日期',
    correct: '答对',
    verdict: '结论',
    type: '类型',
    extent: '程度',
    followUp: '补充测试',
  },
  yes: '是',
  no: '否',
  noType: '未发现',
  noExtent: '—',
};
const summaryOf = (record) => ({
  correctCount: record.readings.filter((r) => r === 1).length,
  plateCount: PlateCount,
  verdict: '正常',
  type: record.followUp ? '绿色觉异常' : '',
  extent: '',
  followUpTaken: record.followUp !== null,
});
const fits = (record) => isRecord(record, PlateCount);

const people = [
  { label: '王小明', followUp: null },
  { label: '=HYPERLINK("x")', followUp: { seed: '0123456789abcdef', answers: [0, 1, 3, -1] } },
  { label: 'Anne, "Nan"', followUp: null },
].map(({ label, followUp }, k) => ({
  ...newRecord({
    version: '1.0',
    readings: Array(PlateCount).fill(1 + (k % 3)),
    date: new Date(Date.UTC(2027, 0, 4, 9, k)),
    person: { group: 'g1', label },
  }),
  followUp,
}));

test('the list read back rebuilds every record, labels and ids included', () => {
  const text = groupCsv(people, { summaryOf, links, texts });
  const rows = readCsv(text);
  assert.deepEqual(rows[0], [
    '姓名',
    '日期',
    '答对',
    '结论',
    '类型',
    '程度',
    '补充测试',
    'id',
    'link',
  ]);
  assert.deepEqual(rows[1].slice(0, 7), [
    '王小明',
    people[0].date,
    '36/36',
    '正常',
    '未发现',
    '—',
    '否',
  ]);
  assert.equal(rows[2][0], `'=HYPERLINK("x")`);
  assert.equal(rows[2][6], '是');
  const { records } = recordsFromCsv(text, { links, fits });
  // The group is the one they are imported into.
  const withoutGroup = (record) =>
    Object.fromEntries(Object.entries(record).filter(([k]) => k !== 'group'));
  assert.deepEqual(records, people.map(withoutGroup));
});

test('a file that is no group list is refused, however little differs', () => {
  const text = groupCsv(people, { summaryOf, links, texts });
  const lines = text.split('\r\n');
  const cases = {
    'a text': 'Dear family, …',
    'another table': '\uFEFFa,b,c\r\n1,2,3\r\n',
    'a quote left open': `${text}"`,
    'a row cut short': [
      ...lines.slice(0, 2),
      lines[2].slice(0, lines[2].lastIndexOf(',')),
      '',
    ].join('\r\n'),
    'a link cut short': text.replace(/(r=[\w-]*)[\w-]{4}\r\n$/, '$1\r\n'),
    'a link altered': text.replace(
      /(r=[\w-]{6})([\w-])/,
      (_, head, c) => head + (c === 'A' ? 'B' : 'A'),
    ),
  };
  for (const [name, file] of Object.entries(cases)) {
    assert.notEqual(file, text, name);
    const read = recordsFromCsv(file, { links, fits });
    assert.equal(read.records, undefined, name);
    assert.match(read.error, /\w/, name);
  }
});
