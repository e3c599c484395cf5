// The result link's packing (ui/web/page/result-record.js), under node's test runner: records
// come back as they went in, the fragment of a full follow-up stays short enough to share, and
// a link cut short, altered anywhere or of a later format is told apart from a good one.
const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { pathToFileURL } = require('node:url');

const modulePath = path.resolve(__dirname, '../../../ui/web/page/result-record.js');
const loaded = import(pathToFileURL(modulePath).href);

// The aim for a whole link's fragment, '#' included: short enough for a chat message or a QR
// code that a phone reads from paper at a glance.
const MostFragmentLength = 160;

// A pseudo-random sequence of its own, so that a failure repeats.
function sequence(seed) {
  let state = seed >>> 0;
  return (count) => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return state % count;
  };
}

const next = sequence(20270104);
const readings = Array.from({ length: 36 }, () => 1 + next(3));
const fullFollowUp = {
  seed: '9f0e1d2c3b4a5968',
  answers: Array.from({ length: 90 }, () => next(5) - 1),
};
const plain = {
  schema: 1,
  version: '1.0.20160127',
  date: '2027-01-04T17:25:00.000Z',
  readings,
  followUp: null,
};
const withFollowUp = { ...plain, followUp: fullFollowUp };

const records = {
  'plates alone': plain,
  'a full follow-up': withFollowUp,
  'a follow-up with no answer yet': {
    ...plain,
    followUp: { seed: '0000000000000000', answers: [] },
  },
  'plates with none chosen, highest seed': {
    ...plain,
    readings: readings.map((reading, k) => (k % 5 === 0 ? 0 : reading)),
    followUp: { seed: 'ffffffffffffffff', answers: [-1, 0, 1, 2, 3] },
  },
  'another version and an early date': {
    ...plain,
    version: '2.10.0-beta 1',
    date: '1970-01-01T00:00:00.000Z',
  },
};

function bytesOf(fragment) {
  return [...Buffer.from(fragment.slice(2), 'base64url')];
}

function fragmentOf(bytes) {
  return `r=${Buffer.from(bytes).toString('base64url')}`;
}

test('every record comes back from its link as it went in', async () => {
  const { encodeResultLink, decodeResultLink } = await loaded;
  for (const [name, record] of Object.entries(records)) {
    const fragment = encodeResultLink(record);
    assert.match(fragment, /^r=[A-Za-z0-9_-]+$/, name);
    assert.deepEqual(decodeResultLink(fragment), { record }, name);
    assert.deepEqual(decodeResultLink(`#${fragment}`), { record }, `${name}, with its '#'`);
  }
});

test('a seed in capitals comes back in small letters, a date to the minute', async () => {
  const { encodeResultLink, decodeResultLink } = await loaded;
  const record = {
    ...withFollowUp,
    date: '2027-01-04T18:25:59.999+01:00',
    followUp: { ...fullFollowUp, seed: 'ABCDEF0123456789' },
  };
  const { record: back } = decodeResultLink(encodeResultLink(record));
  assert.equal(back.followUp.seed, 'abcdef0123456789');
  assert.equal(back.date, '2027-01-04T17:25:00.000Z');
});

test(`a full follow-up's link fits in ${MostFragmentLength} characters`, async () => {
  const { encodeResultLink } = await loaded;
  const fragment = `#${encodeResultLink(withFollowUp)}`;
  console.log(`fragment of a result with 90 follow-up answers: ${fragment.length} characters`);
  assert.ok(fragment.length <= MostFragmentLength, fragment);
});

test('a CRC-32 as IEEE 802.3 computes it', async () => {
  const { crc32 } = await loaded;
  assert.equal(crc32([...Buffer.from('123456789')]), 0xcbf43926);
  assert.equal(crc32([]), 0);
});

test('a link altered in any one bit or character, or cut short anywhere, is malformed', async () => {
  const { encodeResultLink, decodeResultLink } = await loaded;
  const malformed = { error: 'malformed' };
  const fragment = encodeResultLink(withFollowUp);
  const bytes = bytesOf(fragment);
  for (let bit = 0; bit < bytes.length * 8; bit++) {
    const altered = [...bytes];
    altered[bit >> 3] ^= 0x80 >> (bit & 7);
    assert.deepEqual(decodeResultLink(fragmentOf(altered)), malformed, `bit ${bit}`);
  }
  for (let k = 2; k < fragment.length; k++) {
    for (const character of ['A', '-', '0', '*', '=']) {
      if (fragment[k] === character) continue;
      const altered = fragment.slice(0, k) + character + fragment.slice(k + 1);
      assert.deepEqual(decodeResultLink(altered), malformed, `${character} at ${k}`);
    }
  }
  for (let length = 0; length < fragment.length; length++) {
    assert.deepEqual(decodeResultLink(fragment.slice(0, length)), malformed, `${length} long`);
  }
  for (const other of [`${fragment}A`, `${fragment}AA`, `x${fragment}`, '', 'r=', null]) {
    assert.deepEqual(decodeResultLink(other), malformed, String(other));
  }
});

test('bytes whose check holds but that break the format are malformed', async () => {
  const { crc32, decodeResultLink } = await loaded;
  const { encodeResultLink } = await loaded;
  const bytes = bytesOf(encodeResultLink(withFollowUp)).slice(0, -4);
  const sealed = (body) => {
    const check = crc32(body);
    return fragmentOf([
      ...body,
      check >>> 24,
      (check >>> 16) & 255,
      (check >>> 8) & 255,
      check & 255,
    ]);
  };
  const cases = {
    'format 0': [0, ...bytes.slice(1)],
    'an unknown flag': [bytes[0], 3, ...bytes.slice(2)],
    'a byte more': [...bytes, 0],
    'a byte less': bytes.slice(0, -1),
    'an empty version': [bytes[0], bytes[1], 0, ...bytes.slice(3 + bytes[2])],
    // The last byte holds the last two answers, then two bits of padding.
    'an answer of 6': [...bytes.slice(0, -1), bytes[bytes.length - 1] | 0b00011100],
    'padding that is not zero': [...bytes.slice(0, -1), bytes[bytes.length - 1] | 0b00000001],
  };
  for (const [name, body] of Object.entries(cases)) {
    assert.deepEqual(decodeResultLink(sealed(body)), { error: 'malformed' }, name);
  }
  assert.deepEqual(decodeResultLink(sealed(bytes)), { record: withFollowUp }, 'as it was');
});

test('a link of a later format says so', async () => {
  const { crc32, encodeResultLink, decodeResultLink } = await loaded;
  for (const later of [[2, 7, 7], [255]]) {
    const check = crc32(later);
    const bytes = [...later, check >>> 24, (check >>> 16) & 255, (check >>> 8) & 255, check & 255];
    assert.deepEqual(decodeResultLink(fragmentOf(bytes)), { error: 'unknown-format' });
  }
  // Its format byte altered alone is damage, not a later format.
  const bytes = bytesOf(encodeResultLink(plain));
  bytes[0] = 2;
  assert.deepEqual(decodeResultLink(fragmentOf(bytes)), { error: 'malformed' });
});

test('a record that is none is refused when its link is made', async () => {
  const { encodeResultLink } = await loaded;
  const cases = {
    'another schema': { ...plain, schema: 2 },
    'no version': { ...plain, version: '' },
    'a version of other letters': { ...plain, version: '版本1' },
    'a version too long': { ...plain, version: '1'.repeat(33) },
    'no date': { ...plain, date: 'yesterday' },
    'a date before 1970': { ...plain, date: '1969-12-31T23:59:00Z' },
    '35 readings': { ...plain, readings: readings.slice(1) },
    'a reading of 4': { ...plain, readings: [4, ...readings.slice(1)] },
    'a reading of 1.5': { ...plain, readings: [1.5, ...readings.slice(1)] },
    'a short seed': { ...plain, followUp: { seed: '123', answers: [] } },
    'a decimal seed': { ...plain, followUp: { seed: '18446744073709551615', answers: [] } },
    'an answer of 4': { ...plain, followUp: { seed: fullFollowUp.seed, answers: [4] } },
    'an answer of -2': { ...plain, followUp: { seed: fullFollowUp.seed, answers: [-2] } },
    '256 answers': { ...plain, followUp: { seed: fullFollowUp.seed, answers: Array(256).fill(1) } },
    'no follow-up field': { schema: 1, version: '1', date: plain.date, readings },
    'no object': null,
  };
  for (const [name, record] of Object.entries(cases)) {
    assert.throws(() => encodeResultLink(record), TypeError, name);
  }
});
