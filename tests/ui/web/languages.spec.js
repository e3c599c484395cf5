// The online test and the home page in every language: each at its own address, the default
// address choosing by the browser's languages on a first visit and by the user's choice after
// it, a switch in the middle of the test that keeps its place, and every language offline.
const {
  test,
  expect,
  siteAddress,
  testAddress,
  openTest,
  option,
  button,
  answer,
  dismissMessage,
} = require('./support/fixtures');
const { cases, rightOption, playedLanguages } = require('./support/cases');

const tagOf = (page) => page.locator('html').getAttribute('lang');
const defaultTag = cases.languages[0].tag;

// The browser's preferred languages, in order, before any script of the page runs.
async function preferLanguages(page, languages) {
  await page.addInitScript((preferred) => {
    Object.defineProperty(navigator, 'languages', { get: () => preferred });
  }, languages);
}

// The browser's languages and the language the default address shows on a first visit.
const FirstVisits = [
  [['zh-TW'], 'zh-Hant'],
  [['zh-HK', 'en'], 'zh-Hant'],
  [['zh-Hant-SG'], 'zh-Hant'],
  [['zh-CN'], 'zh-Hans'],
  [['zh'], 'zh-Hans'],
  [['en-GB'], 'en'],
  [['fr-FR', 'de'], 'en'],
  [['fr-FR', 'zh-MO'], 'zh-Hant'],
];

for (const [address, name] of [
  [() => testAddress(), 'online test'],
  [() => siteAddress(), 'home page'],
]) {
  for (const [preferred, expected] of FirstVisits) {
    test(`the ${name}'s default address shows ${expected} to a browser preferring ${preferred.join(', ')}`, async ({
      page,
    }) => {
      await preferLanguages(page, preferred);
      await page.goto(`${address()}?v=kept#kept`);
      await expect(page.locator('html')).toHaveAttribute('lang', expected);
      // The page's own address keeps what the default one was asked with.
      if (expected !== defaultTag) {
        expect(page.url()).toBe(new URL(`${expected}.html?v=kept#kept`, address()).href);
      }
    });
  }
}

test("a language's own address shows it to any browser, and a choice is remembered", async ({
  page,
}) => {
  await preferLanguages(page, ['en-US']);
  await page.goto(new URL(`${defaultTag}.html`, testAddress()).href);
  expect(await tagOf(page)).toBe(defaultTag);
  // The row offers every language, each named in its own and marked with it.
  const links = page.locator('nav.languages a');
  expect(
    await links.evaluateAll((all) => all.map((link) => [link.lang, link.hreflang, link.href])),
  ).toEqual(
    cases.languages.map((language) => [
      language.tag,
      language.tag,
      new URL(language.page, testAddress()).href,
    ]),
  );
  await expect(page.locator(`nav.languages a[aria-current="page"]`)).toHaveAttribute(
    'hreflang',
    defaultTag,
  );
  const alternates = page.locator('link[rel="alternate"]');
  expect(await alternates.evaluateAll((all) => all.map((link) => link.hreflang))).toEqual([
    ...cases.languages.map((language) => language.tag),
    'x-default',
  ]);

  // Chosen with the row, remembered by the default address of the test and of the home page.
  await page.locator(`nav.languages a[hreflang="${defaultTag}"]`).click();
  await page.goto(testAddress());
  expect(await tagOf(page)).toBe(defaultTag);
  await page.goto(siteAddress());
  expect(await tagOf(page)).toBe(defaultTag);
  await page.locator('nav.languages a[hreflang="en"]').click();
  await expect(page.locator('html')).toHaveAttribute('lang', 'en');
  await page.goto(testAddress());
  await expect(page.locator('html')).toHaveAttribute('lang', 'en');
});

test('a switch of language in the middle of the test keeps the answers and the place', async ({
  page,
}, testInfo) => {
  await openTest(page);
  // One wrong answer, then two right ones, then a choice on question 4.
  await answer(page, (rightOption(0) % 3) + 1, testInfo);
  for (let i = 1; i < 3; ++i) await answer(page, rightOption(i), testInfo);
  await option(page, rightOption(3)).locator('xpath=..').click();
  for (const language of [...playedLanguages.slice(1), playedLanguages[0]]) {
    await page.locator(`nav.languages a[hreflang="${language.tag}"]`).click();
    await page.waitForSelector(`html[lang="${language.tag}"][data-ready]`);
    expect(await page.locator('[data-caption^="RadioButton"]').allTextContents()).toEqual(
      language.options[3],
    );
    await expect(option(page, rightOption(3))).toBeChecked();
    await expect(button(page, 'Button_NextQ')).toBeEnabled();
    await expect(page.locator('[data-panel="0"]')).toHaveText(
      language.secondProgressText.replace('2', '4'),
    );
  }
});

test('each language has its own manifest, and every language works offline', async ({
  page,
  context,
  request,
}) => {
  for (const language of cases.languages) {
    await page.goto(new URL(language.page, testAddress()).href);
    const manifestAddress = await page.locator('link[rel="manifest"]').getAttribute('href');
    const manifest = await (await request.get(new URL(manifestAddress, testAddress()).href)).json();
    expect(manifest.lang).toBe(language.tag);
    expect(new URL(manifest.start_url, testAddress()).href).toBe(
      new URL(language.page, testAddress()).href,
    );
    expect(manifest.name).toBe(cases.pages[0].caption);
  }
  await page.waitForSelector('html[data-ready]');
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await context.setOffline(true);
  for (const language of cases.languages) {
    await page.goto(new URL(language.page, testAddress()).href);
    await page.waitForSelector(`html[lang="${language.tag}"][data-ready]`);
    await expect(page.locator('[data-panel="0"]')).toHaveText(language.firstProgressText);
  }
});

// The follow-up speaks the page's language: its heading, its buttons and its progress.
for (const language of playedLanguages) {
  test(`${language.tag}: the follow-up speaks the page's language`, async ({ page }, testInfo) => {
    test.skip(testInfo.project.name === 'desktop', 'the phone takes it');
    await openTest(page, language.pageFile);
    const deutan = cases.simulatedObservers.find((simulated) => simulated.name === 'deutan');
    for (let i = 0; i < deutan.options.length; ++i) await answer(page, deutan.options[i], testInfo);
    for (let m = 0; m < 3; ++m) await dismissMessage(page, testInfo);
    await page.locator('.follow-up-offer button').click();
    await expect(page.locator('#follow-up-heading')).toHaveText(language.followUp.heading);
    await expect(page.locator('.cannot-see')).toHaveText(language.followUp.cannotSee);
    await expect(page.locator('#follow-up-progress')).toHaveText(language.followUp.firstProgress);
  });
}
