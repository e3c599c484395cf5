// Serves the built site with nginx on 127.0.0.1 and a free port for the whole run, through the
// project's own script and server configuration; stops it afterwards. Tests that need a server
// of their own (another folder, TLS) start one with serveSite.
const { spawn } = require('node:child_process');
const net = require('node:net');
const path = require('node:path');

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

async function waitForPort(port, server) {
  for (let attempt = 0; attempt < 100; ++attempt) {
    if (server.exitCode !== null) throw new Error(`nginx ended with ${server.exitCode}`);
    const open = await new Promise((resolve) => {
      const socket = net.connect(port, '127.0.0.1', () => {
        socket.end();
        resolve(true);
      });
      socket.once('error', () => resolve(false));
    });
    if (open) return;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error(`nginx did not listen on port ${port}`);
}

// Serves siteDir with serve-site.sh; `tls` ({ certificate, key }) serves it over https.
// Resolves to the port and a function that stops the server. The page tests run in several
// processes at once, each with servers of its own: a port found free may be taken by another
// before nginx binds it, and then nginx ends at once (the port may even answer, from the other
// server) and another port is tried.
async function serveSite(siteDir, tls) {
  const sourceDir = process.env.QUENVORIA_SOURCE_DIR;
  if (!sourceDir || !process.env.QUENVORIA_NGINX_CONFIG) {
    throw new Error('QUENVORIA_SOURCE_DIR and QUENVORIA_NGINX_CONFIG must be set');
  }
  for (let attempt = 1; ; ++attempt) {
    const port = await freePort();
    const args = [
      path.join(sourceDir, 'packaging/web/serve-site.sh'),
      siteDir,
      process.env.QUENVORIA_NGINX_CONFIG,
      String(port),
    ];
    if (tls) args.push(tls.certificate, tls.key);
    const server = spawn('bash', args, { stdio: ['ignore', 'inherit', 'inherit'] });
    try {
      await waitForPort(port, server);
      // A server that could not bind the port has ended by now.
      await new Promise((resolve) => setTimeout(resolve, 200));
      if (server.exitCode !== null) throw new Error(`nginx ended with ${server.exitCode}`);
    } catch (error) {
      if (server.exitCode === null || attempt === 5) throw error;
      continue;
    }
    const stop = async () => {
      server.kill('SIGTERM');
      if (server.exitCode === null) await new Promise((resolve) => server.once('exit', resolve));
    };
    return { port, stop };
  }
}

async function startSiteServer() {
  const siteDir = process.env.QUENVORIA_SITE_DIR;
  if (!siteDir) throw new Error('QUENVORIA_SITE_DIR must be set');
  const { port, stop } = await serveSite(siteDir);
  process.env.QUENVORIA_BASE_URL = `http://127.0.0.1:${port}/`;
  return stop;
}

module.exports = startSiteServer;
module.exports.serveSite = serveSite;
