// The results kept on this device, and the groups a screener tests: each in the browser's
// localStorage of the site's origin, one key a record (`<app>.history.<id>`) and one a group
// (`<app>.group.<id>`), so that a damaged one costs no other. A record is the result's inputs
// (the plate readings, the follow-up's seed and answers), never the words it printed: those are
// worked out again whenever it is shown. Each carries the schema it was written in; one this
// program cannot read is left where it is, skipped and counted, for the page to say so.
//
// Pure over a Storage (localStorage, or a stand-in in the tests): no page, no program.

export const RecordSchema = 1;
export const GroupSchema = 1;
// The highest reading a plate takes; 0 is a plate left unanswered.
const LastReading = 3;

// A new record's or group's id: 128 random bits as hexadecimal digits, so that records made on
// two devices never share one and a list merged from both keeps each once.
export function newId() {
  const words = crypto.getRandomValues(new Uint32Array(4));
  return [...words].map((word) => word.toString(16).padStart(8, '0')).join('');
}

const isObject = (value) => value !== null && typeof value === 'object' && !Array.isArray(value);
const isText = (value) => typeof value === 'string';
const isDate = (value) => isText(value) && !Number.isNaN(Date.parse(value));

function isFollowUp(value) {
  return (
    value === null ||
    (isObject(value) &&
      isText(value.seed) &&
      Array.isArray(value.answers) &&
      value.answers.every(Number.isInteger))
  );
}

// Whether `record` has the form of schema 1, with `plateCount` readings. Whether its inputs fit
// this program's test is for the program to say (ResultSummaries).
export function isRecord(record, plateCount) {
  return (
    isObject(record) &&
    record.schema === RecordSchema &&
    isText(record.id) &&
    /^[0-9a-f]{8,64}$/.test(record.id) &&
    isText(record.version) &&
    isDate(record.date) &&
    Array.isArray(record.readings) &&
    record.readings.length === plateCount &&
    record.readings.every((r) => Number.isInteger(r) && r >= 0 && r <= LastReading) &&
    isFollowUp(record.followUp) &&
    (record.label === undefined || isText(record.label)) &&
    (record.group === undefined || isText(record.group))
  );
}

function isGroup(group) {
  return (
    isObject(group) &&
    group.schema === GroupSchema &&
    isText(group.id) &&
    isText(group.name) &&
    isDate(group.created)
  );
}

// The newest first; records of the same moment by id, so that the order never changes.
const newestFirst = (a, b) => b.date.localeCompare(a.date) || a.id.localeCompare(b.id);

// The store over `storage` with keys that start with `app` (the program's id).
export function openHistoryStore(storage, app, { plateCount }) {
  const recordPrefix = `${app}.history.`;
  const groupPrefix = `${app}.group.`;

  // Every value kept under `prefix` that `fits`, and how many others were skipped.
  function read(prefix, fits) {
    const kept = [];
    let skipped = 0;
    for (let i = 0; i < storage.length; ++i) {
      const key = storage.key(i);
      if (!key.startsWith(prefix)) continue;
      let value = null;
      try {
        value = JSON.parse(storage.getItem(key));
      } catch {
        // Damaged: counted below with every other value that does not fit.
      }
      if (fits(value) && key === `${prefix}${value.id}`) kept.push(value);
      else ++skipped;
    }
    return { kept, skipped };
  }

  return {
    // {records, skipped}: the records that have the form this program writes, newest first, and
    // how many it cannot read.
    records() {
      const { kept, skipped } = read(recordPrefix, (r) => isRecord(r, plateCount));
      return { records: kept.sort(newestFirst), skipped };
    },
    // Keeps `record` (a new one or a changed one, by its id). Throws where the browser refuses
    // (storage full).
    saveRecord(record) {
      storage.setItem(`${recordPrefix}${record.id}`, JSON.stringify(record));
      return record;
    },
    removeRecord(id) {
      storage.removeItem(`${recordPrefix}${id}`);
    },
    // Removes every readable record `chosen` picks; those it cannot read stay.
    removeRecords(chosen) {
      for (const record of this.records().records.filter(chosen)) this.removeRecord(record.id);
    },
    // Adds the `records` whose id this device does not hold yet, as records of `group`; those it
    // holds are left as they are. The number added.
    mergeRecords(records, group) {
      const known = new Set(this.records().records.map((r) => r.id));
      const added = records.filter((r) => !known.has(r.id));
      for (const record of added) this.saveRecord({ ...record, group });
      return added.length;
    },
    groups() {
      const { kept, skipped } = read(groupPrefix, isGroup);
      return { groups: kept.sort((a, b) => b.created.localeCompare(a.created)), skipped };
    },
    saveGroup(group) {
      storage.setItem(`${groupPrefix}${group.id}`, JSON.stringify(group));
      return group;
    },
    // A group goes with every record kept under it.
    removeGroup(id) {
      this.removeRecords((r) => r.group === id);
      storage.removeItem(`${groupPrefix}${id}`);
    },
  };
}

// A record of a test just finished, with no follow-up yet; `person`, in a group's screening,
// is {group, label}.
export function newRecord({ version, readings, date = new Date(), person = null }) {
  const record = {
    schema: RecordSchema,
    id: newId(),
    version,
    date: date.toISOString(),
    readings: [...readings],
    followUp: null,
  };
  return person === null ? record : { ...record, group: person.group, label: person.label };
}

// localStorage where the browser lets the page keep something, else null (storage turned off,
// refused in a private window, or full).
export function openDeviceStorage(app) {
  try {
    const probe = `${app}.history-probe`;
    localStorage.setItem(probe, '');
    localStorage.removeItem(probe);
    return localStorage;
  } catch (error) {
    console.warn(error);
    return null;
  }
}
