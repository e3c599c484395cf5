// Nothing lost: a reload in the middle puts the test back where it was; a stored state that
// does not fit is discarded with a note, never trusted.
const {
  test,
  expect,
  openTest,
  option,
  button,
  dismissMessage,
  answer,
} = require('./support/fixtures');
const { cases, optionsOf, rightOption, questionCount } = require('./support/cases');

test('a reload in the middle resumes question, count and choice', async ({ page }, testInfo) => {
  await openTest(page);
  for (let i = 0; i < 5; ++i)
    await answer(page, i === 0 ? (rightOption(0) % 3) + 1 : rightOption(i), testInfo);
  await option(page, rightOption(5)).locator('xpath=..').click();
  await page.reload();
  await page.waitForSelector('html[data-ready]');
  await expect(page.locator('[data-panel="0"]')).toHaveText('当前为第6题');
  expect(await page.locator('[data-caption^="RadioButton"]').allTextContents()).toEqual(
    optionsOf(5),
  );
  await expect(option(page, rightOption(5))).toBeChecked();
  await expect(button(page, 'Button_NextQ')).toBeEnabled();
  await expect(page.locator('[data-control="Image1"]')).toHaveAttribute(
    'data-plate',
    /JpgImage_6\.jpg$/,
  );
  await button(page, 'Button_NextQ').click();
  for (let i = 6; i < questionCount; ++i) await answer(page, rightOption(i), testInfo);
  const messages = [];
  for (let m = 0; m < 3; ++m) messages.push((await dismissMessage(page, testInfo)).text);
  // One wrong answer before the reload, all the rest right.
  expect(messages).toEqual([
    cases.finishedMessage,
    cases.playThroughs.find((p) => p.wrongAnswers === 2).summary.replace('34', '35'),
    messages[2],
  ]);
});

// A test the program's earlier versions stored, its readings as the chosen options' captions,
// goes on where it stood; the page then keeps the readings as places.
test('a test stored as captions resumes where it stood', async ({ page }) => {
  await openTest(page);
  await page.evaluate(
    (value) => {
      for (let i = 0; i < sessionStorage.length; ++i)
        sessionStorage.setItem(sessionStorage.key(i), value);
    },
    JSON.stringify({ readings: [optionsOf(0)[0], optionsOf(1)[1]], choice: 3 }),
  );
  await page.reload();
  await page.waitForSelector('html[data-ready]');
  await expect(page.locator('[data-panel="0"]')).toHaveText('当前为第3题');
  await expect(option(page, 3)).toBeChecked();
  await button(page, 'Button_NextQ').click();
  const stored = await page.evaluate(() =>
    Object.keys(sessionStorage).map((key) => JSON.parse(sessionStorage.getItem(key))),
  );
  expect(stored).toContainEqual({ readings: [1, 2, 3], choice: 0 });
});

// A caption question 2 does not offer, readings that are neither places nor captions, no such
// place, no such option, not JSON, and a choice kept in another shape.
for (const stored of [
  '{"readings":["17","999"],"choice":0}',
  '{"readings":[true],"choice":0}',
  '{"readings":[3,4],"choice":0}',
  '{"readings":[17,888],"choice":0}',
  '{"readings":["17"],"choice":4}',
  'not json',
  '{"readings":["17"],"choice":"1"}',
]) {
  test(`a stored state that does not fit is discarded: ${stored}`, async ({ page }) => {
    await openTest(page);
    await page.evaluate((value) => {
      for (let i = 0; i < sessionStorage.length; ++i)
        sessionStorage.setItem(sessionStorage.key(i), value);
    }, stored);
    const note = page.waitForEvent('console', (message) => message.type() === 'info');
    await page.reload();
    expect((await note).text()).toContain('discarded');
    await page.waitForSelector('html[data-ready]');
    await expect(page.locator('[data-panel="0"]')).toHaveText(cases.firstProgressText);
    expect(await page.locator('[data-caption^="RadioButton"]').allTextContents()).toEqual(
      cases.firstOptions,
    );
  });
}
