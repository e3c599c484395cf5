// The site around the test: the home page answering the update link, the 404 page, the
// manifest and its icons, the served plates byte for byte and as pixels, and the online test
// at the address the program opens.
const fs = require('node:fs');
const path = require('node:path');
const { test, expect, siteAddress, testAddress, openTest, answer } = require('./support/fixtures');
const { onlineTestButtonAddress } = require('./support/link-probe');
const { cases, rightOption } = require('./support/cases');

const sourceDir = process.env.QUENVORIA_SOURCE_DIR;

test('the update link of this version hears that it is the newest', async ({ page }) => {
  await page.goto(new URL(cases.updateQuery, siteAddress()).href);
  await expect(page.locator('.version-check')).toHaveText(/已经是最新版本/);
  await expect(page.locator('a[href$="ChaXun/Orlavinta/"]')).toBeVisible();
});

for (const [query, expected] of [
  ['?v=Orlavinta1.0.20150101', /不是最新版本/],
  ['?v=Other1.0.20160127', /无法识别/],
  ['?v=<img src=x onerror=alert(1)>', /无法识别/],
  ['?v=Orlavinta1.0.20160127%3Cb%3E', /无法识别/],
]) {
  test(`the home page answers ${query} with a plain sentence`, async ({ page }) => {
    page.on('dialog', (dialog) => {
      throw new Error(`a dialog opened: ${dialog.message()}`);
    });
    await page.goto(new URL(query, siteAddress()).href);
    await expect(page.locator('.version-check')).toHaveText(expected);
    const value = new URLSearchParams(query).get('v');
    expect(await page.content()).not.toContain(value);
    await expect(page.locator('img')).toHaveCount(0);
  });
}

test('an unknown address gets the 404 page', async ({ page, watch }) => {
  watch.allowed.push(/status of 404/);
  const response = await page.goto(new URL('ChaXun/nothing/here', siteAddress()).href);
  expect(response.status()).toBe(404);
  // Its few words in every language at once, the default's first.
  const sections = page.locator('main > section');
  expect(await sections.evaluateAll((all) => all.map((section) => section.lang))).toEqual(
    cases.languages.map((language) => language.tag),
  );
  await expect(sections.first().locator('h1')).toHaveText('页面不存在');
  await expect(page.locator(`a[href$="${cases.onlineTestPath}"]`)).toBeVisible();
  for (const language of cases.languages.slice(1)) {
    await expect(page.locator(`a[href$="${cases.onlineTestPath}${language.page}"]`)).toBeVisible();
  }
});

test('headers: the CSP and the security headers; caching by kind of file', async ({ request }) => {
  const page = await request.get(testAddress());
  const headers = page.headers();
  for (const directive of [
    "default-src 'self'",
    "script-src 'self' 'wasm-unsafe-eval'",
    "object-src 'none'",
    "base-uri 'none'",
    "frame-ancestors 'none'",
  ]) {
    expect(headers['content-security-policy']).toContain(directive);
  }
  expect(headers['x-content-type-options']).toBe('nosniff');
  expect(headers['cache-control']).toBe('no-cache');
  const html = await page.text();
  const wasm = html.match(/src="([0-9a-f]{12}\/app\.js)"/);
  expect(wasm).not.toBeNull();
  const script = await request.get(new URL(wasm[1], testAddress()).href);
  expect(script.headers()['cache-control']).toMatch(/max-age=\d{6,}/);
  expect(script.headers()['content-type']).toMatch(/^text\/javascript/);
});

test('the manifest names the test and carries the icons at 192, 512 and maskable', async ({
  request,
}) => {
  const manifest = await (
    await request.get(new URL('manifest.webmanifest', testAddress()).href)
  ).json();
  expect(manifest.name).toBe(cases.pages[0].caption);
  expect(manifest.short_name).toMatch(/\p{Script=Han}/u);
  const expectedIcons = [
    ['192x192', 'any'],
    ['512x512', 'any'],
    ['512x512', 'maskable'],
  ];
  expect(manifest.icons.map((icon) => [icon.sizes, icon.purpose])).toEqual(expectedIcons);
  for (const icon of manifest.icons) {
    const png = await (await request.get(new URL(icon.src, testAddress()).href)).body();
    const [width, height] = [png.readUInt32BE(16), png.readUInt32BE(20)];
    expect(`${width}x${height}`).toBe(icon.sizes);
  }
});

for (const [name, address] of [
  ['the home page', siteAddress],
  ['the online test', testAddress],
]) {
  test(`the icon of ${name} is the size its link says`, async ({ page, request }) => {
    await page.goto(address());
    const icon = page.locator('link[rel="icon"]');
    const png = await (
      await request.get(new URL(await icon.getAttribute('href'), address()).href)
    ).body();
    expect(`${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`).toBe(
      await icon.getAttribute('sizes'),
    );
  });
}

test("the program's online test address leads to the test", async ({ page }) => {
  // The program opens its site root followed by this path (checked by the controller's test in
  // the C++ suites); served here, it is the online test.
  await page.goto(new URL(cases.onlineTestPath, siteAddress()).href);
  await page.waitForSelector('html[data-ready]');
  await expect(page).toHaveTitle(cases.openingCaption);
  expect(await page.locator('[data-caption^="RadioButton"]').allTextContents()).toEqual(
    cases.firstOptions,
  );
});

// The same link followed from the program's side: its controller, built with the address of
// the site served here, is asked what the window's 在线测试 button opens (support/link-probe.js).
test.describe('the desktop program built for this site', () => {
  test.skip(({ isMobile }) => isMobile, 'the program hands its links to a desktop browser');
  let address;
  test.beforeAll(async ({}, testInfo) => {
    // The first run in a new build folder compiles the core and the controller.
    testInfo.setTimeout(300000);
    address = await onlineTestButtonAddress(siteAddress());
  });

  test('opens the working online test from 在线测试', async ({ page }, testInfo) => {
    expect(new URL(address).origin).toBe(new URL(siteAddress()).origin);
    await page.goto(address);
    await expect(page).toHaveTitle(cases.openingCaption);
    await page.waitForSelector('html[data-ready]');
    const plate = page.locator('[data-control="Image1"]');
    await expect(plate).toBeVisible();
    await expect(plate).toHaveAttribute('data-plate', /JpgImage_1\.jpg$/);
    await expect
      .poll(() => plate.evaluate((image) => image.complete && image.naturalWidth))
      .toBeGreaterThan(0);
    expect(await page.locator('[data-caption^="RadioButton"]').allTextContents()).toEqual(
      cases.firstOptions,
    );
    // It runs: an answer brings the second plate.
    await answer(page, rightOption(0), testInfo);
    await expect(plate).toHaveAttribute('data-plate', /JpgImage_2\.jpg$/);
  });
});

// Plates are served as committed and drawn unscaled: at device pixel ratio 1 the pixels on the
// page are the JPEG's own, decoded.
test('plates on the page are the committed JPEG files, pixel for pixel', async ({
  page,
  request,
}, testInfo) => {
  test.skip(testInfo.project.name !== 'desktop', 'once is enough');
  await openTest(page);
  const plates = [1, 2, 26, 30];
  for (let i = 0; i < 30; ++i) {
    const number = i + 1;
    if (plates.includes(number)) {
      const image = page.locator('[data-control="Image1"]');
      await expect(image).toHaveAttribute('data-plate', new RegExp(`JpgImage_${number}\\.jpg$`));
      const file = path.join(sourceDir, 'resources/plates', `JpgImage_${number}.jpg`);
      const served = await (
        await request.get(new URL(`plates/JpgImage_${number}.jpg`, testAddress()).href)
      ).body();
      expect(Buffer.compare(served, fs.readFileSync(file))).toBe(0);
      const [width, height] = cases.plateSizes[i];
      const box = await image.boundingBox();
      expect([box.width, box.height]).toEqual([width, height]);
      // The page lays the plate out at a fraction of a pixel; it is painted snapped to whole
      // pixels, which is where it is taken from.
      const shot = await page.screenshot({
        clip: { x: Math.round(box.x), y: Math.round(box.y), width, height },
      });
      const differing = await page.evaluate(
        async ({ shotBase64, plateBase64 }) => {
          const pixels = async (base64, type) => {
            const bitmap = await createImageBitmap(
              new Blob([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))], { type }),
            );
            const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
            const context = canvas.getContext('2d');
            context.drawImage(bitmap, 0, 0);
            return context.getImageData(0, 0, bitmap.width, bitmap.height).data;
          };
          const a = await pixels(shotBase64, 'image/png');
          const b = await pixels(plateBase64, 'image/jpeg');
          if (a.length !== b.length) return -1;
          let count = 0;
          for (let p = 0; p < a.length; ++p) if (a[p] !== b[p]) ++count;
          return count;
        },
        {
          shotBase64: shot.toString('base64'),
          plateBase64: fs.readFileSync(file).toString('base64'),
        },
      );
      expect(differing, `plate ${number}`).toBe(0);
    }
    await answer(page, rightOption(i), testInfo);
  }
});
