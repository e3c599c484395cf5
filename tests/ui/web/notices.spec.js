// What keeps the page from doing its work is said on the page, in the program's words: a
// program that cannot start, and the start-up check that fails, which the program reports as it
// starts: a browser that lets the page keep nothing. Neither notice shows while all is well.
const { test, expect, testAddress, openTest, answer } = require('./support/fixtures');
const { cases, rightOption } = require('./support/cases');

const notice = (page, name) => page.locator(`[data-notice="${name}"]`);

// Requests must reach the test's routes, not a service worker's cache.
test.use({ serviceWorkers: 'block' });

test('no notice shows while the page works', async ({ page }) => {
  await openTest(page);
  await expect(notice(page, 'module-failed')).toBeHidden();
  await expect(notice(page, 'startup-error')).toBeHidden();
});

test('a program that cannot start is said on the page', async ({ page, watch }) => {
  // The browser reports the missing file, and the page the failed start it cannot go past.
  watch.allowed.push(/Failed to load resource: .*404/, /^page error: /, /^console: .*wasm/i);
  await page.route('**/*.wasm', (route) => route.fulfill({ status: 404, body: '' }));
  await page.goto(testAddress());
  await expect(notice(page, 'module-failed')).toBeVisible();
  await expect(notice(page, 'module-failed')).toHaveText(cases.moduleFailedText);
  await expect(notice(page, 'module-failed')).toHaveRole('alert');
  await expect(notice(page, 'startup-error')).toBeHidden();
  await expect(page.locator('[data-control="Button_NextQ"]')).toBeDisabled();
  await expect(page.locator('html[data-ready]')).toHaveCount(0);
});

test('a browser that keeps nothing is said on the page, and the test still runs', async ({
  page,
}, testInfo) => {
  await page.addInitScript(() => {
    Object.defineProperty(window, 'sessionStorage', {
      get() {
        throw new DOMException('The page may keep nothing.', 'SecurityError');
      },
    });
  });
  await openTest(page);
  await expect(notice(page, 'startup-error')).toBeVisible();
  await expect(notice(page, 'startup-error')).toHaveText(cases.storageUnavailableText);
  await expect(notice(page, 'startup-error')).toHaveRole('alert');
  await expect(notice(page, 'module-failed')).toBeHidden();
  // A notice, not a box: nothing stands in the way of the test.
  await expect(page.locator('dialog.message')).toHaveCount(0);
  await answer(page, rightOption(0), testInfo);
  await expect(page.locator('[data-panel="0"]')).toHaveText(cases.secondProgressText);
});
