// The follow-up on small phones, in every language: on a ring trial and on a brightness trial
// the whole picture and every answer are inside the viewport without scrolling, and the
// picture is shown at the device's pixels; at the end, the result's chart has no text over
// other text or over a shape. Played as the normal eye and the deutan the page tests export
// (ExportCases.cpp): the first draws every band, the second none.
const { test, expect, testAddress } = require('./support/fixtures');
const { cases, playedLanguages } = require('./support/cases');
const { keepFollowUpInTab } = require('./support/followup-tab');

const { followUp } = cases;
const phones = [
  { width: 360, height: 640 },
  { width: 320, height: 568 },
];

// Every box of `locator` lies inside the viewport, and the page was not scrolled to show it
// since the screen opened.
async function expectInView(page, locator, viewport) {
  for (const box of await locator.evaluateAll((all) =>
    all.map((e) => {
      const r = e.getBoundingClientRect();
      return {
        name: e.textContent || e.tagName,
        top: r.top,
        bottom: r.bottom,
        left: r.left,
        right: r.right,
      };
    }),
  )) {
    expect(box.top, box.name).toBeGreaterThanOrEqual(0);
    expect(box.left, box.name).toBeGreaterThanOrEqual(0);
    expect(box.bottom, box.name).toBeLessThanOrEqual(viewport.height);
    expect(box.right, box.name).toBeLessThanOrEqual(viewport.width);
  }
}

// The picture is drawn at its size in device pixels, and shown at it.
async function expectUnscaled(canvas) {
  const [pixels, shown] = await canvas.evaluate((c) => [
    c.width,
    c.getBoundingClientRect().width * devicePixelRatio,
  ]);
  expect(shown).toBeCloseTo(pixels, 3);
}

// Pairs of boxes in the chart that overlap: text with text, text with a shape. Each text's
// boxes are its lines (a paragraph's box would take the whole width).
async function overlapsInChart(chart) {
  return chart.evaluate((figure) => {
    const lines = (e) => {
      const range = document.createRange();
      range.selectNodeContents(e);
      return [...range.getClientRects()].filter((r) => r.width > 0 && r.height > 0);
    };
    const texts = [
      ...figure.querySelectorAll('figcaption, li > p, .measure-scale span, .legend-item > span'),
    ].flatMap((e) => lines(e).map((box) => ({ what: `"${e.textContent}"`, box })));
    const shapes = [...figure.querySelectorAll('rect, circle, line, path')]
      .filter((e) => e.closest('.chart-legend') === null)
      .map((e) => ({
        what: `${e.getAttribute('class')} ${e.tagName}`,
        box: e.getBoundingClientRect(),
      }));
    const legendSwatches = [...figure.querySelectorAll('.chart-legend svg')].map((e) => ({
      what: 'legend swatch',
      box: e.getBoundingClientRect(),
    }));
    const overlap = (a, b) =>
      a.left < b.right - 0.5 &&
      b.left < a.right - 0.5 &&
      a.top < b.bottom - 0.5 &&
      b.top < a.bottom - 0.5;
    const found = [];
    texts.forEach((a, i) => {
      for (const b of texts.slice(i + 1)) {
        if (a.what !== b.what && overlap(a.box, b.box)) found.push(`${a.what} / ${b.what}`);
      }
      for (const b of [...shapes, ...legendSwatches]) {
        if (overlap(a.box, b.box)) found.push(`${a.what} / ${b.what}`);
      }
    });
    return { found, texts: texts.length, shapes: shapes.length };
  });
}

for (const language of playedLanguages) {
  for (const phone of phones) {
    for (const [name, run] of [
      ['normal eye', followUp.normal],
      ['deutan', followUp.deutan],
    ]) {
      test(`${language.tag} at ${phone.width} × ${phone.height}, as the ${name}: every answer in view, a chart without overlaps`, async ({
        page,
      }, testInfo) => {
        test.skip(testInfo.project.name !== 'phone', "a phone's test");
        await page.setViewportSize(phone);
        await keepFollowUpInTab(page, run);
        await page.goto(new URL(language.pageFile, testAddress()).href);
        await page.waitForSelector('html[data-ready]');
        const screen = page.locator('section.follow-up');
        const progress = screen.locator('progress');
        await expect(progress).toHaveJSProperty('value', 1);
        await page.evaluate(() => document.fonts.ready);
        const scrolled = await page.evaluate(() => scrollY);
        let sawBrightness = false;
        for (let i = 0; i < run.keys.length; ++i) {
          await expect(progress).toHaveJSProperty('value', i + 1);
          const ring = await screen.locator('.sides').isVisible();
          if (i === 0 || (!ring && !sawBrightness)) {
            const answers = screen.locator(ring ? '.sides button' : '.patches button');
            await expect(answers).toHaveCount(ring ? 5 : 2);
            await expectInView(page, answers, phone);
            await expectInView(page, screen.locator('canvas'), phone);
            await expectUnscaled(screen.locator('canvas'));
            expect(await page.evaluate(() => scrollY)).toBe(scrolled);
            sawBrightness ||= !ring;
          }
          if (run.keys[i] !== '') await page.keyboard.press(run.keys[i]);
          else await screen.locator('.cannot-see').click();
        }
        expect(sawBrightness).toBe(true);

        const chart = screen.locator('.result figure.measures-chart');
        await expect(chart).toBeVisible();
        await expect(chart.locator('.measures li')).toHaveCount(run.measures.length);
        const { found, texts, shapes } = await overlapsInChart(chart);
        expect(found).toEqual([]);
        // What was compared: the caption, the rows' words, the scales' marks, the legend; the
        // bars' lines, dots and (the normal eye's) bands.
        expect(texts).toBeGreaterThan(8);
        expect(shapes).toBeGreaterThanOrEqual(run === followUp.normal ? 12 : 9);
        if (run === followUp.normal)
          await expect(chart.locator('rect.chart-normal')).toHaveCount(4);
        else await expect(chart.locator('rect.chart-normal')).toHaveCount(0);
      });
    }
  }
}

// Turned sideways during a trial: the same trial on show, its picture drawn again at the size
// its place now has and shown unscaled, every answer in view; the follow-up goes on to the
// finding of the same answers.
test('turned sideways during a trial: the same follow-up, drawn again to fit', async ({
  page,
}, testInfo) => {
  test.skip(testInfo.project.name !== 'phone', "a phone's test");
  const run = followUp.deutan;
  const upright = { width: 360, height: 640 };
  const sideways = { width: 640, height: 360 };
  await page.setViewportSize(upright);
  await keepFollowUpInTab(page, run);
  await page.goto(testAddress());
  await page.waitForSelector('html[data-ready]');
  const screen = page.locator('section.follow-up');
  const progress = screen.locator('progress');
  const canvas = screen.locator('canvas');
  const half = Math.floor(run.keys.length / 2);
  for (let i = 0; i < run.keys.length; ++i) {
    await expect(progress).toHaveJSProperty('value', i + 1);
    if (i === half) {
      const before = await canvas.evaluate((c) => c.width);
      await page.setViewportSize(sideways);
      await expect.poll(() => canvas.evaluate((c) => c.width)).not.toBe(before);
      await expect(progress).toHaveJSProperty('value', i + 1);
      await expectUnscaled(canvas);
      await expectInView(page, canvas, sideways);
      const answers = screen.locator('.sides button:visible, .patches button:visible');
      await expect(answers).not.toHaveCount(0);
      await expectInView(page, answers, sideways);
    }
    if (run.keys[i] !== '') await page.keyboard.press(run.keys[i]);
    else await screen.locator('.cannot-see').click();
  }
  await expect(screen.locator('.result [data-text="finding"]')).toHaveText(run.finding);
});
