// The site where it is deployed: at a host name that is not this machine's own, which a browser
// treats as a secure context only over https. Chromium sends the name to 127.0.0.1 and trusts
// the tests' own certificate for it (support/certificate.js).
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const https = require('node:https');
const os = require('node:os');
const http = require('node:http');
const path = require('node:path');
const { chromium } = require('@playwright/test');
const config = require('./playwright.config');
const { test, expect, playToTheEnd, reloadOffline } = require('./support/fixtures');
const { serveSite } = require('./support/server');
const { layOutSite } = require('./support/lay-site');
const { hostName, testCertificate } = require('./support/certificate');
const { cases } = require('./support/cases');

const tls = testCertificate();
const { launchOptions } = config.use;
const nameArguments = [
  `--host-resolver-rules=MAP ${hostName} 127.0.0.1`,
  `--ignore-certificate-errors-spki-list=${tls.spki}`,
];
test.use({ launchOptions: { ...launchOptions, args: [...launchOptions.args, ...nameArguments] } });

test.describe(`the site at ${hostName}`, () => {
  const servers = {};
  test.beforeAll(async () => {
    servers.https = await serveSite(process.env.QUENVORIA_SITE_DIR, tls);
    servers.http = await serveSite(process.env.QUENVORIA_SITE_DIR);
  });
  test.afterAll(async () => {
    for (const server of Object.values(servers)) await server.stop();
  });
  const testAddress = (scheme) =>
    `${scheme}://${hostName}:${servers[scheme].port}/${cases.onlineTestPath}`;

  test('over https: a secure context over HTTP/2, and the whole test offline after the first visit', async ({
    page,
    context,
    watch,
  }, testInfo) => {
    watch.origins.push(new URL(testAddress('https')).origin);
    const response = await page.goto(testAddress('https'));
    expect((await response.securityDetails()).subjectName).toBe(hostName);
    await page.waitForSelector('html[data-ready]');
    expect(
      await page.evaluate(() => [
        window.isSecureContext,
        performance.getEntriesByType('navigation')[0].nextHopProtocol,
      ]),
    ).toEqual([true, 'h2']);
    await reloadOffline(page, context);
    await playToTheEnd(page, testInfo);
  });

  // Chromium's own check of what installing needs (manifest, icons, service worker); it holds
  // off in a private window, which is what every test's browser context is: this one runs in
  // a profile of its own.
  test('over https: the online test can be installed', async ({}, testInfo) => {
    test.skip(testInfo.project.name !== 'desktop', 'once is enough');
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quenvoria-profile-'));
    const context = await chromium.launchPersistentContext(profile, {
      ...launchOptions,
      args: [...launchOptions.args, ...nameArguments],
    });
    try {
      const page = await context.newPage();
      await page.goto(testAddress('https'));
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      const session = await context.newCDPSession(page);
      const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
      expect(installabilityErrors).toEqual([]);
    } finally {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    }
  });

  // The 404 page names its files from the site's root path, which it takes from an https
  // address as from an http one; laid out here for the https address of this host name.
  test('over https: the 404 page of a site built for an https address', async ({
    page,
    watch,
  }, testInfo) => {
    test.skip(testInfo.project.name !== 'desktop', 'once is enough');
    const site = path.join(path.dirname(process.env.QUENVORIA_SITE_DIR), 'tls-check', 'site');
    layOutSite({ SiteDir: site, SiteBaseAddress: `https://${hostName}/` });
    const server = await serveSite(site, tls);
    try {
      const origin = `https://${hostName}:${server.port}`;
      watch.origins.push(origin);
      watch.allowed.push(/status of 404/);
      const response = await page.goto(`${origin}/ChaXun/nothing/here`);
      expect(response.status()).toBe(404);
      await expect(page.locator('h1').first()).toHaveText('页面不存在');
      await expect(page.locator('main')).toHaveCSS('max-width', /px$/);
      expect(
        await page
          .locator('a')
          .evaluateAll((links) => links.map((link) => link.getAttribute('href'))),
      ).toEqual(
        cases.languages.flatMap((language, index) =>
          index === 0
            ? ['/', `/${cases.onlineTestPath}`]
            : [`/${language.page}`, `/${cases.onlineTestPath}${language.page}`],
        ),
      );
    } finally {
      await server.stop();
    }
  });

  test('over plain http: no secure context and no service worker, yet the whole test runs', async ({
    page,
    watch,
  }, testInfo) => {
    test.skip(testInfo.project.name !== 'phone', 'once is enough');
    watch.origins.push(new URL(testAddress('http')).origin);
    await page.goto(testAddress('http'));
    await page.waitForSelector('html[data-ready]');
    expect(
      await page.evaluate(() => [window.isSecureContext, 'serviceWorker' in navigator]),
    ).toEqual([false, false]);
    await playToTheEnd(page, testInfo);
  });
});

// The server blocks the project ships for https (packaging/web/quenvoria-tls.conf), run as they
// are but for the lines an installation changes: ports on 127.0.0.1, the certificate, the site.
test.describe('the shipped https server blocks', () => {
  test.skip(({ isMobile }) => isMobile, 'no browser needed');
  const work = path.join(path.dirname(process.env.QUENVORIA_SITE_DIR), 'tls-check', 'shipped');
  const ports = { http: 0, https: 0 };
  let server;

  function shippedConfiguration() {
    const packaging = path.join(process.env.QUENVORIA_SOURCE_DIR, 'packaging/web');
    let text = fs.readFileSync(path.join(packaging, 'quenvoria-tls.conf'), 'utf8');
    for (const [from, to] of [
      [/listen 80;/, `listen 127.0.0.1:${ports.http};`],
      [/listen 443 ssl http2;/, `listen 127.0.0.1:${ports.https} ssl http2;`],
      [/ *listen \[::\]:80;\n/, ''],
      [/ *listen \[::\]:443 ssl http2;\n/, ''],
      [/\/etc\/ssl\/certs\/[^;]+/, tls.certificate],
      [/\/etc\/ssl\/private\/[^;]+/, tls.key],
      [/\/var\/www\/quenvoria/, process.env.QUENVORIA_SITE_DIR],
      [
        /\/etc\/nginx\/quenvoria-tls-params.conf/,
        path.join(packaging, 'quenvoria-tls-params.conf'),
      ],
      [/\/etc\/nginx\/quenvoria-site.conf/, process.env.QUENVORIA_NGINX_CONFIG],
    ]) {
      if (!from.test(text)) throw new Error(`quenvoria-tls.conf no longer has ${from}`);
      text = text.replace(from, to);
    }
    return text;
  }

  test.beforeAll(async () => {
    fs.rmSync(work, { recursive: true, force: true });
    fs.mkdirSync(work, { recursive: true });
    // Two ports nobody listens on: taken by short-lived servers of our own, then freed.
    for (const scheme of Object.keys(ports)) {
      const probe = http.createServer();
      await new Promise((resolve) => probe.listen(0, '127.0.0.1', resolve));
      ports[scheme] = probe.address().port;
      await new Promise((resolve) => probe.close(resolve));
    }
    fs.writeFileSync(path.join(work, 'server.conf'), shippedConfiguration());
    fs.writeFileSync(
      path.join(work, 'nginx.conf'),
      `daemon off; master_process off;
pid ${work}/nginx.pid; error_log stderr warn; events { worker_connections 16; }
http { access_log off; client_body_temp_path ${work}/body; include ${work}/server.conf; }
`,
    );
    server = spawn('nginx', ['-p', work, '-c', path.join(work, 'nginx.conf')], {
      stdio: 'inherit',
    });
    await expect
      .poll(
        () =>
          new Promise((resolve) => {
            http
              .get({ host: '127.0.0.1', port: ports.http }, () => resolve(true))
              .on('error', () => resolve(false));
          }),
      )
      .toBe(true);
  });
  test.afterAll(async () => {
    if (server && server.exitCode === null) {
      server.kill('SIGTERM');
      await new Promise((resolve) => server.once('exit', resolve));
    }
  });

  // Asks `port` for `address` at the site's host name; over https only the tests' certificate
  // is trusted, and HTTP/2 is offered as a browser does.
  const ask = (client, port, address, extra = {}) =>
    new Promise((resolve, reject) => {
      client
        .get(
          {
            host: '127.0.0.1',
            port,
            path: address,
            headers: { host: hostName },
            servername: hostName,
            ca: fs.readFileSync(tls.certificate),
            ...extra,
          },
          (reply) => {
            reply.resume();
            resolve(reply);
          },
        )
        .on('error', reject);
    });

  test('plain http is sent on to the same address over https', async () => {
    const address = `/${cases.onlineTestPath}?x=1`;
    const response = await ask(http, ports.http, address);
    expect(response.statusCode).toBe(301);
    expect(response.headers.location).toBe(`https://${hostName}${address}`);
  });

  test('https answers with the site and its headers over TLS 1.2 and 1.3, offers HTTP/2, and sends no HSTS until turned on', async () => {
    const response = await ask(https, ports.https, `/${cases.onlineTestPath}`);
    expect(response.statusCode).toBe(200);
    expect(response.headers['content-security-policy']).toContain("default-src 'self'");
    expect(response.headers['strict-transport-security']).toBeUndefined();
    // Older versions are refused by this machine's own OpenSSL before they reach the server, so
    // they cannot be tried here; the settings name only these two.
    for (const version of ['TLSv1.2', 'TLSv1.3']) {
      const reply = await ask(https, ports.https, '/', {
        minVersion: version,
        maxVersion: version,
        agent: false,
      });
      expect(reply.socket.getProtocol()).toBe(version);
    }
    const socket = require('node:tls').connect({
      host: '127.0.0.1',
      port: ports.https,
      servername: hostName,
      ca: fs.readFileSync(tls.certificate),
      ALPNProtocols: ['h2', 'http/1.1'],
    });
    await new Promise((resolve, reject) =>
      socket.once('secureConnect', resolve).once('error', reject),
    );
    expect(socket.alpnProtocol).toBe('h2');
    socket.end();
  });
});
