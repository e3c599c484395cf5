// The follow-up screen of the online test page: the adaptive test after the plates, loaded only
// when the user takes it, so that nothing of it holds up the plates. The trials, their pictures,
// the texts and the finding come from the program's follow-up module; this script draws and lays
// them out, takes the answers and keeps the follow-up in the tab, as the page keeps the plates'
// test.
import QuenvoriaFollowUpModule from './quenvoria-followup.js';
import { FollowUpWasmFile as WasmFile, FollowUpStyleFile as StyleFile } from './build-values.js';

const SvgSpace = 'http://www.w3.org/2000/svg';
// The arrow key of each side, in the program's order of sides (up, right, down, left).
const ArrowKeys = ['ArrowUp', 'ArrowRight', 'ArrowDown', 'ArrowLeft'];

function element(name, attributes = {}, children = []) {
  const made = document.createElement(name);
  for (const [key, value] of Object.entries(attributes)) made.setAttribute(key, value);
  made.append(...children);
  return made;
}

function svgElement(name, attributes = {}, children = []) {
  const made = document.createElementNS(SvgSpace, name);
  for (const [key, value] of Object.entries(attributes)) made.setAttribute(key, String(value));
  made.append(...children);
  return made;
}

// The screen's own style sheet, from the site like the page's scripts; the screen shows once it
// has arrived.
function loadStyle() {
  if (document.querySelector(`link[href="${StyleFile}"]`)) return Promise.resolve();
  return new Promise((resolve, reject) => {
    const link = element('link', { rel: 'stylesheet', href: StyleFile });
    link.addEventListener('load', resolve, { once: true });
    link.addEventListener('error', reject, { once: true });
    document.head.append(link);
  });
}

// 64 random bits as 16 hexadecimal digits: the follow-up's trials follow from them.
function newSeed() {
  const words = crypto.getRandomValues(new Uint32Array(2));
  return [...words].map((word) => word.toString(16).padStart(8, '0')).join('');
}

// The measured thresholds against the normal range, one row a direction, on a logarithmic
// scale (thresholds differ by factors); a threshold at the screen's limit is drawn at the scale's
// end as an open arrow. The rows' texts are its text alternative.
function thresholdChart(thresholds, texts, describedBy) {
  const width = 320;
  const rowHeight = 36;
  const left = 84;
  const right = width - 16;
  const values = thresholds.flatMap((t) => [t.measured, t.normalLow, t.normalHigh]);
  const low = Math.log(Math.max(1, Math.min(...values) / 1.5));
  const high = Math.log(Math.max(...values) * 1.3);
  const place = (value) => left + ((Math.log(value) - low) / (high - low)) * (right - left);
  const height = rowHeight * thresholds.length + 36;
  const title = svgElement('title', { id: 'follow-up-chart-title' }, [texts.chartTitle]);
  const chart = svgElement(
    'svg',
    {
      class: 'threshold-chart',
      viewBox: `0 0 ${width} ${height}`,
      role: 'img',
      'aria-labelledby': 'follow-up-chart-title',
      'aria-describedby': describedBy,
    },
    [title],
  );
  thresholds.forEach((threshold, row) => {
    const middle = 12 + row * rowHeight + rowHeight / 2;
    const normalLeft = place(threshold.normalLow);
    chart.append(
      svgElement('text', { x: 0, y: middle + 5, class: 'chart-label' }, [threshold.name]),
      svgElement('line', { x1: left, x2: right, y1: middle, y2: middle, class: 'chart-axis' }),
      svgElement('rect', {
        x: normalLeft,
        y: middle - 9,
        width: Math.max(2, place(threshold.normalHigh) - normalLeft),
        height: 18,
        class: 'chart-normal',
      }),
    );
    if (threshold.atGamutLimit) {
      chart.append(
        svgElement('path', {
          d: `M ${right - 12} ${middle - 8} L ${right} ${middle} L ${right - 12} ${middle + 8} Z`,
          class: 'chart-measured chart-limit',
        }),
      );
    } else {
      chart.append(
        svgElement('circle', {
          cx: place(threshold.measured),
          cy: middle,
          r: 7,
          class: 'chart-measured',
        }),
      );
    }
  });
  // The legend on a line of its own below the rows.
  const legendY = height - 6;
  chart.append(
    svgElement('rect', { x: 0, y: legendY - 10, width: 14, height: 10, class: 'chart-normal' }),
    svgElement('text', { x: 18, y: legendY, class: 'chart-legend' }, [texts.chartNormal]),
    svgElement('circle', { cx: 172, cy: legendY - 5, r: 5, class: 'chart-measured' }),
    svgElement('text', { x: 182, y: legendY, class: 'chart-legend' }, [texts.chartMeasured]),
  );
  return chart;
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
        element('p', { class: 'instruction', id: 'follow-up-instruction' }),
        element('div', { class: 'picture' }, [canvas]),
        element(
          'div',
          { class: 'sides', role: 'group', 'aria-labelledby': 'follow-up-instruction' },
          [...sides, cannotSee],
        ),
        element(
          'div',
          { class: 'patches', role: 'group', 'aria-labelledby': 'follow-up-instruction' },
          patches,
        ),
      ]),
      element('div', { class: 'result', hidden: '' }, [
        element('h2', { 'data-text': 'heading', tabindex: '-1' }),
        element('p', { 'data-text': 'finding' }),
        element('p', { 'data-text': 'caution' }),
        element('div', { class: 'chart' }),
        element('ul', { class: 'thresholds', id: 'follow-up-thresholds' }),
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
    result: screen.querySelector('.result'),
    close() {
      screen.remove();
      for (const other of others) other.hidden = false;
    },
  };
}

// The picture's size in device pixels: the canvas as laid out, at the screen's pixel ratio, so
// that each of the picture's pixels is one of the screen's (the program keeps it within its
// bounds).
function pictureSize(canvas) {
  return Math.round(canvas.getBoundingClientRect().width * devicePixelRatio);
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
  const [module] = await Promise.all([followUpModule(), loadStyle()]);
  const texts = module.followUpTexts(pageTexts);
  const view = buildScreen(texts);
  let followUp = fits
    ? module.followUp(
        state.seed,
        state.readings,
        state.answers,
        pictureSize(view.canvas),
        pageTexts,
      )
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
    view.result.hidden = false;
    for (const key of ['heading', 'finding', 'caution', 'notice']) {
      const paragraph = view.result.querySelector(`[data-text="${key}"]`);
      paragraph.textContent = finding[key];
      paragraph.hidden = finding[key] === '';
    }
    const list = view.result.querySelector('.thresholds');
    list.replaceChildren(...finding.thresholds.map((t) => element('li', {}, [t.text])));
    view.result
      .querySelector('.chart')
      .replaceChildren(thresholdChart(finding.thresholds, texts, list.id));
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
    view.result.hidden = true;
    const { canvas } = view;
    canvas.width = trial.width;
    canvas.height = trial.height;
    const { buffer, byteOffset, length } = trial.pixels;
    const pixels = new Uint8ClampedArray(buffer, byteOffset, length);
    canvas.getContext('2d').putImageData(new ImageData(pixels, trial.width), 0, 0);
    canvas.setAttribute('aria-label', trial.name);
    view.screen.querySelector('.instruction').textContent = trial.instruction;
    view.progressText.textContent = trial.progress;
    view.progress.max = trial.most;
    view.progress.value = trial.number;
    const ring = trial.kind === 'ring';
    view.screen.querySelector('.sides').hidden = !ring;
    view.screen.querySelector('.patches').hidden = ring;
    view.canvas.classList.toggle('tappable', !ring);
    trial.patches.forEach((patch, k) => {
      view.patches[k].textContent = patch.caption;
    });
    // A button that went away with the trial's kind hands the keyboard's focus on.
    if (hadFocus && document.activeElement.closest('[hidden]') !== null) {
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

  view.result.querySelector('.retake').addEventListener('click', () => {
    followUp.delete();
    state = { ...state, seed: newSeed() };
    view.result.hidden = true;
    view.trial.hidden = false;
    followUp = module.followUp(state.seed, state.readings, [], pictureSize(view.canvas), pageTexts);
    store();
    showTrial();
    view.sides[0].focus();
  });
  view.result.querySelector('.back').addEventListener('click', () => {
    document.removeEventListener('keydown', onKey);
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
