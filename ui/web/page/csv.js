// Comma-separated values as spreadsheet programs read them (RFC 4180): fields quoted where they
// hold a comma, a quote or a line break, quotes doubled, lines ended by CR LF. The text written
// starts with a byte-order mark, so that a spreadsheet program reads it as UTF-8 and shows
// Chinese intact.

const ByteOrderMark = '\uFEFF';

// A cell a spreadsheet program would run as a formula (or as the start of one: = + - @, and a
// tab or carriage return ahead of them) is written with a single quote before it, which the
// program shows as text. A cell that starts with a quote of its own gets one too, so that a
// reader of this list can take exactly one off again (cellText) and get back what was written.
const Guarded = /^[=+\-@\t\r']/;

function guarded(cell) {
  return Guarded.test(cell) ? `'${cell}` : cell;
}

function quoted(cell) {
  return /[",\r\n]/.test(cell) ? `"${cell.replaceAll('"', '""')}"` : cell;
}

// The rows (arrays of strings or numbers) as one CSV text.
export function writeCsv(rows) {
  const lines = rows.map((row) => row.map((cell) => quoted(guarded(String(cell)))).join(','));
  return `${ByteOrderMark}${lines.join('\r\n')}\r\n`;
}

// The rows of a CSV text, each an array of its fields as written (a guarded cell keeps its
// quote: cellText takes it off). Throws a SyntaxError for a quote left open or a quote inside
// an unquoted field. Lines may end with CR LF or LF alone; a last line break ends no row.
export function readCsv(text) {
  const source = text.startsWith(ByteOrderMark) ? text.slice(1) : text;
  const rows = [];
  let row = [];
  let field = '';
  let inQuotes = false;
  let wasQuoted = false;
  const endField = () => {
    row.push(field);
    field = '';
    wasQuoted = false;
  };
  const endRow = () => {
    endField();
    rows.push(row);
    row = [];
  };
  for (let i = 0; i < source.length; ++i) {
    const c = source[i];
    if (inQuotes) {
      if (c !== '"') field += c;
      else if (source[i + 1] === '"') {
        field += '"';
        ++i;
      } else inQuotes = false;
    } else if (c === '"') {
      if (field !== '' || wasQuoted) throw new SyntaxError(`A quote inside a field, at ${i}`);
      inQuotes = true;
      wasQuoted = true;
    } else if (c === ',') endField();
    else if (c === '\n') endRow();
    else if (c === '\r' && source[i + 1] === '\n') {
      endRow();
      ++i;
    } else if (wasQuoted) throw new SyntaxError(`Text after a quoted field, at ${i}`);
    else field += c;
  }
  if (inQuotes) throw new SyntaxError('A quoted field is not closed');
  if (field !== '' || row.length > 0 || wasQuoted) endRow();
  return rows;
}

// A cell's text as it was before writeCsv guarded it against running as a formula.
export function cellText(cell) {
  return cell.startsWith("'") && Guarded.test(cell.slice(1)) ? cell.slice(1) : cell;
}
