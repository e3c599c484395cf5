// Screening a group on a phone, in every language: three people tested one after another under
// their labels (one of them beginning with "=", one taking the follow-up, one tested again),
// none shown another's result; the list printed, with letters to the families of those with a
// finding; the list exported as CSV whose rows are what the list showed, with the "=" label
// written so that no spreadsheet runs it; that file imported into another device's group
// merges without doubling, and a file that is no such list is refused and changes nothing.
const fs = require('node:fs');
const AxeBuilder = require('@axe-core/playwright').default;
const { test, expect, testAddress, press, dismissMessage, answer } = require('./support/fixtures');
const { cases, playedLanguages } = require('./support/cases');

const observer = (name) => cases.simulatedObservers.find((o) => o.name === name).options;
const textsOf = (page) =>
  page.evaluate(() => JSON.parse(document.getElementById('texts').textContent));
const fill = (text, values) => text.replace(/\{(\w+)\}/g, (place, name) => String(values[name]));
// The rows of a CSV text as the page's own reader reads them, its guards taken off the cells.
const readInPage = (page, text) =>
  page.evaluate(async (csv) => {
    const address = performance
      .getEntriesByType('resource')
      .map((entry) => entry.name)
      .find((name) => /\/csv\.js$/.test(name));
    const { readCsv, cellText } = await import(address);
    return readCsv(csv).map((row) => row.map(cellText));
  }, text);

// The people of the group, in the order they are tested.
const People = [
  { label: '=1+2', observer: 'normal' },
  { label: '王小明', observer: 'deutan', followUp: true },
  { label: 'Anne "7", B', observer: 'protan' },
];

async function expectAxeClean(page) {
  expect((await new AxeBuilder({ page }).analyze()).violations).toEqual([]);
}

// Records what is printed instead of opening the browser's print dialog.
async function recordPrinting(page) {
  await page.addInitScript(() => {
    window.printed = [];
    window.print = () => {
      const letters = [...document.querySelectorAll('.letters .letter')];
      window.printed.push({
        what: document.documentElement.dataset.printing,
        letters: letters.map((letter) => [...letter.children].map((p) => p.textContent)),
      });
    };
  });
}

async function openTestPage(page, language) {
  await page.goto(new URL(language.pageFile, testAddress()).href);
  await page.waitForSelector('html[data-ready]');
  await expect(page.locator('.keeping-entry')).toBeVisible();
}

async function startGroup(page, name, testInfo) {
  await press(page.locator('.keeping-entry .open-groups'), testInfo);
  await page.locator('#group-name').fill(name);
  await press(page.locator('form.new-group button'), testInfo);
  await expect(page.locator('#person-label')).toBeFocused();
}

// Takes the follow-up to its end as someone who cannot see any ring and picks the first patch,
// then goes back to the plates' result.
async function takeFollowUp(page, testInfo) {
  await press(page.locator('.follow-up-offer button'), testInfo);
  const screen = page.locator('section.follow-up');
  for (let trial = 0; trial < cases.followUp.mostTrials; ++trial) {
    await expect(screen.locator('.trial:visible, .result:visible')).toHaveCount(1);
    if (await screen.locator('.result').isVisible()) break;
    const ring = await screen.locator('.sides').isVisible();
    await press(screen.locator(ring ? '.cannot-see' : '.patch').first(), testInfo);
  }
  await expect(screen.locator('.result')).toBeVisible();
  await press(screen.locator('.result .back'), testInfo);
}

// Tests `person` from the label entry on and hands the device back with "next person".
// `again`: started from the list's "test again", without the label entry.
async function testPerson(page, person, group, texts, language, testInfo, again = false) {
  if (!again) {
    await page.locator('#person-label').fill(person.label);
    await press(page.locator('form.person button'), testInfo);
  }
  await expect(page.locator('.person-bar .person')).toHaveText(
    fill(texts['group.testing'], { group, label: person.label }),
  );
  await expect(page.locator('.keeping-entry')).toBeHidden();
  await expect(page.locator('[data-panel="0"]')).toHaveText(language.firstProgressText);
  for (const k of observer(person.observer)) await answer(page, k, testInfo);
  for (let m = 0; m < 3; ++m) await dismissMessage(page, testInfo);
  await expect(page.locator('section.finding [data-text="finding"]')).toHaveText(
    language.findings[person.observer].finding,
  );
  if (person.followUp) await takeFollowUp(page, testInfo);
  await press(page.locator('.person-bar .next-person'), testInfo);
  // Back at the label entry: nothing of this person's result, or anyone else's, is on show.
  await expect(page.locator('#person-label')).toBeFocused();
  await expect(page.locator('#person-label')).toHaveValue('');
  const shown = await page.locator('body').innerText();
  for (const other of People) expect(shown).not.toContain(other.label);
  await expect(page.locator('section.finding')).toBeHidden();
}

async function showList(page, testInfo) {
  await press(page.locator('.person-screen .show-list'), testInfo);
  await expect(page.locator('.group-list-screen h1')).toBeFocused();
}

// The rows of the group's list as shown: label, date (as kept), right answers, verdict, type,
// extent, follow-up taken.
function shownRows(page) {
  return page
    .locator('.group-list tbody tr')
    .evaluateAll((rows) =>
      rows.map((row) => [
        row.querySelector('th').textContent,
        row.querySelector('time').dateTime,
        ...[...row.querySelectorAll('td[data-column]')].slice(1).map((cell) => cell.textContent),
      ]),
    );
}

// Imports a file into the group whose list is on show; what the list's new screen says of it.
async function importFile(page, name, contents, testInfo) {
  await page.locator('.group-list-screen').evaluate((screen) => (screen.dataset.before = ''));
  const chooser = page.waitForEvent('filechooser');
  await press(page.locator('.group-list-screen .import'), testInfo);
  await (await chooser).setFiles({ name, mimeType: 'text/csv', buffer: contents });
  const notice = page.locator('.group-list-screen:not([data-before]) .notice');
  await expect(notice).toBeVisible();
  return notice.textContent();
}

const kept = (page) =>
  page.evaluate(() =>
    Object.fromEntries(Object.keys(localStorage).map((k) => [k, localStorage[k]])),
  );

for (const language of playedLanguages) {
  test(`${language.tag}: a group of three screened, printed, exported and merged into another device's`, async ({
    page,
    browser,
  }, testInfo) => {
    test.skip(testInfo.project.name !== 'phone', "a phone's test");
    // Six people take the test, one the follow-up too.
    test.setTimeout(300000);
    await recordPrinting(page);
    await openTestPage(page, language);
    const texts = await textsOf(page);
    const group = '三年级二班';
    await startGroup(page, group, testInfo);
    await expectAxeClean(page);
    for (const person of People) await testPerson(page, person, group, texts, language, testInfo);

    // The third person tested again: the list keeps both of his results.
    await showList(page, testInfo);
    const again = page.locator('.group-list .test-again').nth(2);
    await expect(again).toHaveAccessibleName(fill(texts['group.testAgainOf'], People[2]));
    await press(again, testInfo);
    const retested = { ...People[2], observer: 'normal' };
    await testPerson(page, retested, group, texts, language, testInfo, true);
    await showList(page, testInfo);
    const rows = await shownRows(page);
    expect(rows.map((row) => row[0])).toEqual([...People.map((p) => p.label), People[2].label]);
    expect(rows.map((row) => row[6])).toEqual(
      [false, true, false, false].map((taken) => texts[taken ? 'group.yes' : 'group.no']),
    );
    expect(rows[0].slice(2)).toEqual([
      '36/36',
      language.playThroughs[0].verdict,
      texts['history.noType'],
      texts['group.noExtent'],
      texts['group.no'],
    ]);
    const [protan, , , , , , strong] = language.namedTypesAndExtents;
    expect(rows[2].slice(4, 6)).toEqual([protan, strong]);
    await expectAxeClean(page);

    // Printed: the list, then a letter for each person with a finding, in the page's language.
    await press(page.locator('.print-list'), testInfo);
    await press(page.locator('.print-letters'), testInfo);
    const printed = await page.evaluate(() => window.printed);
    expect(printed.map((p) => p.what)).toEqual(['list', 'letters']);
    const letters = printed[1].letters;
    expect(letters.map((letter) => letter[0])).toEqual(
      [People[1], People[2]].map((p) => fill(texts['letter.heading'], p)),
    );
    for (const [k, person] of [People[1], People[2]].entries()) {
      expect(letters[k][3]).toBe(fill(texts['letter.advice'], person));
      expect(letters[k][4]).toBe(language.findings.protan.notice);
    }
    expect(letters[1][2]).toBe(language.findings.protan.finding);

    // Exported: UTF-8 with a byte-order mark, a row per result as the list showed it, and the
    // label that begins with "=" written as text.
    const download = page.waitForEvent('download');
    await press(page.locator('.group-list-screen .export'), testInfo);
    const file = await (await download).path();
    const bytes = fs.readFileSync(file);
    expect([...bytes.subarray(0, 3)]).toEqual([0xef, 0xbb, 0xbf]);
    const text = bytes.toString('utf8');
    expect(text).toContain(`\r\n'=1+2,`);
    expect(text).toContain(`\r\n"Anne ""7"", B",`);
    const [header, ...body] = await readInPage(page, text);
    expect(header).toEqual([
      ...['label', 'date', 'correct', 'verdict', 'type', 'extent', 'followUp'].map(
        (key) => texts[`group.column.${key}`],
      ),
      'id',
      'link',
    ]);
    expect(body.map((row) => row.slice(0, 7))).toEqual(rows);
    expect(new Set(body.map((row) => row[7])).size).toBe(4);

    // Imported on another device into a group of its own, twice: nothing doubled.
    const { viewport, deviceScaleFactor, isMobile, hasTouch, locale } = testInfo.project.use;
    const other = await browser.newContext({
      viewport,
      deviceScaleFactor,
      isMobile,
      hasTouch,
      locale,
    });
    try {
      const device = await other.newPage();
      await openTestPage(device, language);
      await startGroup(device, '三年级一班', testInfo);
      await testPerson(
        device,
        { label: 'B1', observer: 'normal' },
        '三年级一班',
        texts,
        language,
        testInfo,
      );
      await showList(device, testInfo);
      expect(await importFile(device, 'list.csv', bytes, testInfo)).toBe(
        fill(texts['group.imported'], { added: 4, known: 0 }),
      );
      expect(await importFile(device, 'list.csv', bytes, testInfo)).toBe(
        fill(texts['group.imported'], { added: 0, known: 4 }),
      );
      const merged = await shownRows(device);
      expect(merged).toHaveLength(5);
      // Oldest first: the device's own person, tested last, comes after the imported ones.
      expect(merged.slice(0, 4)).toEqual(rows);
      expect(merged[4][0]).toBe('B1');
      // An imported row opens its report, from the inputs its link carried.
      await press(device.locator('.group-list .open-record').nth(1), testInfo);
      await expect(device.locator('section.report h1')).toBeFocused();
      await expect(device.locator('section.report')).toContainText(rows[1][3]);
      await press(device.locator('section.report .back'), testInfo);
      await expect(device.locator('.group-list-screen')).toBeVisible();

      // Files that are no group list: refused, and nothing on the device changed.
      const before = await kept(device);
      for (const [name, contents] of [
        ['letter.txt', Buffer.from('Dear family,\nall is well.\n')],
        ['other.csv', Buffer.from('\uFEFFa,b,c\r\n1,2,3\r\n')],
        ['cut.csv', bytes.subarray(0, bytes.length - 40)],
      ]) {
        expect(await importFile(device, name, contents, testInfo)).toBe(
          texts['group.importRefused'],
        );
      }
      expect(await kept(device)).toEqual(before);
      expect(await shownRows(device)).toEqual(merged);

      // The group deleted, with its results; the device's own history is not touched.
      await press(device.locator('.delete-group'), testInfo);
      await press(device.locator('dialog[open] button.confirm'), testInfo);
      await expect(device.locator('.groups-screen')).toBeVisible();
      await expect(device.locator('.groups-screen .open-group')).toHaveCount(0);
      expect(Object.keys(await kept(device)).filter((k) => /\.(history|group)\./.test(k))).toEqual(
        [],
      );
      // Back to the test: the ways into the history and a group are offered again.
      await press(device.locator('.groups-screen .back'), testInfo);
      await expect(device.locator('.keeping-entry button').first()).toBeFocused();
      await expect(device.locator('.person-bar')).toBeHidden();
    } finally {
      await other.close();
    }
  });
}

test('the history and a group are worked with the keyboard alone', async ({ page }, testInfo) => {
  test.skip(testInfo.project.name !== 'desktop', "a keyboard is the desktop's");
  await openTestPage(page, playedLanguages[0]);
  const texts = await textsOf(page);
  await page.locator('.keeping-entry .open-groups').focus();
  await page.keyboard.press('Enter');
  await expect(page.locator('.groups-screen h1')).toBeFocused();
  await page.keyboard.press('Tab');
  await expect(page.locator('#group-name')).toBeFocused();
  await page.keyboard.type('一班');
  await page.keyboard.press('Enter');
  await expect(page.locator('#person-label')).toBeFocused();
  await page.keyboard.type('7');
  await page.keyboard.press('Enter');
  await expect(page.locator('.person-bar .person')).toHaveText(
    fill(texts['group.testing'], { group: '一班', label: '7' }),
  );
  // The test itself is the page's; its keyboard is tested in access.spec.js.
  for (const k of observer('normal')) await answer(page, k, testInfo);
  for (let m = 0; m < 3; ++m) await dismissMessage(page, testInfo);
  await page.locator('.person-bar .next-person').focus();
  await page.keyboard.press('Enter');
  await expect(page.locator('#person-label')).toBeFocused();
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  await expect(page.locator('.person-screen .show-list')).toBeFocused();
  await page.keyboard.press('Enter');
  await expect(page.locator('.group-list tbody tr')).toHaveCount(1);
  // The table scrolls on its own where it is wider than the screen: it takes the focus first.
  await page.keyboard.press('Tab');
  await expect(page.locator('.table-scroll')).toBeFocused();
  await page.keyboard.press('Tab');
  await expect(page.locator('.group-list .open-record')).toBeFocused();
  await page.keyboard.press('Tab');
  await page.keyboard.press('Enter');
  await expect(page.locator('.person-bar .person')).toHaveText(
    fill(texts['group.testing'], { group: '一班', label: '7' }),
  );
});
