// The site's headers come from one source as nginx's configuration and as the _headers file that
// static hosts read: every file of the built site is served by nginx with the headers _headers
// gives it, and the pages keep to their policy.
const fs = require('node:fs');
const path = require('node:path');
const { request: requests } = require('@playwright/test');
const { test, expect, siteAddress, openTest } = require('./support/fixtures');
const { serveSite } = require('./support/server');
const { testCertificate } = require('./support/certificate');
const { cases } = require('./support/cases');

const siteDir = process.env.QUENVORIA_SITE_DIR;

// The headers the source keeps for https alone: nginx leaves them out over plain http.
function httpsOnlyHeaders() {
  const source = fs.readFileSync(
    path.join(process.env.QUENVORIA_SOURCE_DIR, 'packaging/web/site-headers.txt'),
    'utf8',
  );
  const block = /^\/\* over https\n((?: {2}.*\n)*)/m.exec(source);
  return block[1]
    .split('\n')
    .filter((line) => line)
    .map((line) => line.trim().split(':')[0].toLowerCase());
}

// The rules of a _headers file: each a path pattern ("*" matches anything) and its headers.
function readHeadersFile(text) {
  const rules = [];
  for (const line of text.split('\n')) {
    if (line.trim() === '' || line.trim().startsWith('#')) continue;
    if (!line.startsWith(' ')) {
      const pattern = line
        .trim()
        .split('*')
        .map((part) => part.replace(/[.?+^$()[\]{}|\\]/g, '\\$&'));
      rules.push({ path: line.trim(), match: new RegExp(`^${pattern.join('.*')}$`), headers: {} });
    } else {
      const [, name, value] = /^\s+([^:]+):\s*(.*)$/.exec(line);
      const headers = rules[rules.length - 1].headers;
      const key = name.toLowerCase();
      // A path that matches several rules gets all their headers; one header twice is joined.
      headers[key] = key in headers ? `${headers[key]}, ${value}` : value;
    }
  }
  return rules;
}

// What a host that reads _headers sends for `address`: every matching rule's headers.
function headersFor(rules, address) {
  const headers = {};
  for (const rule of rules.filter((r) => r.match.test(address))) {
    for (const [name, value] of Object.entries(rule.headers)) {
      headers[name] = name in headers ? `${headers[name]}, ${value}` : value;
    }
  }
  return headers;
}

function siteFiles(folder, prefix = '/') {
  return fs
    .readdirSync(folder, { withFileTypes: true })
    .flatMap((entry) =>
      entry.isDirectory()
        ? siteFiles(path.join(folder, entry.name), `${prefix}${entry.name}/`)
        : [`${prefix}${entry.name}`],
    );
}

// Over https, as the hosts that read _headers serve the site, nginx sends exactly its headers;
// over plain http all but those for https alone.
test('nginx sends every file of the site the headers that _headers gives it', async ({
  request,
}, testInfo) => {
  test.skip(testInfo.project.name !== 'desktop', 'the server answers every device alike');
  const rules = readHeadersFile(fs.readFileSync(path.join(siteDir, '_headers'), 'utf8'));
  const named = new Set(rules.flatMap((rule) => Object.keys(rule.headers)));
  expect([...named]).toEqual(expect.arrayContaining(['content-security-policy', 'cache-control']));
  const httpsOnly = httpsOnlyHeaders();
  expect(httpsOnly.length).toBeGreaterThan(0);
  const files = siteFiles(siteDir).filter((file) => file !== '/_headers');
  const folders = files
    .filter((file) => file.endsWith('/index.html'))
    .map((file) => file.slice(0, -10));
  expect(folders).toEqual(expect.arrayContaining(['/', `/${cases.onlineTestPath}`]));
  const server = await serveSite(siteDir, testCertificate());
  const overHttps = await requests.newContext({ ignoreHTTPSErrors: true });
  try {
    for (const address of [...files, ...folders]) {
      const expected = headersFor(rules, address);
      expect(expected['cache-control'], `${address} has a Cache-Control`).toBeDefined();
      for (const [scheme, client, root] of [
        ['https', overHttps, `https://127.0.0.1:${server.port}/`],
        ['http', request, siteAddress()],
      ]) {
        const response = await client.get(new URL(address.slice(1), root).href);
        expect(response.status(), address).toBe(200);
        const sent = response.headers();
        for (const name of named) {
          const wanted = scheme === 'http' && httpsOnly.includes(name) ? undefined : expected[name];
          expect(sent[name], `${name} of ${address} over ${scheme}`).toBe(wanted);
        }
      }
    }
  } finally {
    await overHttps.dispose();
    await server.stop();
  }
});

test("the pages keep to the site's policy: no violation on any of them", async ({ page }) => {
  // The watch fails the test on any Content-Security-Policy violation or console error.
  await page.goto(siteAddress());
  await expect(page.locator('h1')).toBeVisible();
  await openTest(page);
  const policy = await page
    .locator('meta[http-equiv="Content-Security-Policy"]')
    .getAttribute('content');
  const header = (await page.request.get(page.url())).headers()['content-security-policy'];
  // The page's own copy is the header's policy but for what only a header can say.
  expect(`${policy}; frame-ancestors 'none'`).toBe(header);
});
