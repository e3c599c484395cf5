// Lays the site out again as the build does (ui/web/LaySite.cmake, with the arguments the build
// wrote to QUENVORIA_LAY_SITE_ARGUMENTS), with some of them changed: another version, other
// resources, other packages to offer.
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');

function buildArguments() {
  return fs.readFileSync(process.env.QUENVORIA_LAY_SITE_ARGUMENTS, 'utf8').trim().split('\n');
}

// The value the build gave argument `name`.
function buildArgument(name) {
  return buildArguments()
    .find((line) => line.startsWith(`-D${name}=`))
    .slice(name.length + 3);
}

// Lays the site out in changed.SiteDir; `changed` maps argument names to their new values.
function layOutSite(changed) {
  const args = buildArguments().map((line) => {
    const name = line.slice(2, line.indexOf('='));
    return name in changed ? `-D${name}=${changed[name]}` : line;
  });
  execFileSync(
    process.env.QUENVORIA_CMAKE,
    [...args, '-P', path.join(buildArgument('SourceDir'), 'LaySite.cmake')],
    { stdio: 'inherit' },
  );
}

module.exports = { buildArgument, layOutSite };
