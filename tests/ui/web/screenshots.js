// Takes the pictures of the online test that README.md shows: docs/screenshot-web-phone.png and
// docs/screenshot-web-desktop.png, in the page tests' phone and desktop (playwright.config.js),
// from the built site served as those tests serve it (support/server.js). Run by hand after
// building the web preset:   cd tests/ui/web && node screenshots.js
const path = require('node:path');
const { chromium } = require('@playwright/test');
const config = require('./playwright.config');
const startSiteServer = require('./support/server');

const sourceDir = path.resolve(__dirname, '../../..');
const webBuildDir = path.join(sourceDir, 'build/web');
// The site and the cases where the web preset builds them, unless given as the tests give them.
process.env.QUENVORIA_SOURCE_DIR ??= sourceDir;
process.env.QUENVORIA_SITE_DIR ??= path.join(webBuildDir, 'site');
process.env.QUENVORIA_CASES ??= path.join(webBuildDir, 'tests/ui/web/cases.json');
const { cases } = require('./support/cases');

async function photograph(browser, project, file) {
  const { viewport, deviceScaleFactor, isMobile, hasTouch } = project.use;
  const context = await browser.newContext({
    viewport,
    deviceScaleFactor,
    isMobile,
    hasTouch,
    locale: config.use.locale,
  });
  const page = await context.newPage();
  await page.goto(new URL(cases.onlineTestPath, process.env.QUENVORIA_BASE_URL).href);
  await page.waitForSelector('html[data-ready]');
  // The picture waits for the first plate to be decoded and the fonts to be in.
  const plate = page.locator('[data-control="Image1"]');
  await plate.waitFor({ state: 'visible' });
  await plate.evaluate((image) => image.decode());
  await page.evaluate(() => document.fonts.ready);
  await page.screenshot({ path: file });
  await context.close();
  console.log(`${project.name}: ${path.relative(sourceDir, file)}`);
}

async function main() {
  const stopServer = await startSiteServer();
  const browser = await chromium.launch(config.use.launchOptions);
  try {
    for (const project of config.projects) {
      const file = path.join(sourceDir, `docs/screenshot-web-${project.name}.png`);
      await photograph(browser, project, file);
    }
  } finally {
    await browser.close();
    await stopServer();
  }
}

main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
