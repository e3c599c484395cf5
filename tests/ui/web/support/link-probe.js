// The desktop program's side of the online test link: builds the window's controller with the
// served site as its SiteBaseAddress (the CMake project in link-probe/, with the host's
// compiler) and asks it which address the window's 在线测试 button opens.
const { execFile } = require('node:child_process');
const path = require('node:path');
const { promisify } = require('node:util');

const run = promisify(execFile);

// Runs `command`; a failure carries its output, which says why.
async function runShowingOutput(command, args) {
  try {
    return (await run(command, args, { encoding: 'utf8', maxBuffer: 16 * 1024 * 1024 })).stdout;
  } catch (error) {
    throw new Error(`${command} ${args.join(' ')} failed:\n${error.stdout}${error.stderr}`, {
      cause: error,
    });
  }
}

async function onlineTestButtonAddress(siteAddress) {
  const cmake = process.env.QUENVORIA_CMAKE;
  const buildDir = process.env.QUENVORIA_LINK_PROBE_DIR;
  const version = process.env.QUENVORIA_VERSION;
  if (!cmake || !buildDir || !version) {
    throw new Error('QUENVORIA_CMAKE, QUENVORIA_LINK_PROBE_DIR and QUENVORIA_VERSION must be set');
  }
  // The folder is kept between runs: a new port rebuilds only what includes BuildInfo.h.
  await runShowingOutput(cmake, [
    '-S',
    path.join(__dirname, '..', 'link-probe'),
    '-B',
    buildDir,
    '-G',
    'Ninja',
    `-DSiteBaseAddress=${siteAddress}`,
    `-DQuenvoriaVersion=${version}`,
  ]);
  await runShowingOutput(cmake, ['--build', buildDir, '--target', 'online_test_link_probe']);
  const printed = await runShowingOutput(path.join(buildDir, 'online_test_link_probe'), []);
  return printed.trim();
}

module.exports = { onlineTestButtonAddress };
