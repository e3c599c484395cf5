// The result's report: one printable page, in the page's language, recomputed by the program
// from what the result follows from (a result record, result-record.js), with a QR code of the
// result's link; and a result opened from its link, shown read-only. Loaded only when a result
// is printed, shared or opened: nothing of it comes before the first plate.
import QuenvoriaFollowUpModule from './quenvoria-followup.js';
import { encode as encodeQrCode } from './qr-encoder.js';
import { RecordSchema, encodeResultLink, decodeResultLink, isResultLink } from './result-record.js';
import { Title, Version, FollowUpWasmFile, ReportStyleFile as StyleFile } from './build-values.js';
import { loadStyle } from './load-style.js';
import { measuresChart } from './measures-chart.js';
import { element } from './dom.js';
import { filled } from './filled-text.js';

// The size the follow-up's module is asked to draw at while it replays answers; a finished one
// draws nothing.
const ReplayPictureSize = 160;
// The width of the follow-up's chart on the sheet (CSS pixels), by which its scale is marked.
const ChartWidth = 480;
// The QR code's quiet zone, in modules, as the standard asks.
const QuietZone = 4;

const pageTexts = document.getElementById('texts').textContent;
const texts = JSON.parse(pageTexts);

// The follow-up's module recomputes the plates' result and the follow-up's finding alike.
let started = null;
function resultModule() {
  started ??= QuenvoriaFollowUpModule({ locateFile: () => FollowUpWasmFile });
  return started;
}

// The address that opens `record`: the test's own folder, which shows whoever opens it in his
// language, with the record in the fragment, which the browser never sends.
export function resultAddress(record) {
  return new URL(`./#${encodeResultLink(record)}`, location.href).href;
}

// What `record` says, recomputed: { plates, followUp } (followUp null when none was taken), or
// null when it holds no finished result: readings missing, or answers that do not fit or do not
// finish the follow-up.
async function recompute(record) {
  const module = await resultModule();
  const plates = module.plateResult(record.readings, pageTexts);
  if (plates === null) return null;
  if (record.followUp === null) return { plates, followUp: null };
  const { seed, answers } = record.followUp;
  const followUp = module.followUp(seed, record.readings, answers, ReplayPictureSize, pageTexts);
  if (followUp === null) return null;
  try {
    if (!followUp.finished()) return null;
    return { plates, followUp: followUp.finding(), chartTexts: module.followUpTexts(pageTexts) };
  } finally {
    followUp.delete();
  }
}

// The date and time in the reader's own way of writing them, in the page's language.
function dateText(isoDate) {
  const language = document.documentElement.lang;
  const base = language.split('-')[0];
  const locale = navigator.languages.find((tag) => tag.split('-')[0] === base) ?? language;
  const format = new Intl.DateTimeFormat([locale, language], {
    dateStyle: 'long',
    timeStyle: 'short',
  });
  return format.format(new Date(isoDate));
}

// The QR code of `address` as an SVG picture, black on white, one path for every dark module.
function qrCode(address) {
  const { data, size } = encodeQrCode(address, { ecc: 'M', border: QuietZone });
  let path = '';
  data.forEach((row, y) => {
    row.forEach((dark, x) => {
      if (dark) path += `M${x} ${y}h1v1h-1z`;
    });
  });
  const svg = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
  svg.setAttribute('viewBox', `0 0 ${size} ${size}`);
  svg.setAttribute('class', 'report-qr');
  svg.setAttribute('role', 'img');
  svg.setAttribute('aria-label', texts['report.qrName']);
  svg.setAttribute('shape-rendering', 'crispEdges');
  const background = document.createElementNS(svg.namespaceURI, 'rect');
  background.setAttribute('width', size);
  background.setAttribute('height', size);
  background.setAttribute('fill', '#fff');
  const modules = document.createElementNS(svg.namespaceURI, 'path');
  modules.setAttribute('d', path);
  modules.setAttribute('fill', '#000');
  svg.append(background, modules);
  return svg;
}

function paragraphs(...lines) {
  return lines.filter((line) => line !== '').map((line) => element('p', {}, [line]));
}

function versionLines(record) {
  const lines = [filled(texts['report.program'], { name: Title, version: record.version })];
  if (record.version !== Version) {
    lines.push(filled(texts['report.recomputed'], { version: record.version, current: Version }));
  }
  return lines;
}

// The report's sheet: what a printed page shows.
function sheet(record, result, headingId) {
  const { plates, followUp } = result;
  const wrong =
    plates.wrongPlates.length === 0
      ? texts['report.noWrongPlates']
      : filled(texts['report.wrongPlates'], {
          plates: plates.wrongPlates.join(texts['report.plateSeparator']),
        });
  const followUpPart =
    followUp === null
      ? paragraphs(texts['report.followUpNotTaken'])
      : [
          ...paragraphs(followUp.finding, followUp.caution),
          // What the finding rests on, the result's chart of its measures with their words (none
          // for answers that fit no colour vision).
          ...(followUp.measures.length === 0
            ? []
            : [measuresChart(followUp.measures, result.chartTexts, ChartWidth)]),
        ];
  const address = resultAddress(record);
  return element('article', { class: 'report-sheet', 'aria-labelledby': headingId }, [
    element('header', {}, [
      element('h1', { id: headingId, tabindex: '-1' }, [texts['report.heading']]),
      ...paragraphs(
        ...versionLines(record),
        filled(texts['report.date'], { date: dateText(record.date) }),
      ),
    ]),
    element('section', {}, [
      element('h2', {}, [texts['report.plates']]),
      ...paragraphs(plates.summary, plates.verdict, wrong),
    ]),
    element('section', {}, [
      element('h2', {}, [texts['report.finding']]),
      ...paragraphs(plates.finding.finding, plates.finding.caution),
    ]),
    element('section', {}, [element('h2', {}, [texts['report.followUp']]), ...followUpPart]),
    element('section', {}, [
      element('h2', {}, [texts['report.viewing']]),
      ...paragraphs(plates.guidance.request),
    ]),
    element('p', { class: 'report-notice' }, [plates.finding.notice]),
    element('figure', { class: 'report-link' }, [
      qrCode(address),
      element('figcaption', {}, [texts['report.qrCaption']]),
    ]),
  ]);
}

// A line of the screen's own: a notice, or what sharing did.
function statusLine() {
  return element('p', { class: 'report-status', role: 'status' });
}

// Shares the result's address through the system's share sheet where there is one, else copies
// it; where neither works, shows it to be copied by hand.
export async function shareResult(record, status) {
  const address = resultAddress(record);
  if (navigator.share) {
    try {
      await navigator.share({ title: texts['report.heading'], url: address });
      return;
    } catch (error) {
      if (error.name === 'AbortError') return;
      console.warn(error);
    }
  }
  try {
    await navigator.clipboard.writeText(address);
    status.replaceChildren(texts['report.linkCopied']);
  } catch (error) {
    console.warn(error);
    const field = element('input', {
      type: 'text',
      readonly: '',
      value: address,
      'aria-label': texts['report.copyByHand'],
    });
    status.replaceChildren(texts['report.copyByHand'], ' ', field);
    field.select();
  }
}

// While a result opened from its link shows, the row of languages leads to the same result in
// another language. Returns what puts the row back.
function languageLinksKeepFragment() {
  const links = [...document.querySelectorAll('nav.languages a')];
  const addresses = links.map((link) => link.getAttribute('href'));
  links.forEach((link, k) => link.setAttribute('href', addresses[k] + location.hash));
  return () => links.forEach((link, k) => link.setAttribute('href', addresses[k]));
}

let screenCount = 0;
// What closes the screen on show, if any: one shows at a time, a new one in the old one's place.
let closeOpenScreen = null;

// Shows `screen` in place of what the page's main element shows, until closed; returns what
// closes it. A screen of a link (`fromLink`) goes with the address's fragment: closed by the
// user, it takes the fragment from the address; the fragment gone (the browser's Back), it
// closes.
function openScreenOf(screen, fromLink) {
  closeOpenScreen?.({ replaced: true });
  const main = document.querySelector('main');
  const others = [...main.children].filter((child) => !child.hidden);
  for (const other of others) other.hidden = true;
  main.prepend(screen);
  screen.scrollIntoView({ block: 'start' });
  const restoreLinks = fromLink ? languageLinksKeepFragment() : () => {};
  const onHashChange = () => {
    if (!isResultLink(location.hash)) close({ replaced: false });
  };
  if (fromLink) addEventListener('hashchange', onHashChange);
  function close({ replaced }) {
    screen.remove();
    for (const other of others) other.hidden = false;
    restoreLinks();
    removeEventListener('hashchange', onHashChange);
    closeOpenScreen = null;
    if (fromLink && !replaced && isResultLink(location.hash)) {
      history.replaceState(null, '', location.pathname + location.search);
    }
  }
  closeOpenScreen = close;
  return () => close({ replaced: false });
}

function button(caption, className, run) {
  const made = element('button', { type: 'button', class: className }, [caption]);
  made.addEventListener('click', run);
  return made;
}

// Shows the report of `record` as a screen of the page, with buttons to print it, to share its
// link and to go back (`readOnly`: a result opened from its link, whose way back is to take the
// test). `closed` runs when the user goes back. Resolves once the screen shows; false, with a
// notice, when the record holds no finished result.
export async function showReport(record, { readOnly = false, closed = () => {} } = {}) {
  const [result] = await Promise.all([recompute(record), loadStyle(StyleFile)]);
  if (result === null) {
    showLinkNotice('malformed');
    return false;
  }
  const status = statusLine();
  // Set once the screen shows.
  let close = () => {};
  const headingId = `report-heading-${++screenCount}`;
  const screen = element('section', { class: 'report', 'aria-labelledby': headingId }, [
    ...(readOnly ? [element('p', { class: 'report-shared' }, [texts['report.shared']])] : []),
    sheet(record, result, headingId),
    element('p', { class: 'report-actions' }, [
      button(texts['report.print'], 'print', () => window.print()),
      button(texts['report.share'], 'share', () => shareResult(record, status)),
      button(readOnly ? texts['report.takeTest'] : texts['report.back'], 'back', () => {
        close();
        closed();
      }),
    ]),
    status,
  ]);
  close = openScreenOf(screen, readOnly);
  screen.querySelector('h1').focus();
  return true;
}

// Prints the report of `record` without leaving the screen on show: the sheet is laid out for
// print alone, and gone again once printed. False when the record holds no finished result.
export async function printReport(record) {
  const [result] = await Promise.all([recompute(record), loadStyle(StyleFile)]);
  if (result === null) return false;
  document.querySelector('.report-print')?.remove();
  const holder = element('div', { class: 'report-print' }, [
    sheet(record, result, `report-heading-${++screenCount}`),
  ]);
  document.body.append(holder);
  document.documentElement.dataset.printing = 'report';
  addEventListener(
    'afterprint',
    () => {
      holder.remove();
      delete document.documentElement.dataset.printing;
    },
    { once: true },
  );
  window.print();
  return true;
}

// A link that shows nothing: a plain notice, and the way to the test.
function showLinkNotice(error) {
  let close = () => {};
  const notice =
    error === 'unknown-format' ? texts['report.unknownFormat'] : texts['report.malformed'];
  const screen = element(
    'section',
    { class: 'report report-failed', 'aria-labelledby': 'report-link-heading' },
    [
      element('h1', { id: 'report-link-heading' }, [texts['report.linkHeading']]),
      element('p', { class: 'notice', role: 'alert' }, [notice]),
      element('p', {}, [button(texts['report.takeTest'], 'back', () => close())]),
    ],
  );
  close = openScreenOf(screen, true);
  screen.querySelector('button').focus();
}

// Opens the result a link's fragment carries, read-only; a link that carries none gets its
// notice.
export async function openResultLink(fragment) {
  const decoded = decodeResultLink(fragment);
  if (decoded.error) {
    await loadStyle(StyleFile);
    showLinkNotice(decoded.error);
    return;
  }
  await showReport(decoded.record, { readOnly: true });
}

// When each result was first printed or shared in this tab, by its inputs: printed again, or
// shared after printing, it keeps its date and so its link.
const resultDates = new Map();

// The record of the result on show, made by this version: the plates' `readings` and the
// follow-up's { seed, answers }, or null when none was taken.
export function recordOf(readings, followUp) {
  const inputs = JSON.stringify([readings, followUp]);
  if (!resultDates.has(inputs)) resultDates.set(inputs, new Date().toISOString());
  const date = resultDates.get(inputs);
  return { schema: RecordSchema, version: Version, date, readings, followUp };
}
