// The online test page's tests: Debian's chromium, a phone and a desktop, against the built
// site served by nginx with the project's configuration (support/server.js).
const { defineConfig } = require('@playwright/test');

module.exports = defineConfig({
  testDir: '.',
  testMatch: '*.spec.js',
  // Each CTest test runs one file with a folder of its own for what Playwright leaves.
  outputDir: process.env.QUENVORIA_PAGE_TEST_OUTPUT ?? 'test-results',
  globalSetup: require.resolve('./support/server.js'),
  workers: 1,
  retries: 0,
  timeout: 120000,
  reporter: [['list']],
  use: {
    baseURL: process.env.QUENVORIA_BASE_URL,
    // A Chinese browser, to which the default address shows the default language; the tests of
    // the other languages open their own addresses or set the browser's languages themselves.
    locale: 'zh-CN',
    launchOptions: {
      executablePath: '/usr/bin/chromium',
      args: [
        '--no-sandbox',
        '--disable-gpu',
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
        '--no-first-run',
        // Plates are compared pixel for pixel: no colour conversion on the way to the screen.
        '--force-color-profile=srgb',
      ],
    },
  },
  projects: [
    {
      name: 'phone',
      use: {
        viewport: { width: 360, height: 640 },
        deviceScaleFactor: 1,
        isMobile: true,
        hasTouch: true,
      },
    },
    { name: 'desktop', use: { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 } },
  ],
});
