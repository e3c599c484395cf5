// Lays the site out again as the build does (tools/site/lay-site.js, with the arguments the
// build wrote to QUENVORIA_LAY_SITE_ARGUMENTS), with some of them changed: another version,
// other resources, other packages to offer.
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');

function buildArguments() {
  return fs.readFileSync(process.env.QUENVORIA_LAY_SITE_ARGUMENTS, 'utf8').trim().split('\n');
}

// The value the build gave argument `name`.
function buildArgument(name) {
  return buildArguments()
    .find((line) => line.startsWith(`--${name}=`))
    .slice(name.length + 3);
}

// Lays the site out in changed.SiteDir; `changed` maps argument names to their new values.
function layOutSite(changed) {
  const args = buildArguments().map((line) => {
    const name = line.slice(2, line.indexOf('='));
    return name in changed ? `--${name}=${changed[name]}` : line;
  });
  execFileSync(
    process.execPath,
    [path.join(process.env.QUENVORIA_SOURCE_DIR, 'tools/site/lay-site.js'), ...args],
    { stdio: 'inherit' },
  );
}

module.exports = { buildArgument, layOutSite };
