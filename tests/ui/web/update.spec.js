// A new version deployed while a test is open: the open test goes on with the plates of its own
// version, a reload moves the test over to the new version where it resumes, and the new
// version's offline cache holds nothing of the old one.
const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');
const { test, expect, answer, playToTheEnd, expectWaitingWorker } = require('./support/fixtures');
const { serveSite } = require('./support/server');
const { buildArgument, layOutSite } = require('./support/lay-site');
const { cases, optionsOf, rightOption, questionCount } = require('./support/cases');

const siteA = process.env.QUENVORIA_SITE_DIR;
const work = path.join(path.dirname(siteA), 'update-check');
const siteB = path.join(work, 'site-b');
const served = path.join(work, 'served');
const versionB = `${process.env.QUENVORIA_VERSION}.1`;
const sha256 = (bytes) => crypto.createHash('sha256').update(bytes).digest('hex');

// Version B: the same build laid out as the next version, with every plate changed (bytes after
// the picture's end, which a decoder ignores) and a changed loader, so that the hashed names of
// the loader and the script that imports it differ from version A's.
function layOutVersionB() {
  fs.rmSync(work, { recursive: true, force: true });
  const resources = path.join(work, 'resources-b');
  fs.mkdirSync(path.join(resources, 'plates'), { recursive: true });
  const platesA = path.join(buildArgument('ResourcesDir'), 'plates');
  for (const name of fs.readdirSync(platesA)) {
    fs.writeFileSync(
      path.join(resources, 'plates', name),
      Buffer.concat([fs.readFileSync(path.join(platesA, name)), Buffer.from('version B')]),
    );
  }
  fs.symlinkSync(path.join(buildArgument('ResourcesDir'), 'icons'), path.join(resources, 'icons'));
  const module = path.join(work, 'module-b');
  fs.mkdirSync(module);
  // The follow-up's module as it is.
  for (const name of ['quenvoria.wasm', 'quenvoria-followup.wasm', 'quenvoria-followup.js']) {
    fs.copyFileSync(path.join(buildArgument('ModuleDir'), name), path.join(module, name));
  }
  fs.writeFileSync(
    path.join(module, 'quenvoria.js'),
    `${fs.readFileSync(path.join(buildArgument('ModuleDir'), 'quenvoria.js'), 'utf8')}\n// version B\n`,
  );
  layOutSite({ SiteDir: siteB, Version: versionB, ResourcesDir: resources, ModuleDir: module });
}

function deploy(site) {
  fs.rmSync(served, { recursive: true, force: true });
  fs.cpSync(site, served, { recursive: true });
}

const testFile = (site, name) => path.join(site, cases.onlineTestPath, name);
const cacheNameOf = (site) =>
  /const CacheName = "([^"]+)"/.exec(fs.readFileSync(testFile(site, 'sw-values.js'), 'utf8'))[1];

test.describe('a new version deployed during an open test', () => {
  test.skip(({ isMobile }) => isMobile, 'the service worker is the same on every device');
  let server;
  let origin;
  test.beforeAll(async () => {
    layOutVersionB();
    deploy(siteA);
    server = await serveSite(served);
    origin = `http://127.0.0.1:${server.port}`;
  });
  test.afterAll(async () => {
    if (server) await server.stop();
  });
  test.beforeEach(({ watch }) => {
    deploy(siteA);
    watch.origins.push(origin);
  });

  // Records every plate `page` is given, with the version phase() says the page is of (none:
  // not recorded); checkPlates compares each with that version's file. A plate that arrives
  // once the check has begun is not recorded: the test may end before its body can be read.
  function recordPlates(page, phase, plates) {
    page.on('response', (response) => {
      const match = /\/plates\/(JpgImage_\d+\.jpg)$/.exec(new URL(response.url()).pathname);
      const version = phase();
      if (match && version && !Object.isFrozen(plates)) {
        plates.push(response.body().then((body) => ({ version, name: match[1], body })));
      }
    });
  }
  async function checkPlates(plates) {
    Object.freeze(plates);
    for (const { version, name, body } of await Promise.all(plates)) {
      const site = version === 'A' ? siteA : siteB;
      expect(sha256(body), `${name} on version ${version}`).toBe(
        sha256(fs.readFileSync(testFile(site, `plates/${name}`))),
      );
    }
  }

  async function openVersionA(page) {
    await page.goto(`${origin}/${cases.onlineTestPath}`);
    await page.waitForSelector('html[data-ready]');
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  }

  // Deploys version B and has the browser look for a new service worker, as it does on its own
  // from time to time; B's then waits.
  async function deployVersionB(page) {
    deploy(siteB);
    await expectWaitingWorker(page);
  }

  test('never mixes the versions, resumes on the new one after a reload, offline too', async ({
    page,
    context,
  }, testInfo) => {
    let phase = 'A';
    const plates = [];
    recordPlates(page, () => phase, plates);
    await openVersionA(page);
    for (let i = 0; i < 5; ++i) await answer(page, rightOption(i), testInfo);

    await deployVersionB(page);
    for (let i = 5; i < 20; ++i) await answer(page, rightOption(i), testInfo);
    await expect(page.locator('[data-panel="0"]')).toHaveText('当前为第21题');

    phase = null;
    await page.reload();
    await page.waitForFunction(
      (version) =>
        document.documentElement.dataset.ready &&
        document.querySelector('meta[name="description"]').content.endsWith(version),
      versionB,
    );
    phase = 'B';
    await expect(page.locator('[data-panel="0"]')).toHaveText('当前为第21题');
    expect(await page.locator('[data-caption^="RadioButton"]').allTextContents()).toEqual(
      optionsOf(20),
    );
    await context.setOffline(true);
    await playToTheEnd(page, testInfo, 20);

    expect(
      (await Promise.all(plates)).filter((plate) => plate.version === 'B').length,
    ).toBeGreaterThan(10);
    await checkPlates(plates);

    // Only version B's cache is left, and each file in it is version B's.
    const cached = await page.evaluate(async () => {
      const names = await caches.keys();
      const files = {};
      for (const name of names) {
        const cache = await caches.open(name);
        for (const request of await cache.keys()) {
          const body = await (await cache.match(request)).arrayBuffer();
          const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', body));
          files[new URL(request.url).pathname] = [...digest]
            .map((byte) => byte.toString(16).padStart(2, '0'))
            .join('');
        }
      }
      return { names, files };
    });
    expect(cached.names).toEqual([cacheNameOf(siteB)]);
    const testPath = `/${cases.onlineTestPath}`;
    expect(Object.keys(cached.files).length).toBeGreaterThan(questionCount);
    for (const [file, digest] of Object.entries(cached.files)) {
      const name = file === testPath ? 'index.html' : file.slice(testPath.length);
      expect(digest, file).toBe(sha256(fs.readFileSync(testFile(siteB, name))));
    }
  });

  // A second page of the old version, loaded after the new one has arrived, must not make it
  // take over: the first page is in the middle of its test.
  test('waits while another page of the old version is open', async ({
    page,
    context,
  }, testInfo) => {
    const plates = [];
    recordPlates(page, () => 'A', plates);
    await openVersionA(page);
    for (let i = 0; i < 3; ++i) await answer(page, rightOption(i), testInfo);
    const second = await context.newPage();
    await openVersionA(second);
    await deployVersionB(page);
    await second.reload();
    await second.waitForSelector('html[data-ready]');
    for (let i = 3; i < 8; ++i) await answer(page, rightOption(i), testInfo);
    await checkPlates(plates);
    expect(
      await second.evaluate(
        async () => (await navigator.serviceWorker.getRegistration()).waiting !== null,
      ),
    ).toBe(true);
    await second.close();
  });
});
