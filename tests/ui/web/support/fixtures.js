// What every page test shares: the watch over console, CSP and requests, and the steps of
// taking the online test as a user does.
const base = require('@playwright/test');
const { cases, rightOption, questionCount } = require('./cases');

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

// Opens the online test at its own address, or at `pageFile` beside it: a language's page.
async function openTest(page, pageFile = '') {
  await page.goto(new URL(pageFile, testAddress()).href);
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

// Answers every question from the one at `first` (0-based) on rightly, then reads and dismisses
// the closing messages, which must be those of a perfect score.
async function playToTheEnd(page, testInfo, first = 0) {
  for (let i = first; i < questionCount; ++i) await answer(page, rightOption(i), testInfo);
  const messages = [];
  for (let m = 0; m < 3; ++m) messages.push((await dismissMessage(page, testInfo)).text);
  base
    .expect(messages)
    .toEqual([cases.finishedMessage, cases.playThroughs[0].summary, cases.playThroughs[0].verdict]);
}

// Once the service worker controls the page, takes the network away and loads the page again:
// everything it needs then comes from the worker's cache.
async function reloadOffline(page, context) {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await context.setOffline(true);
  await page.reload();
  await page.waitForSelector('html[data-ready]');
}

// Has the browser look for a new service worker, as it does on its own from time to time, and
// waits until the new one is installed and waiting to take over.
async function expectWaitingWorker(page) {
  await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
  await base.expect
    .poll(() =>
      page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).waiting !== null),
    )
    .toBe(true);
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
  playToTheEnd,
  reloadOffline,
  expectWaitingWorker,
};
