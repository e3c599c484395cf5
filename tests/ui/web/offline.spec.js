// Offline after the first visit: the service worker has kept the page, the program and all
// plates, so the whole test plays with the network off.
const { test, openTest, playToTheEnd, reloadOffline } = require('./support/fixtures');

test('plays to the end with the network off after the first visit', async ({
  page,
  context,
}, testInfo) => {
  await openTest(page);
  await reloadOffline(page, context);
  await playToTheEnd(page, testInfo);
});
