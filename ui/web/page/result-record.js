// A result as the page keeps and shares it: what it follows from, never the words it printed,
// so that the program recomputes it wherever it is opened.
//
// A result record is
//   { schema: 1, version: '<program version>', date: '<ISO 8601>', readings: [36 ints 0–3,
//     0 = none], followUp: null | { seed: '<16 hexadecimal digits>', answers: [ints -1–3] } }
// (a keeper may add fields of its own; the link carries these alone).
//
// Its link is the fragment `r=<base64url>` of the online test's address, which a browser keeps
// to itself: the packed bytes never reach a server. The bytes, most significant bit first:
//   format (1 byte: LinkFormat), flags (1 byte: bit 0 = with a follow-up),
//   the version's length (1 byte) and its ASCII text,
//   the date in whole minutes since 1970-01-01 UTC (4 bytes),
//   the readings (2 bits each, one per plate),
//   with a follow-up: its seed (8 bytes), the number of answers (1 byte), each answer plus one
//   (3 bits: −1, cannot see, to 3; both kinds of trial answer within that range),
//   the bits padded with zeros to a whole byte,
//   a CRC-32 (IEEE 802.3) of every byte before it (4 bytes).
// The format byte first and the CRC last hold for every format, so that a link of a later format
// is told from a damaged one: its check holds and its format is unknown.

export const RecordSchema = 1;
export const LinkFormat = 1;
export const PlateCount = 36;
// What stands before the packed bytes in the fragment.
export const LinkPrefix = 'r=';

const FollowUpFlag = 1;
const CheckBytes = 4;
// A version is a short printable ASCII text, such as 1.0.20160127.
const MostVersionLength = 32;
// The most answers a link can hold: its count is one byte.
const MostAnswers = 255;
const LowestAnswer = -1;
const HighestAnswer = 3;
const MinuteMs = 60000;
const MostMinutes = 2 ** 32 - 1;
const Base64Url = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_';

const CrcTable = (() => {
  const table = new Uint32Array(256);
  for (let n = 0; n < 256; n++) {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    table[n] = c >>> 0;
  }
  return table;
})();

export function crc32(bytes) {
  let crc = 0xffffffff;
  for (const byte of bytes) crc = CrcTable[(crc ^ byte) & 0xff] ^ (crc >>> 8);
  return (crc ^ 0xffffffff) >>> 0;
}

class BitWriter {
  constructor() {
    this.bytes = [];
    this.filled = 8;
  }
  write(value, bits) {
    for (let bit = bits - 1; bit >= 0; bit--) {
      if (this.filled === 8) {
        this.bytes.push(0);
        this.filled = 0;
      }
      const set = Math.floor(value / 2 ** bit) % 2;
      this.bytes[this.bytes.length - 1] |= set << (7 - this.filled);
      this.filled++;
    }
  }
  writeBytes(bytes) {
    for (const byte of bytes) this.write(byte, 8);
  }
}

class BitReader {
  constructor(bytes) {
    this.bytes = bytes;
    this.at = 0;
  }
  // Throws a RangeError past the end: the caller reads that as a malformed link.
  read(bits) {
    let value = 0;
    for (let k = 0; k < bits; k++) {
      const byte = this.at >> 3;
      if (byte >= this.bytes.length) throw new RangeError('past the end');
      value = value * 2 + ((this.bytes[byte] >> (7 - (this.at & 7))) & 1);
      this.at++;
    }
    return value;
  }
  // Whether only the zeros that pad the last byte are left.
  atEnd() {
    while (this.at % 8 !== 0) if (this.read(1) !== 0) return false;
    return this.at === this.bytes.length * 8;
  }
}

function toBase64Url(bytes) {
  let text = '';
  for (let i = 0; i < bytes.length; i += 3) {
    const chunk = (bytes[i] << 16) | ((bytes[i + 1] ?? 0) << 8) | (bytes[i + 2] ?? 0);
    const characters = Math.min(4, Math.ceil(((bytes.length - i) * 8) / 6));
    for (let k = 0; k < characters; k++) text += Base64Url[(chunk >> (18 - 6 * k)) & 63];
  }
  return text;
}

// Null for anything but unpadded base64url whose unused bits are zero.
function fromBase64Url(text) {
  if (text.length % 4 === 1) return null;
  const values = [...text].map((character) => Base64Url.indexOf(character));
  if (values.includes(-1)) return null;
  const writer = new BitWriter();
  for (const value of values) writer.write(value, 6);
  const byteCount = Math.floor((text.length * 6) / 8);
  const bytes = writer.bytes.slice(0, byteCount);
  const spare = writer.bytes.slice(byteCount);
  if (spare.some((byte) => byte !== 0)) return null;
  return bytes;
}

function isPlainObject(value) {
  return value !== null && typeof value === 'object' && !Array.isArray(value);
}

function isWhole(value, low, high) {
  return Number.isInteger(value) && value >= low && value <= high;
}

// The record's fields checked as the link needs them; throws a TypeError naming what does not
// fit.
function checkRecord(record) {
  const fail = (what) => {
    throw new TypeError(`Not a result record: ${what}`);
  };
  if (!isPlainObject(record) || record.schema !== RecordSchema) fail('schema');
  const { version, readings, followUp } = record;
  if (
    typeof version !== 'string' ||
    version.length === 0 ||
    version.length > MostVersionLength ||
    !/^[\x20-\x7e]*$/.test(version)
  ) {
    fail('version');
  }
  const minutes = Math.floor(Date.parse(record.date) / MinuteMs);
  if (typeof record.date !== 'string' || !isWhole(minutes, 0, MostMinutes)) fail('date');
  if (
    !Array.isArray(readings) ||
    readings.length !== PlateCount ||
    !readings.every((reading) => isWhole(reading, 0, 3))
  ) {
    fail('readings');
  }
  if (followUp !== null) {
    if (!isPlainObject(followUp) || !/^[0-9a-fA-F]{16}$/.test(followUp.seed)) fail('seed');
    const { answers } = followUp;
    if (
      !Array.isArray(answers) ||
      answers.length > MostAnswers ||
      !answers.every((answer) => isWhole(answer, LowestAnswer, HighestAnswer))
    ) {
      fail('answers');
    }
  }
  return minutes;
}

// The fragment (without its '#') of the link that carries `record`. Throws a TypeError for a
// record that is none.
export function encodeResultLink(record) {
  const minutes = checkRecord(record);
  const { version, readings, followUp } = record;
  const writer = new BitWriter();
  writer.write(LinkFormat, 8);
  writer.write(followUp === null ? 0 : FollowUpFlag, 8);
  writer.write(version.length, 8);
  writer.writeBytes([...version].map((character) => character.charCodeAt(0)));
  writer.write(minutes, 32);
  for (const reading of readings) writer.write(reading, 2);
  if (followUp !== null) {
    const seed = followUp.seed.toLowerCase();
    for (let k = 0; k < 16; k += 2) writer.write(parseInt(seed.slice(k, k + 2), 16), 8);
    writer.write(followUp.answers.length, 8);
    for (const answer of followUp.answers) writer.write(answer - LowestAnswer, 3);
  }
  const bytes = writer.bytes;
  const check = crc32(bytes);
  bytes.push(check >>> 24, (check >>> 16) & 0xff, (check >>> 8) & 0xff, check & 0xff);
  return LinkPrefix + toBase64Url(bytes);
}

function readRecord(reader) {
  const flags = reader.read(8);
  if ((flags & ~FollowUpFlag) !== 0) return null;
  const versionLength = reader.read(8);
  if (versionLength === 0 || versionLength > MostVersionLength) return null;
  let version = '';
  for (let k = 0; k < versionLength; k++) {
    const code = reader.read(8);
    if (code < 0x20 || code > 0x7e) return null;
    version += String.fromCharCode(code);
  }
  const date = new Date(reader.read(32) * MinuteMs).toISOString();
  const readings = Array.from({ length: PlateCount }, () => reader.read(2));
  let followUp = null;
  if (flags & FollowUpFlag) {
    const seed = Array.from({ length: 8 }, () => reader.read(8).toString(16).padStart(2, '0'));
    const count = reader.read(8);
    const answers = Array.from({ length: count }, () => reader.read(3) + LowestAnswer);
    if (answers.some((answer) => answer > HighestAnswer)) return null;
    followUp = { seed: seed.join(''), answers };
  }
  if (!reader.atEnd()) return null;
  return { schema: RecordSchema, version, date, readings, followUp };
}

// The record a link's fragment carries (with or without its '#'): { record }, or { error } with
// 'malformed' for one damaged, cut short or altered, and 'unknown-format' for one of a later
// format than this program reads.
export function decodeResultLink(fragment) {
  const malformed = { error: 'malformed' };
  if (typeof fragment !== 'string') return malformed;
  const text = fragment.startsWith('#') ? fragment.slice(1) : fragment;
  if (!text.startsWith(LinkPrefix)) return malformed;
  const bytes = fromBase64Url(text.slice(LinkPrefix.length));
  if (bytes === null || bytes.length <= CheckBytes) return malformed;
  const body = bytes.slice(0, -CheckBytes);
  const check = bytes.slice(-CheckBytes).reduce((value, byte) => value * 256 + byte, 0);
  if (crc32(body) !== check) return malformed;
  if (body[0] > LinkFormat) return { error: 'unknown-format' };
  if (body[0] !== LinkFormat) return malformed;
  const reader = new BitReader(body);
  reader.read(8);
  try {
    const record = readRecord(reader);
    return record === null ? malformed : { record };
  } catch (error) {
    if (error instanceof RangeError) return malformed;
    throw error;
  }
}

// Whether an address's fragment is meant to carry a result (whether or not it does).
export function isResultLink(fragment) {
  return fragment.replace(/^#/, '').startsWith(LinkPrefix);
}
