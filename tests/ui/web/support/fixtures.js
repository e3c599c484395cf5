// What every page test shares: the watch over console, CSP and requests, and the steps of
// taking the online test as a user does.
const base = require('@playwright/test');
const { cases } = require('./cases');

const siteAddress = () => process.env.QUENVORIA_BASE_URL;
const testAddress = () => new URL(cases.onlineTestPath, siteAddress()).href;

// Every test fails on a console error, an uncaught error, a Content-Security-Policy violation
// or a request that leaves the site.
const test = base.test.extend({
  watch: [
    async ({ page }, use) => {
      const problems = [];
      // A test that serves the site itself adds its own origin.
      const watch = { problems, allowed: [], origins: [new URL(siteAddress()).origin] };
      page.on('console', (message) => {
        if (message.type() === 'error') problems.push(`console: ${message.text()}`);
      });
      page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
      page.on('request', (request) => {
        const url = new URL(request.url());
        if (!watch.origins.includes(url.origin) && url.protocol !== 'data:') {
          problems.push(`request: ${url.href}`);
        }
      });
      await page.addInitScript(() => {
        document.addEventListener('securitypolicyviolation', (event) => {
          console.error(`CSP violation: ${event.violatedDirective} ${event.blockedURI}`);
        });
      });
      await use(watch);
      const unexpected = problems.filter((p) => !watch.allowed.some((pattern) => pattern.test(p)));
      base.expect(unexpected).toEqual([]);
    },
    { auto: true },
  ],
});

async function openTest(page) {
  await page.goto(testAddress());
  await page.waitForSelector('html[data-ready]');
  await base.expect(page.locator('[data-control="Image1"]')).toBeVisible();
}

const option = (page, k) => page.locator(`[data-control="RadioButton${k}"]`);
const button = (page, name) => page.locator(`[data-control="${name}"]`);

// Presses a control as the user of the project's device does: a tap on a phone, a click else.
async function press(locator, testInfo) {
  if (testInfo.project.use.hasTouch) await locator.tap();
  else await locator.click();
}

// Waits for the open message box, reads it and dismisses it with its button.
async function dismissMessage(page, testInfo) {
  const dialog = await page.waitForSelector('dialog.message[open]');
  const text = await (await dialog.$('.message-text')).textContent();
  const title = await (await dialog.$('.message-title')).textContent();
  const ok = await dialog.$('button');
  if (testInfo.project.use.hasTouch) await ok.tap();
  else await ok.click();
  await dialog.waitForElementState('hidden');
  return { title, text };
}

// Picks option k of the question on show and presses Next.
async function answer(page, k, testInfo) {
  await press(option(page, k).locator('xpath=..'), testInfo);
  await base.expect(option(page, k)).toBeChecked();
  await press(button(page, 'Button_NextQ'), testInfo);
}

module.exports = {
  test,
  expect: base.expect,
  siteAddress,
  testAddress,
  openTest,
  option,
  button,
  press,
  dismissMessage,
  answer,
};
