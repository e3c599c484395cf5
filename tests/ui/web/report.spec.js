// The result's report and link, in every language on a phone. The simulated deutan of
// followup.spec.js takes the plates and the follow-up; his result printed from the follow-up's
// result is one A4 page and one Letter page whose text holds his finding, with a QR code of
// the result's link; that link, opened in a fresh browser in the next language, shows the same
// finding in that language's words, recomputed from the link alone; the same link altered, or
// of a later format, shows a notice and nothing else. The report's screen passes axe-core.
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { pathToFileURL } = require('node:url');
const AxeBuilder = require('@axe-core/playwright').default;
const { test, expect, testAddress, reloadOffline } = require('./support/fixtures');
const { cases, playedLanguages, rightOption } = require('./support/cases');

const { followUp } = cases;
const deutan = followUp.deutan;
const keys = {
  test: `${followUp.applicationId}.test`,
  followUp: `${followUp.applicationId}.followUp`,
};
const linkPacking = import(
  pathToFileURL(path.resolve(__dirname, '../../../ui/web/page/result-record.js')).href
);

// The phone of the page tests' configuration, for the fresh browser that opens a link.
const phone = { viewport: { width: 360, height: 640 }, isMobile: true, hasTouch: true };

// The tab as the page leaves it with the deutan's plates done and his follow-up started, before
// the page's first load only; printing and sharing are recorded instead of asking the system.
async function prepareTab(page, state) {
  await page.addInitScript(
    ({ key, run }) => {
      window.print = () => {
        window.printed = (window.printed ?? 0) + 1;
      };
      navigator.share = async ({ url }) => {
        window.shared = url;
      };
      if (sessionStorage.getItem(key.test) !== null) return;
      sessionStorage.setItem(key.test, JSON.stringify({ readings: run.plateReadings, choice: 0 }));
      if (run.followUp) sessionStorage.setItem(key.followUp, JSON.stringify(run.followUp));
    },
    { key: keys, run: state },
  );
}

// A language's page, or its own address for the fresh browser, whose languages are English.
const pageUrl = (language, fragment = '') =>
  new URL(`${language.pageFile}${fragment}`, testAddress()).href;
const ownPageUrl = (language, fragment = '') =>
  new URL(`${language.page}${fragment}`, testAddress()).href;

// Every text of the page's own table, as the page carries it.
const tableOf = (page) =>
  page.evaluate(() => JSON.parse(document.getElementById('texts').textContent));

// Whitespace apart: a PDF's text breaks lines where the page did.
const squeezed = (text) => text.replace(/\s+/g, '');

async function expectAxeClean(page) {
  expect((await new AxeBuilder({ page }).analyze()).violations).toEqual([]);
}

// The deutan's follow-up played with the arrow keys and 看不清, to its result.
async function playDeutan(page) {
  const screen = page.locator('section.follow-up');
  for (const [i, key] of deutan.keys.entries()) {
    await expect(screen.locator('progress')).toHaveJSProperty('value', i + 1);
    if (key === '') await screen.locator('.cannot-see').click();
    else await page.keyboard.press(key);
  }
  await expect(screen.locator('.result')).toBeVisible();
  return screen.locator('.result');
}

// Prints the page's report as Chromium prints it to PDF, in `format`, and reads the PDF back:
// its pages and its text.
async function printedPdf(page, format, testInfo, name = 'report') {
  const file = testInfo.outputPath(`${name}-${format}.pdf`);
  await page.pdf({ path: file, format, printBackground: false });
  const pages = Number(
    /Pages:\s+(\d+)/.exec(execFileSync('pdfinfo', [file], { encoding: 'utf8' }))[1],
  );
  const text = execFileSync('pdftotext', ['-layout', file, '-'], { encoding: 'utf8' });
  return { file, pages, text };
}

// The address the QR code of a printed report holds, read from its picture as a phone would.
function qrAddress(pdfFile) {
  const picture = pdfFile.replace(/\.pdf$/, '');
  execFileSync('pdftoppm', ['-png', '-r', '150', '-singlefile', pdfFile, picture]);
  const decoded = execFileSync(
    'zbarimg',
    ['--quiet', '--raw', '-Sdisable', '-Sqrcode.enable', `${picture}.png`],
    // zbarimg tells its error stream that it finds no system bus: nothing about the picture.
    { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] },
  );
  return decoded.trim();
}

playedLanguages.forEach((language, index) => {
  const other = playedLanguages[(index + 1) % playedLanguages.length];
  test(`${language.tag}: the follow-up's report prints on one page, its link shows the same in ${other.tag}`, async ({
    page,
    browser,
  }, testInfo) => {
    test.skip(testInfo.project.name !== 'phone', "a phone's test");
    await prepareTab(page, {
      plateReadings: deutan.plateReadings,
      followUp: { seed: deutan.seed, readings: deutan.plateReadings, answers: [] },
    });
    await page.goto(pageUrl(language));
    await page.waitForSelector('html[data-ready]');
    const table = await tableOf(page);
    const result = await playDeutan(page);
    const finding = await result.locator('[data-text="finding"]').textContent();
    if (language.isDefault) expect(finding).toBe(deutan.finding);

    // Printed from the follow-up's result: a sheet for print alone, gone once printed (Chromium
    // prints a PDF as it prints to paper), while the screen stays.
    const print = async (times) => {
      await result.getByRole('button', { name: table['report.print'] }).click();
      await expect.poll(() => page.evaluate(() => window.printed)).toBe(times);
      await expect(page.locator('.report-print .report-sheet')).toBeAttached();
      await expect(result).toBeVisible();
    };
    await print(1);
    // The sheet carries the result's chart: its rows and their bars.
    for (const part of ['.measures-chart li', '.measure-bar']) {
      await expect(page.locator(`.report-print ${part}`)).toHaveCount(
        await result.locator(part).count(),
      );
    }
    await expect(page.locator('.report-print .measure-bar')).not.toHaveCount(0);
    const sheetText = await page.locator('.report-print').textContent();
    const measures = await result.locator('.measures li > p').allTextContents();
    if (language.isDefault) expect(measures).toEqual(deutan.measures);
    expect(measures).toHaveLength(deutan.measures.length);
    for (const measure of measures) expect(sheetText).toContain(measure);
    // The plates' part: the finding the result page showed, and the plates he read wrong.
    expect(sheetText).toContain(
      await page.locator('section.finding [data-text="finding"]').textContent(),
    );
    const wrongPlates = deutan.plateReadings
      .map((reading, plate) => (reading === rightOption(plate) ? 0 : plate + 1))
      .filter((number) => number > 0);
    expect(wrongPlates.length).toBeGreaterThan(0);
    expect(sheetText).toContain(
      table['report.wrongPlates'].replace(
        '{plates}',
        wrongPlates.join(table['report.plateSeparator']),
      ),
    );
    let link = null;
    for (const [k, format] of ['A4', 'Letter'].entries()) {
      if (k > 0) await print(k + 1);
      const pdf = await printedPdf(page, format, testInfo);
      expect(pdf.pages, format).toBe(1);
      for (const part of [finding, table['report.heading'], table['guidance.request']]) {
        expect(squeezed(pdf.text), format).toContain(squeezed(part));
      }
      expect(pdf.text, format).toContain(process.env.QUENVORIA_VERSION);
      link ??= qrAddress(pdf.file);
      expect(qrAddress(pdf.file), format).toBe(link);
    }
    await expect(page.locator('.report-print')).toHaveCount(0);
    expect(link).toMatch(/#r=[A-Za-z0-9_-]+$/);
    expect(new URL(link).pathname).toBe(new URL(testAddress()).pathname);

    // Shared from the same result: the system's share sheet is handed the same link.
    await result.getByRole('button', { name: table['report.share'] }).click();
    await expect.poll(() => page.evaluate(() => window.shared)).toBe(link);

    // The link in a fresh browser, in the next language: the same result in its words, read-only.
    const { decodeResultLink, crc32 } = await linkPacking;
    const fragment = new URL(link).hash;
    const { record } = decodeResultLink(fragment);
    expect(record.followUp.seed).toBe(deutan.seed);
    expect(record.followUp.answers).toHaveLength(deutan.keys.length);
    expect(record.readings).toEqual(deutan.plateReadings);
    const context = await browser.newContext({ ...phone, locale: 'en-US' });
    try {
      const reader = await context.newPage();
      await reader.goto(ownPageUrl(other, fragment));
      await reader.waitForSelector('html[data-ready]');
      const otherTable = await tableOf(reader);
      const report = reader.locator('section.report');
      await expect(report).toBeVisible();
      await expect(reader.locator('section.test')).toBeHidden();
      await expect(report.locator('h1')).toHaveText(otherTable['report.heading']);
      await expect(report.locator('.report-shared')).toHaveText(otherTable['report.shared']);
      await expect(report.locator('.report-qr')).toBeVisible();
      // Its row of languages leads to the same result in each.
      for (const languageLink of await reader.locator('nav.languages a').all()) {
        expect(await languageLink.getAttribute('href')).toMatch(new RegExp(`\\.html${fragment}$`));
      }
      const shown = await report.locator('.report-sheet').textContent();
      expect(shown).toContain(record.version);
      await expectAxeClean(reader);
      // The screen prints as the report alone, on one page.
      const onScreen = await printedPdf(reader, 'A4', testInfo, 'shared');
      expect(onScreen.pages).toBe(1);
      expect(squeezed(onScreen.text)).toContain(squeezed(otherTable['report.heading']));
      expect(squeezed(onScreen.text)).not.toContain(squeezed(otherTable['report.print']));

      // What the follow-up's own screen in that language says for the same inputs.
      await reader.evaluate(
        ({ key, state }) => {
          sessionStorage.setItem(key.test, JSON.stringify({ readings: state.readings, choice: 0 }));
          sessionStorage.setItem(key.followUp, JSON.stringify(state));
        },
        { key: keys, state: { ...record.followUp, readings: record.readings } },
      );
      await reader.goto(ownPageUrl(other));
      await reader.waitForSelector('html[data-ready]');
      const ownResult = reader.locator('section.follow-up .result');
      await expect(ownResult).toBeVisible();
      const ownFinding = await ownResult.locator('[data-text="finding"]').textContent();
      if (other.tag !== language.tag) expect(ownFinding).not.toBe(finding);
      expect(shown).toContain(ownFinding);
      const ownMeasures = await ownResult.locator('.measures li > p').allTextContents();
      expect(ownMeasures).toHaveLength(deutan.measures.length);
      for (const measure of ownMeasures) expect(shown).toContain(measure);

      // Altered in one character, or of a later format: a notice, and no result; a tab that
      // keeps nothing of its own.
      await reader.evaluate(() => sessionStorage.clear());
      const bytes = [...Buffer.from(fragment.slice(3), 'base64url')];
      const body = [2, ...bytes.slice(1, -4)];
      const check = crc32(body);
      const later = Buffer.from([
        ...body,
        check >>> 24,
        (check >>> 16) & 255,
        (check >>> 8) & 255,
        check & 255,
      ]);
      const middle = Math.floor(fragment.length / 2);
      const altered =
        fragment.slice(0, middle) +
        (fragment[middle] === 'A' ? 'B' : 'A') +
        fragment.slice(middle + 1);
      for (const [badFragment, key] of [
        [altered, 'report.malformed'],
        [fragment.slice(0, -6), 'report.malformed'],
        [`#r=${later.toString('base64url')}`, 'report.unknownFormat'],
      ]) {
        await reader.goto('about:blank');
        await reader.goto(ownPageUrl(other, badFragment));
        await reader.waitForSelector('html[data-ready]');
        const notice = reader.locator('section.report [role="alert"]');
        await expect(notice).toHaveText(otherTable[key]);
        await expect(reader.locator('.report-sheet')).toHaveCount(0);
        await expect(reader.locator('section.test')).toBeHidden();
      }
      await expectAxeClean(reader);
      // Its way out is the test, at the page's own address.
      await reader.getByRole('button', { name: otherTable['report.takeTest'] }).click();
      await expect(reader.locator('section.test')).toBeVisible();
      expect(new URL(reader.url()).hash).toBe('');
      // A link pasted into the address of the open page opens its result as well.
      await reader.evaluate((hash) => {
        location.hash = hash;
      }, fragment);
      await expect(reader.locator('section.report .report-sheet')).toBeVisible();
      await expect(reader.locator('section.test')).toBeHidden();
      // Another over it takes its place and keeps its own address; the browser's Back goes
      // through them to the test.
      await reader.evaluate((hash) => {
        location.hash = hash;
      }, altered);
      await expect(reader.locator('section.report [role="alert"]')).toHaveText(
        otherTable['report.malformed'],
      );
      await expect(reader.locator('section.report')).toHaveCount(1);
      expect(new URL(reader.url()).hash).toBe(altered);
      await reader.evaluate(() => history.back());
      await expect(reader.locator('section.report .report-sheet')).toBeVisible();
      await reader.evaluate(() => history.back());
      await expect(reader.locator('section.report')).toHaveCount(0);
      await expect(reader.locator('section.test')).toBeVisible();
    } finally {
      await context.close();
    }
  });
});

test("the plates' result prints alone, offline too", async ({ page, context }, testInfo) => {
  test.skip(testInfo.project.name !== 'phone', "a phone's test");
  await prepareTab(page, { plateReadings: deutan.plateReadings, followUp: null });
  // None of the report's files comes before it is asked for.
  const requested = [];
  page.on('request', (request) => requested.push(new URL(request.url()).pathname));
  await page.goto(testAddress());
  await page.waitForSelector('html[data-ready]');
  const finding = page.locator('section.finding');
  await expect(finding).toBeVisible();
  expect(requested.filter((file) => /report|qr-encoder|result-record|followup/.test(file))).toEqual(
    [],
  );
  const table = await tableOf(page);
  await finding.getByRole('button', { name: table['report.print'] }).click();
  await expect.poll(() => page.evaluate(() => window.printed)).toBe(1);
  const sheet = page.locator('.report-print');
  await expect(sheet).toContainText(table['report.followUpNotTaken']);
  await expect(sheet).toContainText(await finding.locator('[data-text="finding"]').textContent());
  const pdf = await printedPdf(page, 'A4', testInfo);
  expect(pdf.pages).toBe(1);
  expect(squeezed(pdf.text)).toContain(squeezed(table['report.followUpNotTaken']));

  // The service worker keeps the report's script, style, encoder and module for offline use.
  await reloadOffline(page, context);
  await finding.getByRole('button', { name: table['report.print'] }).click();
  await expect.poll(() => page.evaluate(() => window.printed)).toBe(1);
  await expect(page.locator('.report-print .report-qr')).toBeAttached();
});

test("without a share sheet, the result's link is copied, or shown to be copied by hand", async ({
  page,
  context,
}, testInfo) => {
  test.skip(testInfo.project.name !== 'desktop', "a desktop's browser has no share sheet");
  await page.addInitScript(
    ({ key, readings }) => {
      if (sessionStorage.getItem(key) === null) {
        sessionStorage.setItem(key, JSON.stringify({ readings, choice: 0 }));
      }
    },
    { key: keys.test, readings: deutan.plateReadings },
  );
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  await page.goto(testAddress());
  await page.waitForSelector('html[data-ready]');
  const table = await tableOf(page);
  const actions = page.locator('section.finding .result-actions');
  const { decodeResultLink } = await linkPacking;
  const share = actions.getByRole('button', { name: table['report.share'] });
  await share.focus();
  await page.keyboard.press('Enter');
  await expect(actions.locator('[role="status"]')).toHaveText(table['report.linkCopied']);
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  const { record } = decodeResultLink(new URL(copied).hash);
  expect(record.readings).toEqual(deutan.plateReadings);
  expect(record.followUp).toBeNull();
  expect(record.version).toBe(process.env.QUENVORIA_VERSION);

  // No clipboard either: the link in a field, selected.
  await page.evaluate(() => {
    navigator.clipboard.writeText = () => Promise.reject(new DOMException('denied'));
  });
  await share.click();
  const field = actions.getByRole('textbox', { name: table['report.copyByHand'] });
  await expect(field).toHaveValue(copied);
  await expectAxeClean(page);

  // The report's screen as another part of the page opens it, with its record: used by the
  // keyboard alone, back to where it was opened.
  const opened = await page.evaluate(async (shownRecord) => {
    const scripts = new URL('.', document.querySelector('script[type="module"]').src).href;
    const { showReport } = await import(`${scripts}report.js`);
    return showReport(shownRecord, { readOnly: false });
  }, record);
  expect(opened).toBe(true);
  const report = page.locator('section.report');
  await expect(report.locator('h1')).toBeFocused();
  await expect(report.locator('.report-shared')).toHaveCount(0);
  await expect(page.locator('section.finding')).toBeHidden();
  await expectAxeClean(page);
  for (const name of ['report.print', 'report.share', 'report.back']) {
    await page.keyboard.press('Tab');
    await expect(report.getByRole('button', { name: table[name] })).toBeFocused();
  }
  await page.keyboard.press('Enter');
  await expect(report).toHaveCount(0);
  await expect(page.locator('section.finding')).toBeVisible();
});

test('a link opened over a follow-up in progress leaves its trials alone', async ({
  page,
}, testInfo) => {
  test.skip(testInfo.project.name !== 'phone', "a phone's test");
  await prepareTab(page, {
    plateReadings: deutan.plateReadings,
    followUp: { seed: deutan.seed, readings: deutan.plateReadings, answers: [] },
  });
  await page.goto(testAddress());
  await page.waitForSelector('html[data-ready]');
  const screen = page.locator('section.follow-up');
  await expect(screen.locator('progress')).toHaveJSProperty('value', 1);
  const { encodeResultLink } = await linkPacking;
  const fragment = encodeResultLink({
    schema: 1,
    version: process.env.QUENVORIA_VERSION,
    date: '2027-01-04T17:25:00.000Z',
    readings: deutan.plateReadings,
    followUp: null,
  });
  await page.evaluate((hash) => {
    location.hash = hash;
  }, fragment);
  const report = page.locator('section.report');
  await expect(report.locator('.report-sheet')).toBeVisible();
  await expect(screen).toBeHidden();
  // The arrow keys answer no trial behind the report.
  await page.keyboard.press(deutan.keys.find((key) => key !== ''));
  const table = await tableOf(page);
  await report.getByRole('button', { name: table['report.takeTest'] }).click();
  await expect(screen).toBeVisible();
  await expect(screen.locator('progress')).toHaveJSProperty('value', 1);
  const kept = await page.evaluate((key) => JSON.parse(sessionStorage.getItem(key)), keys.followUp);
  expect(kept.answers).toEqual([]);
});
