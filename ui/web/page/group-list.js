// A group's list as a CSV file, and such a file read back into records: what two screeners
// exchange to merge their lists. Each row shows what the group's list shows, in the page's
// words, and carries what rebuilds its record: its id (so that a row merged twice is kept once)
// and its result's link fragment (its inputs, which open its report on any device).
//
// Pure: the words come from `summaryOf` and the link from `links` ({encodeResultLink,
// decodeResultLink}), passed in.
import { cellText, readCsv, writeCsv } from './csv.js';

// The columns, in order. The last two name themselves alike in every language, so that a list
// is known for one whatever language wrote its header.
export const IdColumn = 'id';
export const LinkColumn = 'link';
const ColumnKeys = ['label', 'date', 'correct', 'verdict', 'type', 'extent', 'followUp'];

// What the group's list shows of `record` whose summary is `summary` (ResultSummaries), cell by
// cell as the CSV has it: label, date, right answers, verdict, type, extent, follow-up taken.
export function shownCells(record, summary, texts) {
  return [
    record.label ?? '',
    record.date,
    `${summary.correctCount}/${summary.plateCount}`,
    summary.verdict,
    summary.type || texts.noType,
    summary.extent || texts.noExtent,
    summary.followUpTaken ? texts.yes : texts.no,
  ];
}

// The CSV text of `records`; `texts` holds the column titles by ColumnKeys and the words yes,
// no, noType and noExtent.
export function groupCsv(records, { summaryOf, links, texts }) {
  const header = [...ColumnKeys.map((key) => texts.columns[key]), IdColumn, LinkColumn];
  const rows = records.map((record) => [
    ...shownCells(record, summaryOf(record), texts),
    record.id,
    links.encodeResultLink(record),
  ]);
  return writeCsv([header, ...rows]);
}

// The records of a CSV text that groupCsv wrote: {records} (each with its label and id, its
// inputs from its link), or {error} when the text is no such list, or one of its rows does not
// rebuild a record that `fits` (then none is taken).
export function recordsFromCsv(text, { links, fits }) {
  let rows;
  try {
    rows = readCsv(text);
  } catch (error) {
    return { error: `not CSV: ${error.message}` };
  }
  const width = ColumnKeys.length + 2;
  const [header, ...body] = rows;
  if (!header || header.length !== width || header[width - 2] !== IdColumn) {
    return { error: 'not a group list: its header differs' };
  }
  if (header[width - 1] !== LinkColumn) return { error: 'not a group list: no link column' };
  const records = [];
  for (const [index, row] of body.entries()) {
    if (row.length !== width) return { error: `row ${index + 2} has ${row.length} cells` };
    const decoded = links.decodeResultLink(row[width - 1]);
    if (decoded.error !== undefined) return { error: `row ${index + 2}: ${decoded.error}` };
    // The link keeps the date to the minute; the date column has it as it was kept.
    const written = cellText(row[1]);
    const record = {
      ...decoded.record,
      id: row[width - 2],
      label: cellText(row[0]),
      date: Number.isNaN(Date.parse(written)) ? decoded.record.date : written,
    };
    if (!fits(record)) return { error: `row ${index + 2} is no result of this test` };
    records.push(record);
  }
  return { records };
}
