// Lints and checks the formatting of every script of the web site (ui/web), of its generator
// (tools/site), of their tests (tests/ui/web, tests/tools/site) and of the site's benchmark
// (bench/web), as they stand in the source tree:
// node style/check.js [--write], run from any folder.
// --write formats the files in place instead of reporting them.
const fs = require('node:fs');
const path = require('node:path');
const { ESLint } = require('eslint');
const prettier = require('prettier');

const testsDir = path.resolve(__dirname, '..');
const sourceDir = path.resolve(testsDir, '../../..');
const Folders = ['ui/web', 'tools/site', 'tests/ui/web', 'tests/tools/site', 'bench/web'];
const Skipped = new Set(['node_modules', 'test-results']);

function scriptsUnder(folder) {
  return fs.readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const file = path.join(folder, entry.name);
    if (entry.isDirectory()) return Skipped.has(entry.name) ? [] : scriptsUnder(file);
    return entry.name.endsWith('.js') ? [file] : [];
  });
}

async function lint(files) {
  const eslint = new ESLint({
    cwd: sourceDir,
    overrideConfigFile: path.join(testsDir, 'eslint.config.js'),
    errorOnUnmatchedPattern: true,
  });
  const results = await eslint.lintFiles(files);
  const formatter = await eslint.loadFormatter('stylish');
  const report = await formatter.format(results);
  if (report) console.log(report);
  return results.every((result) => result.errorCount === 0 && result.warningCount === 0);
}

async function format(file, write) {
  const options = await prettier.resolveConfig(path.join(testsDir, 'package.json'));
  const source = fs.readFileSync(file, 'utf8');
  const settings = { ...options, parser: 'babel', filepath: file };
  if (!write) return prettier.check(source, settings);
  const formatted = await prettier.format(source, settings);
  if (formatted !== source) fs.writeFileSync(file, formatted);
  return true;
}

async function main() {
  const write = process.argv.includes('--write');
  const files = Folders.flatMap((folder) => scriptsUnder(path.join(sourceDir, folder)));
  const unformatted = [];
  for (const file of files) {
    if (!(await format(file, write))) unformatted.push(path.relative(sourceDir, file));
  }
  for (const file of unformatted) console.log(`not formatted: ${file}`);
  const clean = await lint(files);
  if (!clean || unformatted.length > 0) process.exitCode = 1;
}

main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
