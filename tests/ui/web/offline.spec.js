// Offline after the first visit: the service worker has kept the page, the program and all
// plates, so the whole test plays with the network off.
const { test, expect, openTest, dismissMessage, answer } = require('./support/fixtures');
const { cases, rightOption, questionCount } = require('./support/cases');

test('plays to the end with the network off after the first visit', async ({
  page,
  context,
}, testInfo) => {
  await openTest(page);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
  });
  await context.setOffline(true);
  await page.reload();
  await page.waitForSelector('html[data-ready]');
  for (let i = 0; i < questionCount; ++i) await answer(page, rightOption(i), testInfo);
  const messages = [];
  for (let m = 0; m < 3; ++m) messages.push((await dismissMessage(page, testInfo)).text);
  expect(messages).toEqual([
    cases.finishedMessage,
    cases.playThroughs[0].summary,
    cases.playThroughs[0].verdict,
  ]);
});
