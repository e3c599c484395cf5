// The follow-up after the plates. Played as a simulated deutan: his answers for a fixed seed come
// from the core's simulated viewer (ExportCases.cpp), who looked at each trial's picture; the page, given
// the same seed and plate readings in the tab as it stores them itself, must draw the same
// trials and end with the same finding, across a reload and with the network off, by touch and
// by the keyboard alone. Played as a random answerer from the plates' result on: his finding is
// that the answers fit no colour vision. axe-core checks the screen and its result.
const AxeBuilder = require('@axe-core/playwright').default;
const {
  test,
  expect,
  testAddress,
  openTest,
  press,
  playToTheEnd,
  reloadOffline,
} = require('./support/fixtures');
const { cases } = require('./support/cases');
// Where the page keeps the plates' test and the follow-up in the tab.
const { followUpKeys: keys, keepFollowUpInTab } = require('./support/followup-tab');

const { followUp } = cases;
const deutan = followUp.deutan;

const screenOf = (page) => page.locator('section.follow-up');

// Waits until trial `number` is on show.
async function expectTrial(page, number) {
  const progress = screenOf(page).locator('progress');
  await expect(progress).toHaveJSProperty('value', number);
  await expect(progress).toHaveJSProperty('max', followUp.mostTrials);
}

async function expectAxeClean(page) {
  expect((await new AxeBuilder({ page }).analyze()).violations).toEqual([]);
}

// The follow-up's result must say what the C++ run found, with the words of each measure it
// rests on in the chart that shows them.
async function expectDeutanFinding(page) {
  const result = screenOf(page).locator('.result');
  await expect(result).toBeVisible();
  await expect(screenOf(page).locator('.trial')).toBeHidden();
  await expect(result.locator('[data-text="finding"]')).toHaveText(deutan.finding);
  if (deutan.caution === '') await expect(result.locator('[data-text="caution"]')).toBeHidden();
  else await expect(result.locator('[data-text="caution"]')).toHaveText(deutan.caution);
  await expect(result.locator('[data-text="notice"]')).toContainText('不是诊断');
  const chart = result.locator('figure.measures-chart');
  await expect(chart).toBeVisible();
  await expect(chart.locator('.measures li > p')).toHaveText(deutan.measures);
}

test('as a simulated deutan on a phone, across a reload and offline, to the finding of his answers', async ({
  page,
  context,
}, testInfo) => {
  test.skip(testInfo.project.name !== 'phone', "a phone's test");
  // What the observer and the follow-up found, before the page is asked to show it.
  expect(deutan.finding).toContain('绿色觉');
  await keepFollowUpInTab(page, deutan);
  await page.goto(testAddress());
  await page.waitForSelector('html[data-ready]');
  const screen = screenOf(page);
  await expect(screen).toBeVisible();
  await expect(page.locator('section.test')).toBeHidden();
  // The picture is drawn at the canvas's size in device pixels.
  const canvas = screen.locator('canvas');
  const sizes = await canvas.evaluate((c) => [c.width, Math.round(c.clientWidth)]);
  expect(sizes[0]).toBe(sizes[1]);

  const half = Math.floor(deutan.presses.length / 2);
  for (let i = 0; i < deutan.presses.length; ++i) {
    // Halfway the network goes and the page is loaded again: it comes back to the same trial.
    if (i === half) await reloadOffline(page, context);
    await expectTrial(page, i + 1);
    await press(screen.getByRole('button', { name: deutan.presses[i], exact: true }), testInfo);
  }
  await expectDeutanFinding(page);

  // Retaken: a new follow-up from its first trial; then back to the plates' result.
  await press(screen.getByRole('button', { name: followUp.retake }), testInfo);
  await expectTrial(page, 1);
  const stored = JSON.parse(
    await page.evaluate((key) => sessionStorage.getItem(key), keys.followUp),
  );
  expect(stored.seed).not.toBe(deutan.seed);
  expect(stored.answers).toEqual([]);
});

test('as the same deutan with the keyboard alone', async ({ page }, testInfo) => {
  test.skip(testInfo.project.name !== 'desktop', "a keyboard is the desktop's");
  await keepFollowUpInTab(page, deutan);
  await page.goto(testAddress());
  await page.waitForSelector('html[data-ready]');
  const cannotSee = screenOf(page).getByRole('button', { name: followUp.cannotSee });
  for (let i = 0; i < deutan.keys.length; ++i) {
    await expectTrial(page, i + 1);
    if (deutan.keys[i] !== '') {
      await page.keyboard.press(deutan.keys[i]);
    } else {
      await cannotSee.focus();
      await page.keyboard.press('Enter');
    }
  }
  await expectDeutanFinding(page);
  await expect(screenOf(page).locator('.result h2')).toBeFocused();
  await expectAxeClean(page);
});

// A small seeded generator (mulberry32): the same random answers in every run.
function randomNumbers(seed) {
  let state = seed;
  return () => {
    state = (state + 0x6d2b79f5) | 0;
    let t = Math.imul(state ^ (state >>> 15), 1 | state);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// On a phone of three device pixels to the CSS pixel: the picture the program draws is as large
// as it ever gets.
test.describe('on a dense phone screen', () => {
  test.use({ deviceScaleFactor: 3 });
  test('as a random answerer, taken from the result of the plates: answers that fit nothing', async ({
    page,
  }, testInfo) => {
    test.skip(testInfo.project.name !== 'phone', "a phone's test");
    await openTest(page);
    await playToTheEnd(page, testInfo);
    // No red-green finding: no invitation, but the follow-up is there for the asking.
    const finding = page.locator('section.finding');
    await expect(finding.locator('[data-text="followUpInvitation"]')).toBeHidden();
    const offer = finding.locator('.follow-up-offer button');
    await expect(offer).toBeVisible();
    const plateReadings = JSON.parse(
      await page.evaluate((key) => sessionStorage.getItem(key), keys.test),
    ).readings;
    await press(offer, testInfo);

    const screen = screenOf(page);
    await expectTrial(page, 1);
    // Drawn at the device's pixels, but no larger than the program draws, and shown unscaled.
    const canvas = screen.locator('canvas');
    expect(await canvas.evaluate((c) => [c.width, c.clientWidth * devicePixelRatio])).toEqual([
      720, 720,
    ]);
    await expectAxeClean(page);
    const random = randomNumbers(20261217);
    const result = screen.locator('.result');
    let number = 1;
    let brightnessChecked = false;
    while (!(await result.isVisible())) {
      await expectTrial(page, number);
      expect(number).toBeLessThanOrEqual(followUp.mostTrials);
      if (await screen.locator('.sides').isVisible()) {
        const choices = await screen.locator('.sides button').all();
        await press(choices[Math.floor(random() * choices.length)], testInfo);
      } else {
        if (!brightnessChecked) {
          await expectAxeClean(page);
          brightnessChecked = true;
        }
        // The patches lie side by side, as their buttons say: a tap in the middle of either.
        await expect(screen.locator('.patches button').first()).toHaveText(/左/);
        const box = await screen.locator('canvas').boundingBox();
        const x = box.x + box.width * (random() < 0.5 ? 0.25 : 0.75);
        await page.touchscreen.tap(x, box.y + box.height / 2);
      }
      number += 1;
    }
    await expect(result.locator('[data-text="finding"]')).toHaveText(followUp.unreliableFinding);
    // Answers that fit no colour vision measured nothing a chart could show.
    await expect(result.locator('.chart')).toBeHidden();
    await expect(result.locator('.measures-chart')).toHaveCount(0);
    await expectAxeClean(page);

    // Kept in the tab as the page's own state: its seed, the plates' readings and every answer.
    const stored = JSON.parse(
      await page.evaluate((key) => sessionStorage.getItem(key), keys.followUp),
    );
    expect(stored.seed).toMatch(/^[0-9a-f]{16}$/);
    expect(stored.readings).toEqual(plateReadings);
    expect(stored.answers).toHaveLength(number - 1);

    // Back to the plates' result: the follow-up is gone from the page and from the tab.
    await press(screen.getByRole('button', { name: followUp.back }), testInfo);
    await expect(screen).toHaveCount(0);
    await expect(page.locator('section.test')).toBeVisible();
    await expect(offer).toBeFocused();
    expect(await page.evaluate((key) => sessionStorage.getItem(key), keys.followUp)).toBeNull();
  });
});

// A follow-up kept in the tab that does not fit this build is dropped, never trusted, and the
// page says so beside the offer of a new one, in its language, until a new one is taken.
const unfittingFollowUps = [
  { seed: 'not hex', answers: [] },
  { seed: deutan.seed, answers: [7] },
  { seed: deutan.seed, answers: ['0'] },
];
for (const [index, language] of cases.languages.entries()) {
  for (const stored of index === 0 ? unfittingFollowUps : unfittingFollowUps.slice(0, 1)) {
    test(`a kept follow-up that does not fit is discarded with a note in ${language.tag}: ${JSON.stringify(stored)}`, async ({
      page,
    }, testInfo) => {
      test.skip(testInfo.project.name !== 'phone', 'once is enough');
      await keepFollowUpInTab(page, deutan);
      await page.addInitScript(
        ({ key, unfitting, readings }) => {
          sessionStorage.setItem(key, JSON.stringify({ ...unfitting, readings }));
        },
        { key: keys.followUp, unfitting: stored, readings: deutan.plateReadings },
      );
      await openTest(page, language.page);
      await expect(screenOf(page)).toHaveCount(0);
      const finding = page.locator('section.finding');
      await expect(finding).toBeVisible();
      const note = finding.locator('[data-notice="follow-up-discarded"]');
      await expect(note).toBeVisible();
      await expect(note).toHaveText(language.followUp.discarded);
      expect(await page.evaluate((key) => sessionStorage.getItem(key), keys.followUp)).toBeNull();

      await press(finding.locator('.follow-up-offer button'), testInfo);
      await expect(screenOf(page)).toBeVisible();
      await expect(note).toBeHidden();
    });
  }
}
