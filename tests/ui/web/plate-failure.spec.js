// A plate that does not arrive: a clear message and a retry button; the answers so far stay
// and no answer can be given without the plate.
const { test, expect, openTest, option, dismissMessage, answer } = require('./support/fixtures');
const { cases, rightOption, questionCount } = require('./support/cases');

// Requests must reach the test's route, not a service worker's cache.
test.use({ serviceWorkers: 'block' });

test('a failed plate shows a retry that brings it, and the test goes on', async ({
  page,
  watch,
}, testInfo) => {
  // The browser reports the refused request itself.
  watch.allowed.push(/Failed to load resource: net::ERR_CONNECTION_RESET/);
  await openTest(page);
  await page.route('**/plates/JpgImage_3.jpg', (route) => route.abort('connectionreset'));
  await answer(page, rightOption(0), testInfo);
  await answer(page, rightOption(1), testInfo);
  const failure = page.locator('.plate-failed');
  await expect(failure).toBeVisible();
  await expect(failure.getByRole('button')).toBeVisible();
  await expect(page.locator('[data-control="Image1"]')).toBeHidden();
  await expect(option(page, 1)).toBeDisabled();
  await expect(page.locator('[data-panel="0"]')).toHaveText('当前为第3题');

  await page.unroute('**/plates/JpgImage_3.jpg');
  await failure.getByRole('button').click();
  await expect(failure).toBeHidden();
  await expect(page.locator('[data-control="Image1"]')).toHaveAttribute(
    'data-plate',
    /JpgImage_3\.jpg$/,
  );
  await expect(option(page, 1)).toBeEnabled();
  for (let i = 2; i < questionCount; ++i) await answer(page, rightOption(i), testInfo);
  const messages = [];
  for (let m = 0; m < 3; ++m) messages.push((await dismissMessage(page, testInfo)).text);
  expect(messages.slice(1)).toEqual([cases.playThroughs[0].summary, cases.playThroughs[0].verdict]);
});
