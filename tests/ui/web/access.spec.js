// Keyboard alone, a screen reader's view (axe-core), phone widths from 320 px and 200 % zoom,
// touch targets, and the QR code only where the screen is wide.
const AxeBuilder = require('@axe-core/playwright').default;
const { test, expect, openTest, option, button, answer } = require('./support/fixtures');
const { cases, rightOption, questionCount, playedLanguages } = require('./support/cases');

test('plays to the verdict with the keyboard alone', async ({ page }, testInfo) => {
  test.skip(testInfo.project.name !== 'desktop', "a keyboard is the desktop's");
  await openTest(page);
  // From the top of the page, Tab goes through the languages, each named in its own, then
  // reaches the screen guidance's details, then the options.
  for (const language of cases.languages) {
    await page.keyboard.press('Tab');
    await expect(page.locator(`nav.languages a[hreflang="${language.tag}"]`)).toBeFocused();
  }
  await page.keyboard.press('Tab');
  await expect(page.locator('.guidance summary')).toBeFocused();
  await page.keyboard.press('Tab');
  await expect(option(page, 1)).toBeFocused();
  for (let i = 0; i < questionCount; ++i) {
    const k = rightOption(i);
    if (!(await option(page, 1).evaluate((e) => e === document.activeElement))) {
      await expect(page.locator('input[type=radio]:focus')).toHaveCount(1);
    }
    // Arrow keys move the selection through the group, as in the window.
    for (let step = 1; step < k; ++step) await page.keyboard.press('ArrowRight');
    if (k === 1) await page.keyboard.press('Space');
    await expect(option(page, k)).toBeChecked();
    await page.keyboard.press('Tab');
    await expect(button(page, 'Button_NextQ')).toBeFocused();
    await page.keyboard.press('Enter');
    if (i < questionCount - 1) await expect(option(page, 1)).toBeFocused();
  }
  const messages = [];
  for (let m = 0; m < 3; ++m) {
    const dialog = page.locator('dialog.message[open]').first();
    await expect(dialog).toBeVisible();
    messages.push(await dialog.locator('.message-text').textContent());
    await page.keyboard.press(m === 1 ? 'Escape' : 'Enter');
    await expect(page.locator('dialog.message[open]')).toHaveCount(m < 2 ? 1 : 0);
  }
  expect(messages).toEqual([
    cases.finishedMessage,
    cases.playThroughs[0].summary,
    cases.playThroughs[0].verdict,
  ]);
  await expect(button(page, 'Button_result')).toBeFocused();
});

for (const language of playedLanguages) {
  test(`${language.tag}: axe-core finds nothing, on opening and with a message open`, async ({
    page,
  }, testInfo) => {
    await openTest(page, language.pageFile);
    expect((await new AxeBuilder({ page }).analyze()).violations).toEqual([]);
    for (let i = 0; i < questionCount; ++i) await answer(page, rightOption(i), testInfo);
    await expect(page.locator('dialog.message[open]')).toBeVisible();
    expect((await new AxeBuilder({ page }).analyze()).violations).toEqual([]);
  });
}

for (const width of [320, 360, 640]) {
  test(`no horizontal scrolling and 44 px targets at ${width} px (640: 1280 at 200 %)`, async ({
    page,
  }, testInfo) => {
    test.skip(testInfo.project.name !== 'phone', 'widths are set here');
    await page.setViewportSize({ width, height: 640 });
    await openTest(page);
    // The widest plate, 223 px, too.
    for (let i = 0; i < 29; ++i) await answer(page, rightOption(i), testInfo);
    await expect(page.locator('[data-control="Image1"]')).toHaveAttribute(
      'data-plate',
      /JpgImage_30\.jpg$/,
    );
    const overflow = await page.evaluate(
      () => document.documentElement.scrollWidth - document.documentElement.clientWidth,
    );
    expect(overflow).toBeLessThanOrEqual(0);
    for (const target of await page.locator('.options label, button:visible').all()) {
      const box = await target.boundingBox();
      expect(box.width).toBeGreaterThanOrEqual(44);
      expect(box.height).toBeGreaterThanOrEqual(44);
    }
  });
}

test('the QR code shows only on a wide screen', async ({ page }, testInfo) => {
  await openTest(page);
  const qr = page.locator('[data-control="Image3"]');
  if (testInfo.project.name === 'desktop') await expect(qr).toBeVisible();
  else await expect(qr).toBeHidden();
});
