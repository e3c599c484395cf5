// The results kept on this device and the screening of a group, loaded once a test is finished
// or their screens are opened: nothing of it comes before the first plate. What is kept is each
// result's inputs (history-store.js); what a list shows of them, its verdict, type and extent,
// the program works out again in the page's words each time (ResultSummaries, in the
// follow-up's module). Nothing of it leaves the device.
import { groupCsv, recordsFromCsv, shownCells } from './group-list.js';
import {
  isRecord,
  newId,
  newRecord,
  openDeviceStorage,
  openHistoryStore,
} from './history-store.js';
import { AppId, FollowUpWasmFile, HistoryStyleFile as StyleFile, Version } from './build-values.js';
import { loadStyle } from './load-style.js';
import { element } from './dom.js';
import { filled } from './filled-text.js';

// The result's link (result-record.js), which a group's list is written and read with: loaded
// only then.
const resultLinks = () => import('./result-record.js');

// The screens, one table: the class of each screen's section and what builds its contents.
// Each screen replaces what the page shows, as the follow-up's does, until the user goes back.
const Screens = {
  history: { className: 'keeping history-screen', build: buildHistory },
  groups: { className: 'keeping groups-screen', build: buildGroups },
  person: { className: 'keeping person-screen', build: buildPersonEntry },
  list: { className: 'keeping group-list-screen', build: buildGroupList },
};

// In the tab (sessionStorage): the person of a group being tested, {group, label}, and the
// record the finished test went into, which its follow-up joins.
const personKey = () => `${AppId}.person`;
const currentKey = () => `${AppId}.historyCurrent`;

const button = (text, attributes = {}) =>
  element('button', { type: 'button', ...attributes }, [text]);

// A form that asks for one name (a group's, a person's label) of at most 80 characters, with its
// label and submit button; `focus` marks the field the screen puts the focus on.
function nameForm({ className, id, label, submit, focus = false }) {
  const input = element('input', {
    id,
    name: id,
    required: true,
    maxlength: '80',
    autocomplete: 'off',
    'data-focus': focus,
  });
  const form = element('form', { class: className }, [
    element('label', { for: id }, [label]),
    input,
    element('button', { type: 'submit' }, [submit]),
  ]);
  return { form, input };
}

// What the screens need, made once per page from what app.js hands over: {pageTexts, tab
// (sessionStorage or null), plateCount, openReport(record, closed), restartTest(), returnFocus(),
// settled() (a promise that every click so far has run)}.
let shared = null;
function sharedOf(page) {
  if (shared !== null) return shared;
  const texts = JSON.parse(page.pageTexts);
  const device = openDeviceStorage(AppId);
  const store =
    device === null ? null : openHistoryStore(device, AppId, { plateCount: page.plateCount });
  let summaries = null;
  const dateFormat = new Intl.DateTimeFormat(document.documentElement.lang, {
    dateStyle: 'medium',
    timeStyle: 'short',
  });
  shared = {
    page,
    texts,
    store,
    showDate: (iso) => dateFormat.format(new Date(iso)),
    // The program's summaries of kept results, from the follow-up's module, started once.
    async summaries() {
      summaries ??= import('./quenvoria-followup.js')
        .then(({ default: start }) => start({ locateFile: () => FollowUpWasmFile }))
        .then((module) => new module.ResultSummaries(page.pageTexts));
      return summaries;
    },
  };
  return shared;
}

// The records `chosen` picks that this program can show, with their summaries, and how many it
// skipped: those the store cannot read and those whose inputs do not fit this test.
async function summarized(context, chosen) {
  const { records, skipped } = context.store.records();
  const summaries = await context.summaries();
  const shown = [];
  let unfit = 0;
  for (const record of records.filter(chosen)) {
    const summary = summaries.of(record.readings, record.followUp);
    if (summary === null) ++unfit;
    else shown.push({ record, summary });
  }
  return { shown, skipped: skipped + unfit };
}

// The type and extent as a list shows them.
function typeAndExtent(summary, texts) {
  if (summary.typeCode === 'unreliable') return texts['history.unreliable'];
  if (summary.type === '') return texts['history.noType'];
  if (summary.extent === '') return summary.type;
  return filled(texts['history.typeAndExtent'], { type: summary.type, extent: summary.extent });
}

// A modal question of the page's own: resolves true when confirmed.
function confirmed(context, question, confirmCaption) {
  return new Promise((resolve) => {
    const dialog = element('dialog', { class: 'message', 'aria-labelledby': 'keeping-confirm' }, [
      element('form', { method: 'dialog' }, [
        element('h2', { id: 'keeping-confirm' }, [question]),
        element('p', { class: 'actions' }, [
          element('button', { value: 'cancel', autofocus: true, class: 'plain' }, [
            context.texts['history.cancel'],
          ]),
          element('button', { value: 'confirm', class: 'confirm' }, [confirmCaption]),
        ]),
      ]),
    ]);
    dialog.addEventListener(
      'close',
      () => {
        dialog.remove();
        resolve(dialog.returnValue === 'confirm');
      },
      { once: true },
    );
    document.body.append(dialog);
    dialog.showModal();
  });
}

// The report of a kept result, in place of the screen on show, which comes back with it.
function openReportOf(context, record) {
  const back = document.activeElement;
  context.page.openReport(record, () => back?.focus()).catch((error) => console.error(error));
}

// The screen on show, if any, and what it hid.
let open = null;

function closeScreen() {
  if (open === null) return;
  open.section.remove();
  for (const other of open.hidden) other.hidden = false;
  open = null;
}

// Back from the screens to the test's page, with its ways into them (none while a person of a
// group is tested).
function backToTest(context) {
  closeScreen();
  showPersonBar(context);
  context.page.returnFocus();
}

// Shows screen `name` (Screens) with `options`, built before it replaces the one on show, so
// that no screen shows half made while the program works out a list.
async function showScreen(context, name, options = {}) {
  const { className, build } = Screens[name];
  const section = element('section', { class: className, 'aria-labelledby': 'keeping-heading' });
  await Promise.all([loadStyle(StyleFile), build(context, section, options)]);
  closeScreen();
  const main = document.querySelector('main');
  const hidden = [...main.children].filter((child) => !child.hidden);
  for (const other of hidden) other.hidden = true;
  main.prepend(section);
  open = { section, hidden, name };
  section.scrollIntoView({ block: 'start' });
  const focus = section.querySelector('[data-focus]') ?? section.querySelector('h1');
  focus.focus();
}

const heading = (text) => element('h1', { id: 'keeping-heading', tabindex: '-1' }, [text]);
const notice = (text) => element('p', { class: 'notice', role: 'status' }, [text]);
const staysHere = (context) =>
  element('p', { class: 'stays-here' }, [context.texts['history.staysHere']]);

// The way back to the test from the history's and the groups' screens.
function backButton(context) {
  const back = button(context.texts['history.back'], { class: 'back' });
  back.addEventListener('click', () => {
    backToTest(context);
  });
  return back;
}

// The device's history: every finished test outside a group, newest first.
async function buildHistory(context, section) {
  const { texts } = context;
  section.append(heading(texts['history.heading']), staysHere(context));
  const back = backButton(context);
  if (context.store === null) {
    section.append(notice(texts['history.off']), element('p', {}, [back]));
    return;
  }
  const { shown, skipped } = await summarized(context, (r) => r.group === undefined);
  if (skipped > 0) section.append(notice(filled(texts['history.skipped'], { n: skipped })));
  const list = element('ol', { class: 'records' });
  for (const { record, summary } of shown) {
    const date = context.showDate(record.date);
    const openRecord = button('', { class: 'open-record' });
    openRecord.append(
      element('time', { datetime: record.date }, [date]),
      element('span', { class: 'verdict' }, [summary.verdict]),
      element('span', { class: 'type' }, [typeAndExtent(summary, texts)]),
    );
    openRecord.addEventListener('click', () => openReportOf(context, record));
    const remove = button(texts['history.delete'], {
      class: 'delete plain',
      'aria-label': filled(texts['history.deleteOne'], { date }),
    });
    remove.addEventListener('click', () => {
      context.store.removeRecord(record.id);
      showScreen(context, 'history');
    });
    list.append(element('li', {}, [openRecord, remove]));
  }
  if (shown.length === 0)
    section.append(element('p', { class: 'empty' }, [texts['history.empty']]));
  else section.append(list);
  const removeAll = button(texts['history.deleteAll'], { class: 'delete-all plain' });
  removeAll.hidden = shown.length === 0;
  removeAll.addEventListener('click', async () => {
    if (
      !(await confirmed(context, texts['history.confirmDeleteAll'], texts['history.deleteAll']))
    ) {
      return;
    }
    context.store.removeRecords((r) => r.group === undefined);
    showScreen(context, 'history');
  });
  section.append(element('p', { class: 'actions' }, [back, removeAll]));
}

// The groups on this device, and a new one.
async function buildGroups(context, section) {
  const { texts } = context;
  section.append(heading(texts['group.heading']), element('p', {}, [texts['group.intro']]));
  const back = backButton(context);
  if (context.store === null) {
    section.append(notice(texts['history.off']), element('p', {}, [back]));
    return;
  }
  section.append(staysHere(context));
  const { groups, skipped } = context.store.groups();
  if (skipped > 0) section.append(notice(filled(texts['history.skipped'], { n: skipped })));
  const { records } = context.store.records();
  const list = element('ul', { class: 'groups' });
  for (const group of groups) {
    const count = records.filter((r) => r.group === group.id).length;
    const openGroup = button(filled(texts['group.entry'], { group: group.name, n: count }), {
      class: 'open-group',
    });
    openGroup.addEventListener('click', () => showScreen(context, 'person', { group }));
    list.append(element('li', {}, [openGroup]));
  }
  if (groups.length > 0) section.append(list);
  const { form, input: name } = nameForm({
    className: 'new-group',
    id: 'group-name',
    label: texts['group.newName'],
    submit: texts['group.create'],
  });
  form.addEventListener('submit', (event) => {
    event.preventDefault();
    const named = name.value.trim();
    if (named === '') return;
    const group = context.store.saveGroup({
      schema: 1,
      id: newId(),
      name: named,
      created: new Date().toISOString(),
    });
    showScreen(context, 'person', { group });
  });
  section.append(form, element('p', { class: 'actions' }, [back]));
}

// The label of the next person of `group`, before the device is handed over: nothing of anyone
// else's result is on this screen.
async function buildPersonEntry(context, section, { group }) {
  const { texts } = context;
  section.append(heading(group.name));
  const { form, input: label } = nameForm({
    className: 'person',
    id: 'person-label',
    label: texts['group.labelPrompt'],
    submit: texts['group.start'],
    focus: true,
  });
  form.addEventListener('submit', (event) => {
    event.preventDefault();
    const named = label.value.trim();
    if (named !== '') startPerson(context, { group: group.id, label: named });
  });
  const showList = button(texts['group.showList'], { class: 'show-list plain' });
  showList.addEventListener('click', () => showScreen(context, 'list', { group }));
  const back = button(texts['group.back'], { class: 'back plain' });
  back.addEventListener('click', () => showScreen(context, 'groups'));
  section.append(form, element('p', { class: 'actions' }, [showList, back]));
}

// The group's list: each result with its label, date, right answers, verdict, type, extent and
// whether the follow-up was taken; printed, written as CSV, merged with another device's.
async function buildGroupList(context, section, { group, message }) {
  const { texts } = context;
  const { shown, skipped } = await summarized(context, (r) => r.group === group.id);
  shown.reverse();
  section.append(
    heading(filled(texts['group.listHeading'], { group: group.name })),
    staysHere(context),
  );
  if (message) section.append(notice(message));
  if (skipped > 0) section.append(notice(filled(texts['history.skipped'], { n: skipped })));
  const columns = ['label', 'date', 'correct', 'verdict', 'type', 'extent', 'followUp'];
  const listWords = listTexts(texts);
  const table = element('table', { class: 'group-list' }, [
    element('caption', { class: 'visually-hidden' }, [group.name]),
    element('thead', {}, [
      element('tr', {}, [
        ...columns.map((key) => element('th', { scope: 'col' }, [listWords.columns[key]])),
        element('th', { scope: 'col' }, [texts['group.column.actions']]),
      ]),
    ]),
  ]);
  const body = element('tbody');
  for (const { record, summary } of shown) {
    const cells = shownCells(record, summary, listWords);
    cells[1] = context.showDate(record.date);
    const [labelCell, ...rest] = cells;
    const openReport = button(texts['group.openReport'], {
      class: 'open-record plain',
      'aria-label': filled(texts['group.openReportOf'], { label: record.label, date: cells[1] }),
    });
    openReport.addEventListener('click', () => openReportOf(context, record));
    const again = button(texts['group.testAgain'], {
      class: 'test-again plain',
      'aria-label': filled(texts['group.testAgainOf'], { label: record.label }),
    });
    again.addEventListener('click', () =>
      startPerson(context, { group: group.id, label: record.label }),
    );
    body.append(
      element('tr', { 'data-id': record.id }, [
        element('th', { scope: 'row' }, [labelCell]),
        ...rest.map((cell, k) =>
          element('td', { 'data-column': columns[k + 1] }, [
            k === 0 ? element('time', { datetime: record.date }, [cell]) : cell,
          ]),
        ),
        element('td', { class: 'row-actions' }, [openReport, again]),
      ]),
    );
  }
  table.append(body);
  if (shown.length === 0)
    section.append(element('p', { class: 'empty' }, [texts['group.emptyList']]));
  else
    section.append(
      element(
        'div',
        { class: 'table-scroll', tabindex: '0', role: 'region', 'aria-label': group.name },
        [table],
      ),
    );

  const letters = element('div', { class: 'letters' });
  const printList = button(texts['group.printList'], { class: 'print-list' });
  printList.addEventListener('click', () => printAs('list'));
  const printLetters = button(texts['group.printLetters'], { class: 'print-letters' });
  printLetters.addEventListener('click', () => {
    const withFinding = shown.filter(({ summary }) => summary.hasFinding);
    letters.replaceChildren(...withFinding.map((one) => letter(context, group, one)));
    if (withFinding.length === 0) {
      showScreen(context, 'list', { group, message: texts['group.noLetters'] });
      return;
    }
    printAs('letters');
  });
  const exportList = button(texts['group.export'], { class: 'export' });
  exportList.addEventListener('click', async () => {
    const [summaries, links] = await Promise.all([context.summaries(), resultLinks()]);
    const csv = groupCsv(
      shown.map(({ record }) => record),
      { summaryOf: (r) => summaries.of(r.readings, r.followUp), links, texts: listWords },
    );
    download(`${group.name}.csv`, csv);
  });
  const file = element('input', {
    type: 'file',
    accept: '.csv,text/csv',
    class: 'visually-hidden',
    tabindex: '-1',
    'aria-hidden': 'true',
  });
  const importList = button(texts['group.import'], { class: 'import' });
  importList.addEventListener('click', () => file.click());
  file.addEventListener('change', async () => {
    const [chosen] = file.files;
    if (!chosen) return;
    const said = await importInto(context, group, await chosen.text());
    showScreen(context, 'list', { group, message: said });
  });
  const removeGroup = button(texts['group.delete'], { class: 'delete-group plain' });
  removeGroup.addEventListener('click', async () => {
    const question = filled(texts['group.confirmDelete'], { group: group.name, n: shown.length });
    if (!(await confirmed(context, question, texts['group.delete']))) return;
    context.store.removeGroup(group.id);
    showScreen(context, 'groups');
  });
  const back = button(texts['group.back'], { class: 'back plain' });
  back.addEventListener('click', () => showScreen(context, 'person', { group }));
  section.append(
    element('p', { class: 'actions' }, [printList, printLetters, exportList, importList, file]),
    element('p', { class: 'actions' }, [back, removeGroup]),
    letters,
  );
}

function listTexts(texts) {
  return {
    columns: {
      label: texts['group.column.label'],
      date: texts['group.column.date'],
      correct: texts['group.column.correct'],
      verdict: texts['group.column.verdict'],
      type: texts['group.column.type'],
      extent: texts['group.column.extent'],
      followUp: texts['group.column.followUp'],
    },
    yes: texts['group.yes'],
    no: texts['group.no'],
    noType: texts['history.noType'],
    noExtent: texts['group.noExtent'],
  };
}

// A letter to the family of a person with a finding: the result in plain words and the advice
// to see an eye doctor, in the page's language.
function letter(context, group, { record, summary }) {
  const { texts } = context;
  const values = {
    label: record.label,
    group: group.name,
    date: context.showDate(record.date),
    correct: summary.correctCount,
    plates: summary.plateCount,
    verdict: summary.verdict,
  };
  return element('article', { class: 'letter' }, [
    element('h2', {}, [filled(texts['letter.heading'], values)]),
    element('p', {}, [filled(texts['letter.result'], values)]),
    element('p', {}, [summary.finding]),
    element('p', {}, [filled(texts['letter.advice'], values)]),
    element('p', {}, [summary.notice]),
  ]);
}

// Prints what `what` names ("list", "letters") and nothing else of the page.
function printAs(what) {
  document.documentElement.dataset.printing = what;
  addEventListener('afterprint', () => delete document.documentElement.dataset.printing, {
    once: true,
  });
  print();
}

function download(name, text) {
  const address = URL.createObjectURL(new Blob([text], { type: 'text/csv;charset=utf-8' }));
  const link = element('a', { href: address, download: name });
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(address), 1000);
}

// Merges a list written on another device into `group`; what the screen says of it. A file that
// is no such list changes nothing.
async function importInto(context, group, csvText) {
  const [summaries, links] = await Promise.all([context.summaries(), resultLinks()]);
  const fits = (record) =>
    isRecord(record, context.page.plateCount) &&
    summaries.of(record.readings, record.followUp) !== null;
  const read = recordsFromCsv(csvText, { links, fits });
  if (read.error !== undefined) {
    console.info(`The chosen file is no group list: ${read.error}`);
    return context.texts['group.importRefused'];
  }
  const added = context.store.mergeRecords(read.records, group.id);
  return filled(context.texts['group.imported'], { added, known: read.records.length - added });
}

// Hands the device to the next person of a group: a fresh test, his label kept in the tab so
// that his result goes under it.
function startPerson(context, person) {
  const { tab } = context.page;
  tab?.setItem(personKey(), JSON.stringify(person));
  tab?.removeItem(currentKey());
  closeScreen();
  context.page.restartTest();
  showPersonBar(context);
}

function personOf(context) {
  const { tab } = context.page;
  try {
    const person = JSON.parse(tab?.getItem(personKey()) ?? 'null');
    return person !== null && typeof person.group === 'string' && typeof person.label === 'string'
      ? person
      : null;
  } catch {
    return null;
  }
}

// While a person of a group takes the test: whose test it is, and the screener's way on to the
// next person. The device's history is not offered meanwhile.
function showPersonBar(context) {
  const { texts, store } = context;
  const bar = document.querySelector('.person-bar');
  const entry = document.querySelector('.keeping-entry');
  const person = personOf(context);
  const group = person && store?.groups().groups.find((g) => g.id === person.group);
  bar.hidden = !group;
  entry.hidden = Boolean(group);
  if (!group) return;
  bar.querySelector('.person').textContent = filled(texts['group.testing'], {
    group: group.name,
    label: person.label,
  });
  const next = bar.querySelector('.next-person');
  next.textContent = texts['group.nextPerson'];
  next.onclick = async () => {
    // The test just finished is kept under this person before he is let go.
    await context.page.settled();
    const { tab } = context.page;
    tab?.removeItem(personKey());
    tab?.removeItem(currentKey());
    context.page.restartTest();
    bar.hidden = true;
    showScreen(context, 'person', { group });
  };
}

// Shows the ways into the history and the group screening, once the test runs.
export async function offerKeeping(page) {
  const context = sharedOf(page);
  await loadStyle(StyleFile);
  const { texts } = context;
  const entry = document.querySelector('.keeping-entry');
  entry.querySelector('h2').textContent = texts['history.entryHeading'];
  const [history, groups] = entry.querySelectorAll('button');
  history.textContent = texts['history.open'];
  groups.textContent = texts['group.open'];
  history.onclick = () => showScreen(context, 'history');
  groups.onclick = () => showScreen(context, 'groups');
  entry.querySelector('.history-state').textContent =
    context.store === null ? texts['history.off'] : texts['history.staysHere'];
  entry.hidden = false;
  showPersonBar(context);
}

// Keeps the test just finished (its plate readings); the person's of a group, under his label.
export function keepFinished(page, readings) {
  const context = sharedOf(page);
  if (context.store === null) return;
  const record = newRecord({ version: Version, readings, person: personOf(context) });
  try {
    context.store.saveRecord(record);
    page.tab?.setItem(currentKey(), record.id);
  } catch (error) {
    console.warn(error);
    showSaveFailed(context);
  }
}

// Joins the follow-up just finished ({seed, answers}) to the test it followed.
export function keepFollowUp(page, followUp) {
  const context = sharedOf(page);
  const id = page.tab?.getItem(currentKey());
  if (context.store === null || !id) return;
  const record = context.store.records().records.find((r) => r.id === id);
  if (!record) return;
  try {
    context.store.saveRecord({
      ...record,
      followUp: { seed: followUp.seed, answers: [...followUp.answers] },
    });
  } catch (error) {
    console.warn(error);
    showSaveFailed(context);
  }
}

function showSaveFailed(context) {
  const state = document.querySelector('.keeping-entry .history-state');
  state.textContent = context.texts['history.saveFailed'];
  state.classList.add('notice');
}
