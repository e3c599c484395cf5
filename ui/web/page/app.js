// The online test page: carries out the program's requests on the page's elements and hands
// the user's clicks to the program. The test itself, its texts and captions come from the
// program: the fixed ones were written into the page at build time (tools/site), the rest
// come from the WebAssembly as the test goes on; this script only shows them.
import QuenvoriaModule from './quenvoria.js';
import { goToChosenLanguage } from './languages.js';
import { AppId, WasmFile } from './build-values.js';

// Starting the page is split into a few tasks with the browser's turn between them, so that
// the page answers a tap or a scroll meanwhile and no one task holds it up for long.
const yieldToBrowser = () => new Promise((resolve) => setTimeout(resolve, 0));

// At the default address, a user who reads another language is sent to its page; this one does
// nothing more. That is found in a task of its own: its first read of the remembered choice can
// wait a while on the browser, and reading the scripts and starting the program take their own.
await yieldToBrowser();
if (goToChosenLanguage()) await new Promise(() => {});
await yieldToBrowser();

// The tab keeps the test where it stands, so that a reload or a return resumes it; and the
// follow-up once taken, which the tab comes back to first.
const StorageKey = `${AppId}.test`;
const FollowUpKey = `${AppId}.followUp`;
// The page's language's texts, written into it at build time as a JSON object: the program
// shows the test in their words. It reads them itself, from the one text.
const pageTexts = document.getElementById('texts').textContent;

const control = (name) => document.querySelector(`[data-control="${name}"]`);
const captionsOf = (name) => document.querySelectorAll(`[data-caption="${name}"]`);
// The controls carry the names of the program's definition, written into the page at build
// time, by which the program's requests address them; those the script handles itself it finds
// by their places. The answer options:
const options = [...document.querySelectorAll('.options input[type="radio"]')];
// The buttons below the test, Result first.
const finishButtons = [...document.querySelectorAll('.finish button')];
const plateSurround = document.querySelector('.plate-surround');
const plateImage = plateSurround.querySelector('img');
// The first plate comes written into the page, so that it is painted with the page; its file
// is fetched only to keep the test for offline use.
const inlinePlate = { address: plateImage.dataset.plate, source: plateImage.src };
const plateDescription = document.getElementById('plate-description');
const plateFailed = document.querySelector('.plate-failed');
const answerGroup = document.querySelector('.options');
const dialogTemplate = document.querySelector('template.message');
let dialogCount = 0;
// Set while no control can take the focus that a disabled one had (keepFocusUsable).
let focusPending = false;

// What keeps the page from doing its work is shown on it, not only in the console: the user
// could not tell otherwise. The text is the program's: written into the page at build time for
// a program that cannot start, given by the program for a check of its start that failed.
function showNotice(name, text) {
  const notice = document.querySelector(`[data-notice="${name}"]`);
  if (text !== undefined) notice.textContent = text;
  notice.hidden = false;
}

// The program. Without it there is no test; the page says so, and stops here.
const module = await QuenvoriaModule({ locateFile: () => WasmFile }).catch((error) => {
  showNotice('module-failed');
  throw error;
});
await yieldToBrowser();
const facts = module.facts();

// Where the tab keeps the test; null when the browser lets the page keep nothing (storage
// turned off, or full): the test then runs without it, and the program, told so as it starts,
// says that a reload loses it.
function openStorage() {
  try {
    const probe = `${StorageKey}.probe`;
    sessionStorage.setItem(probe, '');
    sessionStorage.removeItem(probe);
    return sessionStorage;
  } catch (error) {
    console.warn(error);
    return null;
  }
}
const storage = openStorage();

// A modal dialog of its own for each message, gone once dismissed; the promise settles then.
function showDialog(title, text, isError) {
  return new Promise((resolve) => {
    const dialog = dialogTemplate.content.firstElementChild.cloneNode(true);
    const heading = dialog.querySelector('.message-title');
    const body = dialog.querySelector('.message-text');
    heading.id = `message-title-${++dialogCount}`;
    body.id = `message-text-${dialogCount}`;
    heading.textContent = title;
    body.textContent = text;
    dialog.setAttribute('aria-labelledby', heading.id);
    dialog.setAttribute('aria-describedby', body.id);
    dialog.classList.toggle('error', isError);
    dialog.addEventListener(
      'close',
      () => {
        dialog.remove();
        resolve();
      },
      { once: true },
    );
    document.body.append(dialog);
    dialog.showModal();
  });
}

// The plate on show. A new plate replaces the old one only once it has arrived and is
// decoded; until then the answers are held back, so that no answer is given to the wrong
// plate. The next plate is fetched meanwhile.
const plates = {
  token: 0,
  wanted: null,
  show(address, width, height, description, number) {
    this.wanted = [address, width, height, description, number];
    const token = ++this.token;
    plateFailed.hidden = true;
    answerGroup.disabled = true;
    plateSurround.setAttribute('aria-busy', 'true');
    const source = address === inlinePlate.address ? inlinePlate.source : address;
    this.decoded(address, source).then(
      () => {
        if (token !== this.token) return;
        plateImage.src = source;
        plateImage.dataset.plate = address;
        plateImage.width = width;
        plateImage.height = height;
        plateImage.hidden = false;
        plateDescription.textContent = description;
        plateSurround.removeAttribute('aria-busy');
        answerGroup.disabled = false;
        if (focusPending) keepFocusUsable();
        this.prefetch(number + 1);
      },
      () => {
        if (token !== this.token) return;
        plateImage.hidden = true;
        plateFailed.hidden = false;
        plateSurround.removeAttribute('aria-busy');
      },
    );
  },
  // The plate already on show (the first one, painted with the page) is not decoded again.
  decoded(address, source) {
    const onShow =
      plateImage.dataset.plate === address &&
      !plateImage.hidden &&
      plateImage.complete &&
      plateImage.naturalWidth > 0;
    if (onShow) return Promise.resolve();
    const loader = new Image();
    loader.src = source;
    return loader.decode();
  },
  retry() {
    this.show(...this.wanted);
  },
  prefetch(number) {
    if (number <= facts.plateCount) new Image().src = module.plateAddress(number);
  },
};

// What the program asks of the page (Unit1 and SystemDesktop call these). A control the page
// leaves out (the version edit, the bank's list boxes) has no element and takes no request.
const host = {
  text(name) {
    const caption = captionsOf(name)[0];
    return caption ? caption.textContent : '';
  },
  setText(name, text) {
    if (name === facts.windowName) {
      if (document.title !== text) document.title = text;
      return;
    }
    // The page comes with the program's captions; only a changed one is written, so that
    // starting the program lays nothing out again.
    for (const caption of captionsOf(name)) {
      if (caption.textContent !== text) caption.textContent = text;
    }
  },
  setPanelText(panel, text) {
    document.querySelector(`[data-panel="${panel}"]`).textContent = text;
  },
  setChecked(name, checked) {
    const element = control(name);
    if (element) element.checked = checked;
  },
  setEnabled(name, enabled) {
    const element = control(name);
    if (element) element.disabled = !enabled;
  },
  loadPlate(address, width, height, description, number) {
    plates.show(address, width, height, description, number);
  },
  showMessage(title, text) {
    return showDialog(title, text, false);
  },
  showError(title, text) {
    return showDialog(title, text, true);
  },
  showStartupError(text) {
    showNotice('startup-error', text);
  },
  openAddress(address) {
    window.open(address, '_blank', 'noopener');
  },
  leave() {
    location.assign('../../');
  },
};
await yieldToBrowser();
const page = new module.WebPage(host, pageTexts);

function chosenOption() {
  return options.findIndex((option) => option.checked) + 1;
}

function storeTest() {
  if (storage === null) return;
  const state = { readings: page.readings(), choice: chosenOption() };
  storage.setItem(StorageKey, JSON.stringify(state));
}

// Once every plate is answered and the verdict has been shown, what the readings say of the
// likely type and extent; gone again on a restart. When the answers fit no colour vision, or a
// screen filter could have given them, it says why and offers to start again.
const findingSection = document.querySelector('section.finding');
const findingRetake = findingSection.querySelector('.retake');
// After a finding the follow-up could sharpen, the program invites to it; anyone else may ask
// for it, but not after answers that fit no colour vision.
const followUpOffer = findingSection.querySelector('.follow-up-offer');
const followUpButton = followUpOffer.querySelector('button');
function showFinding() {
  const finding = page.finding();
  findingSection.hidden = finding === null;
  if (finding === null) return;
  for (const [name, key] of [
    ['findingHeading', 'heading'],
    ['finding', 'finding'],
    ['findingCaution', 'caution'],
    ['findingNotice', 'notice'],
    ['followUpInvitation', 'followUpInvitation'],
  ]) {
    const paragraph = findingSection.querySelector(`[data-text="${name}"]`);
    paragraph.textContent = finding[key];
    paragraph.hidden = finding[key] === '';
  }
  findingRetake.hidden = !finding.offerRetake;
  followUpOffer.hidden = finding.followUpCaption === '';
  followUpButton.textContent = finding.followUpCaption;
  followUpButton.classList.toggle('plain', finding.followUpInvitation === '');
}

// The result's report and link come with their own script (report.js), loaded when a result is
// first printed or shared: the plates never wait for it. `followUp` is the follow-up's seed and
// answers, or null for the plates alone.
const resultActions = findingSection.querySelector('.result-actions');
async function reportAction(name, followUp) {
  const report = await import('./report.js');
  const record = report.recordOf(page.readings(), followUp);
  if (name === 'print') await report.printReport(record);
  else await report.shareResult(record, resultActions.querySelector('[role="status"]'));
}
function runReportAction(name, followUp = null) {
  reportAction(name, followUp).catch((error) => console.error(error));
}

// The results kept on this device and the screening of a group come with their own scripts
// (history.js), loaded once the test runs: nothing of them before the first plate.
const keeping = {
  pageTexts,
  tab: storage,
  plateCount: facts.plateCount,
  // A kept result's report, with its print and share; `closed` runs on the way back.
  openReport: async (record, closed) =>
    (await import('./report.js')).showReport(record, { closed }),
  restartTest: () => {
    storage?.removeItem(FollowUpKey);
    runClick(findingRetake.querySelector('button').dataset.caption);
  },
  returnFocus: () => document.querySelector('.keeping-entry button').focus(),
  load: () => import('./history.js'),
  settled: () => clicksRun(),
};

// The follow-up's screen comes with its own script and module, loaded when the follow-up is
// first taken or found kept in the tab: the plates never wait for them. A kept one that no
// longer fits is dropped with a note beside the offer, until another is taken. Its result offers
// the report too, with the same captions as the plates' result.
const followUpDiscarded = findingSection.querySelector('[data-notice="follow-up-discarded"]');
async function openFollowUp(fresh) {
  followUpDiscarded.hidden = true;
  const { openFollowUp: open } = await import('./followup.js');
  const caption = (name) => resultActions.querySelector(`.${name}`).textContent;
  await open({
    storage,
    storageKey: FollowUpKey,
    plateReadings: page.readings(),
    pageTexts,
    fresh,
    closed: () => followUpButton.focus(),
    discarded: (text) => showNotice('follow-up-discarded', text),
    resultActions: ['print', 'share'].map((name) => ({
      name,
      caption: caption(name),
      run: ({ seed, answers }) => runReportAction(name, { seed, answers }),
    })),
    finished: (followUp) => keeping.load().then((kept) => kept.keepFollowUp(keeping, followUp)),
  });
}

// A result's link opens its result read-only over the test (report.js), as does one pasted
// into the address of the open page; the fragment stays on the device.
async function openLinkedResult() {
  if (location.hash === '') return;
  const { isResultLink } = await import('./result-record.js');
  if (!isResultLink(location.hash)) return;
  const { openResultLink } = await import('./report.js');
  await openResultLink(location.hash);
}

function resumeStoredTest() {
  const stored = storage === null ? null : storage.getItem(StorageKey);
  if (stored === null) return;
  let state = null;
  try {
    state = JSON.parse(stored);
  } catch {
    // Not JSON: handled below like any other state that does not fit.
  }
  const fits =
    state !== null &&
    typeof state === 'object' &&
    Array.isArray(state.readings) &&
    Number.isInteger(state.choice) &&
    page.resume(state.readings, state.choice);
  if (!fits) {
    console.info('The stored test does not fit this test and was discarded.');
    storage.removeItem(StorageKey);
  }
}

// A control that got disabled under the keyboard's focus hands the focus on to where the user
// goes next: the options once their plate is on show, else Result. Focus the user has put
// elsewhere stays there.
function keepFocusUsable() {
  const focused = document.activeElement;
  focusPending = false;
  if (focused && focused !== document.body && !focused.matches(':disabled')) return;
  const next = [options[Math.max(chosenOption(), 1) - 1], ...finishButtons].find(
    (element) => !element.matches(':disabled'),
  );
  if (next) next.focus();
  else focusPending = true;
}

// Clicks run one after another: a handler waiting for a dialog finishes before the next one.
let running = Promise.resolve();
// Settles once every click so far has run.
function clicksRun() {
  return running;
}
function runClick(name) {
  running = running
    .then(async () => {
      const wasFinished = !findingSection.hidden;
      await page.click(name);
      storeTest();
      showFinding();
      // Kept before the next click runs, so that a group's next person is never given it.
      if (!wasFinished && !findingSection.hidden) {
        await keeping.load().then(
          (kept) => kept.keepFinished(keeping, page.readings()),
          (error) => console.warn(error),
        );
      }
      keepFocusUsable();
    })
    .catch((error) => console.error(error));
}

// Every control of the window the page shows runs the handler the window's definition names
// for it: an option when it becomes selected, a button when clicked.
function connectControls() {
  for (const name of Object.keys(module.handlers())) {
    const element = control(name);
    if (!element) continue;
    element.addEventListener(element.type === 'radio' ? 'change' : 'click', () => runClick(name));
  }
  plateFailed.querySelector('.retry').addEventListener('click', () => plates.retry());
  for (const name of ['print', 'share']) {
    resultActions.querySelector(`.${name}`).addEventListener('click', () => runReportAction(name));
  }
  followUpButton.addEventListener('click', () => {
    running = running.then(() => openFollowUp(true)).catch((error) => console.error(error));
  });
  // The retake wears the restart button's caption and runs its handler.
  const retake = findingRetake.querySelector('button');
  retake.addEventListener('click', () => {
    runClick(retake.dataset.caption);
    plateImage.scrollIntoView({ block: 'center' });
  });
}

connectControls();
await yieldToBrowser();
// Starting and resuming share a task, so that no answer comes between them. Keeping the test
// and showing the finding change nothing in it, so they can wait for a task of their own.
await page.start(storage !== null);
resumeStoredTest();
await yieldToBrowser();
storeTest();
showFinding();
if (storage !== null && storage.getItem(FollowUpKey) !== null) {
  await openFollowUp(false).catch((error) => console.error(error));
}
await openLinkedResult().catch((error) => console.error(error));
addEventListener('hashchange', () => openLinkedResult().catch((error) => console.error(error)));
document.documentElement.dataset.ready = 'true';

// Keeping the test for offline use downloads every plate; that waits until the page has loaded
// and the browser is idle, so that it does not hold up the first plate and the first answers.
function keepForOffline() {
  navigator.serviceWorker.register('sw.js').catch((error) => console.warn(error));
}
// A newer build whose worker waits to take over does so as the page loads, and the page loads
// again from it: the stored test resumes there, or starts cleanly with a note where it no longer
// fits. The worker declines while another page is open, which then finishes on its own build.
async function takeOverByWaitingBuild() {
  const registration = await navigator.serviceWorker.getRegistration();
  if (!registration || !registration.waiting || !navigator.serviceWorker.controller) return;
  navigator.serviceWorker.addEventListener('controllerchange', () => location.reload(), {
    once: true,
  });
  registration.waiting.postMessage('take-over');
}
// The ways into the history and a group's screening show once the page is idle, after a waiting
// build has had its chance to take over.
requestIdleCallback(
  () =>
    keeping
      .load()
      .then((kept) => kept.offerKeeping(keeping))
      .catch((error) => console.warn(error)),
  { timeout: 1000 },
);
if ('serviceWorker' in navigator) {
  takeOverByWaitingBuild().catch((error) => console.warn(error));
  const whenIdle = () => requestIdleCallback(keepForOffline, { timeout: 3000 });
  if (document.readyState === 'complete') whenIdle();
  else addEventListener('load', whenIdle, { once: true });
}
