// The results kept on the device: a finished test is listed with its date, verdict, type and
// extent in every language on a phone, and stays through a reload, an offline spell and a new
// version of the site; records of another schema or damaged ones are skipped with a notice and
// the rest kept; where the browser refuses storage the test still runs and says the history is
// off. axe-core checks each screen.
const fs = require('node:fs');
const path = require('node:path');
const AxeBuilder = require('@axe-core/playwright').default;
const {
  test,
  expect,
  testAddress,
  button,
  press,
  dismissMessage,
  answer,
  reloadOffline,
  expectWaitingWorker,
} = require('./support/fixtures');
const { serveSite } = require('./support/server');
const { layOutSite } = require('./support/lay-site');
const { cases, playedLanguages } = require('./support/cases');

const app = cases.followUp.applicationId;
const recordKey = (id) => `${app}.history.${id}`;
const observer = (name) => cases.simulatedObservers.find((o) => o.name === name).options;
// The next version, laid out beside the build's own site and served from a folder of its own.
const work = path.join(path.dirname(process.env.QUENVORIA_SITE_DIR), 'history-check');
const served = path.join(work, 'served');
const versionB = `${process.env.QUENVORIA_VERSION}.1`;

function deploy(site) {
  fs.rmSync(served, { recursive: true, force: true });
  fs.cpSync(site, served, { recursive: true });
}

// The page's own text table, as its script reads it.
const textsOf = (page) =>
  page.evaluate(() => JSON.parse(document.getElementById('texts').textContent));
const fill = (text, values) => text.replace(/\{(\w+)\}/g, (place, name) => String(values[name]));

// Plays the plates through as `options` (a place per plate) and dismisses the closing messages.
async function playAs(page, options, testInfo) {
  for (const k of options) await answer(page, k, testInfo);
  for (let m = 0; m < 3; ++m) await dismissMessage(page, testInfo);
  await expect(page.locator('section.finding')).toBeVisible();
}

async function openPage(page, address) {
  await page.goto(address);
  await page.waitForSelector('html[data-ready]');
  await expect(page.locator('.keeping-entry')).toBeVisible();
}

const historyScreen = (page) => page.locator('section.history-screen');

async function openHistory(page, testInfo) {
  await press(page.locator('.keeping-entry .open-history'), testInfo);
  await expect(historyScreen(page).locator('h1')).toBeFocused();
}

// What the history lists: per record its date, verdict and type with extent.
function listed(page) {
  return historyScreen(page)
    .locator('.records .open-record')
    .evaluateAll((buttons) =>
      buttons.map((b) => [
        b.querySelector('time').dateTime,
        b.querySelector('.verdict').textContent,
        b.querySelector('.type').textContent,
      ]),
    );
}

async function expectAxeClean(page) {
  expect((await new AxeBuilder({ page }).analyze()).violations).toEqual([]);
}

test.describe('the history on this device', () => {
  test.skip(({ isMobile }) => !isMobile, "a phone's test");
  let server;
  let origin;
  test.beforeAll(() => {
    fs.rmSync(work, { recursive: true, force: true });
    layOutSite({ SiteDir: path.join(work, 'site-b'), Version: versionB });
  });
  test.beforeEach(async ({ watch }) => {
    deploy(process.env.QUENVORIA_SITE_DIR);
    server = await serveSite(served);
    origin = `http://127.0.0.1:${server.port}`;
    watch.origins.push(origin);
  });
  test.afterEach(async () => {
    if (server) await server.stop();
  });

  for (const language of playedLanguages) {
    test(`${language.tag}: kept through a reload, offline and a new version; unreadable records skipped`, async ({
      page,
      context,
    }, testInfo) => {
      const address = `${origin}/${cases.onlineTestPath}${language.pageFile}`;
      await openPage(page, address);
      const texts = await textsOf(page);
      await expect(page.locator('.keeping-entry .history-state')).toHaveText(
        texts['history.staysHere'],
      );
      await playAs(page, observer('deutan'), testInfo);
      await openHistory(page, testInfo);
      await expect(historyScreen(page).locator('.stays-here')).toHaveText(
        texts['history.staysHere'],
      );
      const [deutanType, strong] = [
        language.namedTypesAndExtents[1],
        language.namedTypesAndExtents[6],
      ];
      const first = await listed(page);
      expect(first).toHaveLength(1);
      expect(first[0][2]).toBe(
        fill(texts['history.typeAndExtent'], { type: deutanType, extent: strong }),
      );
      expect(Math.abs(Date.parse(first[0][0]) - Date.now())).toBeLessThan(120000);
      await expectAxeClean(page);

      // A second test, by normal vision: the newest first.
      await press(historyScreen(page).locator('.back'), testInfo);
      await press(button(page, 'Button_RQ'), testInfo);
      await playAs(page, observer('normal'), testInfo);
      await openHistory(page, testInfo);
      const both = await listed(page);
      expect(both.slice(1)).toEqual(first);
      expect(both[0][1]).toBe(language.playThroughs[0].verdict);
      expect(both[0][2]).toBe(texts['history.noType']);
      // Each opens its report, which the program works out from the same record.
      await press(historyScreen(page).locator('.open-record').nth(1), testInfo);
      const report = page.locator('section.report');
      await expect(report.locator('h1')).toBeFocused();
      await expect(report).toContainText(first[0][1]);
      await expect(historyScreen(page)).toBeHidden();
      await press(report.locator('.back'), testInfo);
      await expect(historyScreen(page).locator('.open-record').nth(1)).toBeFocused();

      // Records an older schema or damage left, and one a later version of the program wrote.
      const kept = await page.evaluate((prefix) => {
        const key = Object.keys(localStorage).find((k) => k.startsWith(prefix));
        const record = JSON.parse(localStorage.getItem(key));
        localStorage.setItem(
          `${prefix}00000001`,
          JSON.stringify({ id: '00000001', answers: '全对' }),
        );
        localStorage.setItem(`${prefix}00000002`, '{"schema":1,"id":"00000002","readi');
        localStorage.setItem(
          `${prefix}00000003`,
          JSON.stringify({ ...record, id: '00000003', readings: record.readings.slice(1) }),
        );
        return Object.keys(localStorage).length;
      }, recordKey(''));
      await page.reload();
      await page.waitForSelector('html[data-ready]');
      await openHistory(page, testInfo);
      await expect(historyScreen(page).locator('.notice')).toHaveText(
        fill(texts['history.skipped'], { n: 3 }),
      );
      expect(await listed(page)).toEqual(both);
      await expectAxeClean(page);

      // Offline: the history's screen and what it works with come from the worker's cache.
      await reloadOffline(page, context);
      await openHistory(page, testInfo);
      expect(await listed(page)).toEqual(both);
      await context.setOffline(false);

      // A new version deployed: once it has taken over, the same list.
      deploy(path.join(work, 'site-b'));
      await expectWaitingWorker(page);
      await page.reload();
      await expect(page.locator('meta[name="description"]')).toHaveAttribute(
        'content',
        new RegExp(`${versionB.replaceAll('.', '\\.')}$`),
      );
      await page.waitForSelector('html[data-ready]');
      await openHistory(page, testInfo);
      expect(await listed(page)).toEqual(both);

      // One deleted, then all: the records the program cannot read stay untouched.
      await press(historyScreen(page).locator('.records .delete').first(), testInfo);
      expect(await listed(page)).toEqual(first);
      await press(historyScreen(page).locator('.delete-all'), testInfo);
      const confirm = page.locator('dialog[open]');
      await expect(confirm).toContainText(texts['history.confirmDeleteAll']);
      await press(confirm.locator('button.confirm'), testInfo);
      await expect(historyScreen(page).locator('.empty')).toHaveText(texts['history.empty']);
      expect(await page.evaluate(() => Object.keys(localStorage).length)).toBe(kept - 2);
    });
  }
});

for (const language of playedLanguages) {
  test(`${language.tag}: where storage is refused the test runs and says the history is off`, async ({
    page,
  }, testInfo) => {
    test.skip(testInfo.project.name !== 'phone', "a phone's test");
    // A private window's way of refusing: localStorage throws as soon as it is touched.
    await page.addInitScript(() => {
      Object.defineProperty(window, 'localStorage', {
        get() {
          throw new DOMException('The page may keep nothing', 'SecurityError');
        },
      });
    });
    await openPage(page, new URL(language.pageFile, testAddress()).href);
    const texts = await textsOf(page);
    await expect(page.locator('.keeping-entry .history-state')).toHaveText(texts['history.off']);
    await playAs(page, observer('normal'), testInfo);
    await expect(page.locator('section.finding [data-text="finding"]')).toHaveText(
      language.findings.normal.finding,
    );
    await openHistory(page, testInfo);
    await expect(historyScreen(page).locator('.notice')).toHaveText(texts['history.off']);
    await expectAxeClean(page);
  });
}

test('nothing of the history loads before the test runs', async ({ page }, testInfo) => {
  test.skip(testInfo.project.name !== 'phone', "a phone's test");
  // When the page says it is ready: the first plate is on show and answers can be given.
  await page.addInitScript(() => {
    new MutationObserver((changes, watcher) => {
      if (document.documentElement.dataset.ready === undefined) return;
      window.readyAt = performance.now();
      watcher.disconnect();
    }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-ready'] });
  });
  await openPage(page, testAddress());
  const loaded = await page.evaluate(() =>
    performance
      .getEntriesByType('resource')
      .filter((entry) =>
        /\/(history|history-store|group-list|csv)\.[\w.]*(js|css)$/.test(entry.name),
      )
      .map((entry) => ({ file: entry.name, early: entry.startTime < window.readyAt })),
  );
  expect(loaded.map((entry) => entry.file.replace(/^.*\//, '')).sort()).toEqual(
    expect.arrayContaining(['csv.js', 'group-list.js', 'history-store.js', 'history.js']),
  );
  expect(loaded.filter((entry) => entry.early)).toEqual([]);
});
