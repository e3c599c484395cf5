// The device's store of results and groups over a stand-in for localStorage: records of every
// schema it meets, damage, merging and deleting.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  isRecord,
  newRecord,
  openHistoryStore,
  RecordSchema,
} from '../../../../ui/web/page/history-store.js';

const PlateCount = 36;
const App = 'app';

// The part of the Storage interface the store uses, over a Map.
function memoryStorage() {
  const items = new Map();
  return {
    get length() {
      return items.size;
    },
    key: (i) => [...items.keys()][i] ?? null,
    getItem: (key) => (items.has(key) ? items.get(key) : null),
    setItem: (key, value) => items.set(key, String(value)),
    removeItem: (key) => items.delete(key),
    items,
  };
}

const readings = (reading) => Array(PlateCount).fill(reading);
const made = (when, extra = {}) => ({
  ...newRecord({ version: '1.2.3', readings: readings(1), date: new Date(when) }),
  ...extra,
});

test('records come back newest first, and one the store cannot read is skipped and kept', () => {
  const storage = memoryStorage();
  const store = openHistoryStore(storage, App, { plateCount: PlateCount });
  const older = store.saveRecord(made('2027-01-01T10:00:00Z'));
  const newer = store.saveRecord(
    made('2027-01-02T10:00:00Z', { followUp: { seed: '0123456789abcdef', answers: [1, 2] } }),
  );
  // What an older or a later schema, damage, or another key's record leaves behind.
  storage.setItem(`${App}.history.aaaaaaaa`, '{"schema":0,"id":"aaaaaaaa","answers":"三"}');
  storage.setItem(
    `${App}.history.bbbbbbbb`,
    JSON.stringify({ ...older, schema: 2, id: 'bbbbbbbb' }),
  );
  storage.setItem(`${App}.history.cccccccc`, '{"schema":1,');
  storage.setItem(`${App}.history.dddddddd`, JSON.stringify({ ...newer, readings: readings(4) }));
  storage.setItem(`${App}.history.eeeeeeee`, JSON.stringify(newer));
  storage.setItem(`${App}.test`, 'the tab’s test, not a record');
  assert.deepEqual(store.records(), { records: [newer, older], skipped: 5 });
  store.removeRecords(() => true);
  assert.deepEqual(store.records(), { records: [], skipped: 5 });
  assert.equal(storage.items.size, 6);
});

test('a record has the form of its schema', () => {
  const record = made('2027-01-01T10:00:00Z');
  assert.equal(record.schema, RecordSchema);
  assert.ok(isRecord(record, PlateCount));
  assert.ok(isRecord({ ...record, readings: readings(0), label: '=1', group: 'x' }, PlateCount));
  for (const damaged of [
    { readings: readings(1).slice(1) },
    { readings: [...readings(1).slice(1), 1.5] },
    { date: 'yesterday' },
    { id: 'not hex' },
    { followUp: { seed: 1, answers: [] } },
    { followUp: { seed: 'x', answers: ['1'] } },
    { label: 7 },
  ]) {
    assert.ok(!isRecord({ ...record, ...damaged }, PlateCount), JSON.stringify(damaged));
  }
});

test('a merge adds what the device lacks and doubles nothing', () => {
  const store = openHistoryStore(memoryStorage(), App, { plateCount: PlateCount });
  const group = store.saveGroup({
    schema: 1,
    id: 'fedcba98',
    name: '三年级二班',
    created: '2027-01-01T09:00:00Z',
  });
  const own = store.saveRecord(made('2027-01-01T10:00:00Z', { group: group.id, label: 'A' }));
  const theirs = made('2027-01-01T11:00:00Z', { group: 'elsewhere', label: 'B' });
  assert.equal(store.mergeRecords([own, theirs], group.id), 1);
  assert.equal(store.mergeRecords([own, theirs], group.id), 0);
  assert.deepEqual(store.records().records, [{ ...theirs, group: group.id }, own]);
  store.saveRecord(made('2027-01-01T12:00:00Z'));
  store.removeGroup(group.id);
  assert.deepEqual(store.groups(), { groups: [], skipped: 0 });
  assert.equal(store.records().records.length, 1);
});
