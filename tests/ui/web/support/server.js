// Serves the built site with nginx on 127.0.0.1 and a free port for the whole run, through the
// project's own script and server configuration; stops it afterwards.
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

async function waitForServer(address, server) {
  for (let attempt = 0; attempt < 100; ++attempt) {
    if (server.exitCode !== null) throw new Error(`nginx ended with ${server.exitCode}`);
    try {
      await fetch(address);
      return;
    } catch {
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }
  throw new Error(`nginx did not answer at ${address}`);
}

module.exports = async function startSiteServer() {
  const siteDir = process.env.QUENVORIA_SITE_DIR;
  const sourceDir = process.env.QUENVORIA_SOURCE_DIR;
  if (!siteDir || !sourceDir) throw new Error('QUENVORIA_SITE_DIR and QUENVORIA_SOURCE_DIR must be set');
  const port = await freePort();
  const server = spawn('bash', [path.join(sourceDir, 'packaging/web/serve-site.sh'), siteDir,
    String(port)], { stdio: ['ignore', 'inherit', 'inherit'] });
  const address = `http://127.0.0.1:${port}/`;
  await waitForServer(address, server);
  process.env.QUENVORIA_BASE_URL = address;
  return async () => {
    server.kill('SIGTERM');
    if (server.exitCode === null) await new Promise((resolve) => server.once('exit', resolve));
  };
};
