// The follow-up screen of the online test page: the adaptive test after the plates, loaded only
// when the user takes it, so that nothing of it holds up the plates. The trials, their pictures,
// the texts and the finding come from the program's follow-up module; this script draws and lays
// them out, takes the answers and keeps the follow-up in the tab, as the page keeps the plates'
// test.
import QuenvoriaFollowUpModule from './quenvoria-followup.js';
import { FollowUpWasmFile as WasmFile, FollowUpStyleFile as StyleFile } from './build-values.js';
import { loadStyle } from './load-style.js';
import { measuresChart } from './measures-chart.js';
import { element } from './dom.js';

// The arrow key of each side, in the program's order of sides (up, right, down, left).
const ArrowKeys = ['ArrowUp', 'ArrowRight', 'ArrowDown', 'ArrowLeft'];

// 64 random bits as 16 hexadecimal digits: the follow-up's trials follow from them.
function newSeed() {
  const words = crypto.getRandomValues(new Uint32Array(2));
  return [...words].map((word) => word.toString(16).padStart(8, '0')).join('');
}

// Builds the screen into the page's main element and hides what else the page shows, until the
// user goes back.
function buildScreen(texts) {
  const canvas = element('canvas', { role: 'img', width: 1, height: 1 });
  const sides = texts.sides.map((side) =>
    element(
      'button',
      { type: 'button', class: `side side-${side.answer}`, 'aria-label': side.name },
      [side.caption],
    ),
  );
  const cannotSee = element('button', { type: 'button', class: 'cannot-see' }, [texts.cannotSee]);
  const patches = [0, 1].map(() => element('button', { type: 'button', class: 'patch' }));
  const progressText = element('span', { id: 'follow-up-progress' });
  const screen = element(
    'section',
    { class: 'follow-up', 'aria-labelledby': 'follow-up-heading' },
    [
      element('h1', { id: 'follow-up-heading' }, [texts.heading]),
      element('div', { class: 'trial' }, [
        element('p', { class: 'progress' }, [
          progressText,
          element('progress', { 'aria-labelledby': 'follow-up-progress' }),
        ]),
        element('div', { class: 'instructions' }, [
          element('p', { class: 'instruction', id: 'follow-up-ring' }, [texts.ringInstruction]),
          element('p', { class: 'instruction', id: 'follow-up-brightness' }, [
            texts.brightnessInstruction,
          ]),
        ]),
        element('div', { class: 'picture-place' }, [
          element('div', { class: 'picture' }, [canvas]),
        ]),
        element('div', { class: 'answers' }, [
          element('div', { class: 'sides', role: 'group', 'aria-labelledby': 'follow-up-ring' }, [
            ...sides,
            cannotSee,
          ]),
          element(
            'div',
            { class: 'patches', role: 'group', 'aria-labelledby': 'follow-up-brightness' },
            patches,
          ),
        ]),
      ]),
      element('div', { class: 'result', hidden: '' }, [
        element('h2', { 'data-text': 'heading', tabindex: '-1' }),
        element('p', { 'data-text': 'finding' }),
        element('p', { 'data-text': 'caution' }),
        element('div', { class: 'chart' }),
        element('p', { 'data-text': 'notice' }),
        element('p', { class: 'actions' }, [
          element('button', { type: 'button', class: 'retake' }, [texts.retake]),
          element('button', { type: 'button', class: 'back' }, [texts.back]),
        ]),
      ]),
    ],
  );
  const main = document.querySelector('main');
  const others = [...main.children].filter((child) => !child.hidden);
  for (const other of others) other.hidden = true;
  main.prepend(screen);
  return {
    screen,
    canvas,
    sides,
    cannotSee,
    patches,
    progressText,
    progress: screen.querySelector('progress'),
    trial: screen.querySelector('.trial'),
    picturePlace: screen.querySelector('.picture-place'),
    result: screen.querySelector('.result'),
    close() {
      screen.remove();
      for (const other of others) other.hidden = false;
    },
  };
}

// The largest the picture is shown, in CSS pixels: on a desktop it need be no larger.
const LargestPictureRem = 24;

// The picture's size in device pixels: the room its place leaves, at the screen's pixel ratio,
// so that each of the picture's pixels is one of the screen's (the program keeps it within its
// bounds, and the canvas is then shown at the size it drew: never scaled).
function pictureSize(place) {
  const style = getComputedStyle(place);
  const width = place.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
  const height =
    place.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom);
  const largest =
    LargestPictureRem * parseFloat(getComputedStyle(document.documentElement).fontSize);
  return Math.floor(Math.min(width, height, largest) * devicePixelRatio);
}

// The follow-up's module, started once.
let started = null;
function followUpModule() {
  started ??= QuenvoriaFollowUpModule({ locateFile: () => WasmFile });
  return started;
}

// Opens the follow-up: a new one (`fresh`, combined with `plateReadings`), or the one the tab
// keeps under `storageKey`, in the words of `pageTexts` (the page's text table, as its JSON
// text). `closed` runs when the user goes back to the test's page; `discarded` is given the
// page's words for a kept one that no longer fits, to show; `finished` is given {seed, answers}
// once the follow-up has come to its result. Resolves once the screen shows; false, with the
// screen not shown, when the kept one no longer fits.
// `resultActions` are what the page offers besides on the result, each { name, caption, run }:
// a button that hands `run` the follow-up as the tab keeps it.
export async function openFollowUp({
  storage,
  storageKey,
  plateReadings,
  pageTexts,
  fresh,
  closed,
  discarded,
  finished = () => {},
  resultActions = [],
}) {
  let state = { seed: newSeed(), readings: plateReadings, answers: [] };
  if (!fresh) {
    try {
      state = JSON.parse(storage.getItem(storageKey));
    } catch {
      state = null;
    }
  }
  const fits =
    state !== null &&
    typeof state === 'object' &&
    typeof state.seed === 'string' &&
    Array.isArray(state.readings) &&
    Array.isArray(state.answers);
  const [module] = await Promise.all([followUpModule(), loadStyle(StyleFile)]);
  const texts = module.followUpTexts(pageTexts);
  const view = buildScreen(texts);
  view.screen.classList.add('taking');
  let size = pictureSize(view.picturePlace);
  let followUp = fits
    ? module.followUp(state.seed, state.readings, state.answers, size, pageTexts)
    : null;
  if (followUp === null) {
    discarded(texts.discarded);
    storage?.removeItem(storageKey);
    view.close();
    return false;
  }
  let trial = null;
  for (const action of resultActions) {
    const made = element('button', { type: 'button', class: action.name }, [action.caption]);
    made.addEventListener('click', () => action.run({ ...state, answers: followUp.answers() }));
    view.result.querySelector('.actions').append(made);
  }

  function store() {
    if (storage === null) return;
    storage.setItem(storageKey, JSON.stringify({ ...state, answers: followUp.answers() }));
  }

  function showResult() {
    const finding = followUp.finding();
    view.trial.hidden = true;
    view.screen.classList.remove('taking');
    view.result.hidden = false;
    for (const key of ['heading', 'finding', 'caution', 'notice']) {
      const paragraph = view.result.querySelector(`[data-text="${key}"]`);
      paragraph.textContent = finding[key];
      paragraph.hidden = finding[key] === '';
    }
    const chart = view.result.querySelector('.chart');
    chart.hidden = finding.measures.length === 0;
    chart.replaceChildren();
    if (!chart.hidden) {
      chart.replaceChildren(measuresChart(finding.measures, texts, chart.clientWidth));
    }
    view.result.querySelector('h2').focus();
    finished({ seed: state.seed, answers: followUp.answers() });
  }

  // The trial on show, its picture drawn straight from the program's memory.
  function showTrial() {
    const hadFocus = view.screen.contains(document.activeElement);
    trial = followUp.trial();
    if (trial === null) {
      showResult();
      return;
    }
    view.trial.hidden = false;
    view.screen.classList.add('taking');
    view.result.hidden = true;
    const { canvas } = view;
    canvas.width = trial.width;
    canvas.height = trial.height;
    canvas.style.width = `${trial.width / devicePixelRatio}px`;
    canvas.style.height = `${trial.height / devicePixelRatio}px`;
    const { buffer, byteOffset, length } = trial.pixels;
    const pixels = new Uint8ClampedArray(buffer, byteOffset, length);
    canvas.getContext('2d').putImageData(new ImageData(pixels, trial.width), 0, 0);
    canvas.setAttribute('aria-label', trial.name);
    view.progressText.textContent = trial.progress;
    view.progress.max = trial.most;
    view.progress.value = trial.number;
    const ring = trial.kind === 'ring';
    for (const [selector, shown] of [
      ['#follow-up-ring', ring],
      ['#follow-up-brightness', !ring],
      ['.sides', ring],
      ['.patches', !ring],
    ]) {
      view.screen.querySelector(selector).classList.toggle('off', !shown);
    }
    view.canvas.classList.toggle('tappable', !ring);
    trial.patches.forEach((patch, k) => {
      view.patches[k].textContent = patch.caption;
    });
    // A button that went away with the trial's kind hands the keyboard's focus on.
    if (hadFocus && document.activeElement.closest('.off, [hidden]') !== null) {
      (ring ? view.sides[0] : view.patches[0]).focus();
    }
  }

  function answer(value) {
    if (trial === null || !followUp.answer(value)) return;
    store();
    showTrial();
  }

  view.sides.forEach((button, k) =>
    button.addEventListener('click', () => answer(texts.sides[k].answer)),
  );
  view.cannotSee.addEventListener('click', () => answer(texts.cannotSeeAnswer));
  view.patches.forEach((button, k) =>
    button.addEventListener('click', () => answer(trial.patches[k].answer)),
  );
  // A tap on a patch answers that it is the brighter one.
  view.canvas.addEventListener('click', (event) => {
    if (trial === null || trial.kind === 'ring') return;
    const box = view.canvas.getBoundingClientRect();
    const x = Math.floor(((event.clientX - box.left) / box.width) * trial.width);
    const y = Math.floor(((event.clientY - box.top) / box.height) * trial.height);
    const part = followUp.partAt(x, y);
    if (trial.patches.some((patch) => patch.answer === part)) answer(part);
  });
  // The arrow keys name a side: the gap's, or the patch's that lies there.
  const onKey = (event) => {
    if (trial === null || event.altKey || event.ctrlKey || event.metaKey) return;
    // Another screen of the page in its place (a result opened from its link) takes the keys.
    if (view.screen.hidden) return;
    const side = ArrowKeys.indexOf(event.key);
    if (side < 0) return;
    event.preventDefault();
    if (trial.kind === 'ring') {
      answer(texts.sides.find((s) => s.answer === side).answer);
    } else {
      const patch = trial.patches.find((p) => p.side === side);
      if (patch) answer(patch.answer);
    }
  };
  document.addEventListener('keydown', onKey);

  // A phone turned, a window resized or the fonts come in during a trial: the same follow-up,
  // drawn at the size its place now has (the trials depend on the seed and the answers alone).
  const fit = () => {
    if (trial === null || view.trial.hidden) return;
    const fitting = pictureSize(view.picturePlace);
    if (fitting === size) return;
    const answers = followUp.answers();
    const redrawn = module.followUp(state.seed, state.readings, answers, fitting, pageTexts);
    if (redrawn === null) return;
    followUp.delete();
    followUp = redrawn;
    size = fitting;
    showTrial();
  };
  const placeWatch = new ResizeObserver(fit);
  placeWatch.observe(view.picturePlace);

  view.result.querySelector('.retake').addEventListener('click', () => {
    followUp.delete();
    state = { ...state, seed: newSeed() };
    view.result.hidden = true;
    view.trial.hidden = false;
    view.screen.classList.add('taking');
    size = pictureSize(view.picturePlace);
    followUp = module.followUp(state.seed, state.readings, [], size, pageTexts);
    store();
    showTrial();
    view.sides[0].focus();
  });
  view.result.querySelector('.back').addEventListener('click', () => {
    document.removeEventListener('keydown', onKey);
    placeWatch.disconnect();
    followUp.delete();
    storage?.removeItem(storageKey);
    view.close();
    closed();
  });

  store();
  view.screen.scrollIntoView({ block: 'start' });
  showTrial();
  return true;
}
