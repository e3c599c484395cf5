// The home page offers this version's packages: each with its size and SHA-256, and the update
// answer points to them; without packages it says plainly that there is nothing to download.
// The site is laid out here as the build does, once with packages to offer and once without.
const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');
const { test, expect } = require('./support/fixtures');
const { serveSite } = require('./support/server');
const { layOutSite } = require('./support/lay-site');

const version = process.env.QUENVORIA_VERSION;
const work = path.join(path.dirname(process.env.QUENVORIA_SITE_DIR), 'downloads-check');
// Stand-ins for the Debian package and the Windows zip, of sizes that show as KB and as MB;
// another version's package, which must not be offered.
const packages = [
  [`quenvoria_${version}_amd64.deb`, 3 * 1024 * 1024 + 200 * 1024],
  [`quenvoria-${version}-win32.zip`, 700 * 1024 + 1],
];
const otherVersion = 'quenvoria_0.9_amd64.deb';

for (const offered of [true, false]) {
  test.describe(offered ? 'with packages' : 'without packages', () => {
    test.skip(({ isMobile }) => isMobile, 'the phone sees the same page');
    const site = path.join(work, offered ? 'with' : 'without');
    let server;
    test.beforeAll(async () => {
      const folder = path.join(work, `packages-${offered}`);
      fs.rmSync(folder, { recursive: true, force: true });
      fs.mkdirSync(folder, { recursive: true });
      if (offered) {
        for (const [name, size] of [...packages, [otherVersion, 10]]) {
          fs.writeFileSync(path.join(folder, name), crypto.randomBytes(size));
        }
      }
      layOutSite({ SiteDir: site, DownloadDirs: folder });
      server = await serveSite(site);
    });
    test.afterAll(async () => {
      if (server) await server.stop();
    });

    test('the home page lists what there is to download; the update answer says where', async ({
      page,
      watch,
    }) => {
      const origin = `http://127.0.0.1:${server.port}`;
      watch.origins.push(origin);
      await page.goto(`${origin}/?v=Orlavinta0.9`);
      const items = page.locator('.downloads li');
      if (!offered) {
        await expect(items).toHaveText(['本站暂未提供安装包。']);
        await expect(page.locator('.version-check')).toHaveText(
          /不是最新版本.*本站暂未提供安装包。/,
        );
        expect(fs.readdirSync(path.join(site, 'downloads'))).toEqual([]);
        return;
      }
      await expect(page.locator('.version-check')).toHaveText(/不是最新版本.*请下载下面的安装包。/);
      await expect(items).toHaveCount(packages.length);
      const listed = [];
      for (const item of await items.all()) {
        const link = item.locator('a');
        const name = await link.textContent();
        const served = await (
          await page.request.get(new URL(await link.getAttribute('href'), page.url()).href)
        ).body();
        const file = fs.readFileSync(path.join(work, `packages-${offered}`, name));
        expect(Buffer.compare(served, file), name).toBe(0);
        expect(await item.locator('.download-size').getAttribute('data-bytes')).toBe(
          String(file.length),
        );
        await expect(item.locator('.download-hash code')).toHaveText(
          crypto.createHash('sha256').update(file).digest('hex'),
        );
        listed.push([name, await item.locator('.download-size').textContent()]);
      }
      expect(listed.sort()).toEqual(
        [
          [packages[1][0], '700.0 KB'],
          [packages[0][0], '3.1 MB'],
        ].sort(),
      );
    });
  });
}
