// The whole site laid out from a small fixture whose texts, names and captions are written to
// break out of where they stand: every page keeps the templates' elements, every text reads
// back as it was, the service worker's list names what is there, and the scripts' folder
// changes with any script in it.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const vm = require('node:vm');
const { SiteLayout } = require('../../../tools/site/lay-site');

const sourceDir = path.resolve(__dirname, '../../../ui/web');
const Hostile = '</p></script><script>alert(1)</script><img src=x onerror="alert(2)"> & "';
const TableKeys = [
  'app.shortName',
  'languages.label',
  'report.print',
  'report.share',
  'site.description',
  'site.downloads',
  'site.home',
  'site.intro',
  'site.newestVersion',
  'site.noDownloads',
  'site.notFound',
  'site.notFoundText',
  'site.notFoundTitle',
  'site.notNewest',
  'site.notNewestNoDownloads',
  'site.onlineTestLink',
  'site.onlineTestRest',
  'site.sha256',
  'site.unrecognised',
  'site.unrecognisedNoDownloads',
  'site.upToDate',
];

function control(name) {
  return {
    name,
    caption: `${name} ${Hostile}`,
    accessibleName: `${name} ${Hostile}`,
    enabled: true,
  };
}

function write(file, contents) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, contents);
}

function makeFixture(work) {
  const tags = ['aa', 'bb'];
  write(
    path.join(work, 'languages.txt'),
    `# fixture\naa | A ${Hostile} | aa.json | aa\nbb | B | bb.json | bb *\n`,
  );
  for (const tag of tags) {
    const table = Object.fromEntries(
      TableKeys.map((key) => [key, `${tag} ${key} {title} ${Hostile}`]),
    );
    write(path.join(work, 'tables', `${tag}.json`), JSON.stringify(table, null, 2));
  }
  const page = {
    places: Object.fromEntries(
      [
        'testPage',
        'plateBox',
        'restartButton',
        'explanationPage',
        'aboutPage',
        'mobilePage',
        'qrCode',
        'qrCodeGroup',
        'onlineTestButton',
        'nextButton',
      ].map((place) => [place, control(place)]),
    ),
    options: [control('RadioButton1'), control('RadioButton2')],
    finishButtons: [control('Button1'), { ...control('Button2'), enabled: false }],
    explanation: [Hostile, 'second'],
    guidanceDetails: [Hostile],
  };
  for (const key of [
    'moduleFailed',
    'plateFailed',
    'retry',
    'messageOk',
    'guidanceRequest',
    'guidanceDetailsLabel',
    'windowCaption',
    'siteHostName',
    'firstPlateDescription',
  ]) {
    page[key] = `${key} ${Hostile}`;
  }
  write(
    path.join(work, 'definition.json'),
    JSON.stringify({
      plateCount: 2,
      firstPlate: { address: 'plates/P_1.jpg', width: 10, height: 10 },
      languages: Object.fromEntries(tags.map((tag) => [tag, page])),
    }),
  );
  for (const name of ['P_1.jpg', 'P_2.jpg', 'other.jpg']) {
    write(path.join(work, 'resources/plates', name), name);
  }
  for (const icon of ['icon-192.png', 'icon-512.png', 'icon-maskable-512.png']) {
    write(path.join(work, 'resources/icons/web', icon), icon);
  }
  write(path.join(work, 'resources/icons/quenvoria-48.png'), 'icon');
  write(path.join(work, 'qrcode.png'), 'qr');
  for (const name of [
    'quenvoria.js',
    'quenvoria.wasm',
    'quenvoria-followup.js',
    'quenvoria-followup.wasm',
  ]) {
    write(path.join(work, 'module', name), name);
  }
  write(path.join(work, 'page.css'), 'body { color: red; }\n');
  write(path.join(work, 'packages', 'qr-encoder.js'), 'export const encode = () => null;\n');
  write(
    path.join(work, 'rules.json'),
    JSON.stringify({ pagePolicy: "default-src 'self'", headers: [], classes: [] }),
  );
  write(path.join(work, 'packages', 'quenvoria_1.2_all.deb'), 'package');
  return {
    SourceDir: sourceDir,
    ResourcesDir: path.join(work, 'resources'),
    ModuleDir: path.join(work, 'module'),
    SiteDir: path.join(work, 'site'),
    Title: `Title ${Hostile}`,
    AppId: 'App',
    Version: '1.2',
    SiteBaseAddress: 'https://example.test/root/',
    OnlineTestPath: 'test/',
    PlatePrefix: 'P_',
    PlateFolder: 'plates',
    QrCodePicture: path.join(work, 'qrcode.png'),
    PageDefinition: path.join(work, 'definition.json'),
    LanguagesFile: path.join(work, 'languages.txt'),
    TextTablesDir: path.join(work, 'tables'),
    PageStyle: path.join(work, 'page.css'),
    SiteRules: path.join(work, 'rules.json'),
    DownloadDirs: `${path.join(work, 'missing')};${path.join(work, 'packages')}`,
    QrEncoder: path.join(work, 'packages', 'qr-encoder.js'),
  };
}

// The elements a page has, by name, in order; text and attribute values left out.
const elementsOf = (page) => [...page.matchAll(/<([a-z]+)/g)].map((match) => match[1]);

function withFixture(check) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'lay-site-'));
  try {
    const options = makeFixture(work);
    new SiteLayout(options).layOut();
    check(options);
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
}

test('no text breaks out: every page keeps the elements it is laid out with', () => {
  withFixture(({ SiteDir }) => {
    const read = (file) => fs.readFileSync(path.join(SiteDir, file), 'utf8');
    for (const file of ['test/aa.html', 'test/index.html', 'aa.html', 'index.html', '404.html']) {
      const page = read(file);
      assert.doesNotMatch(page, /<script>alert|<img src=x|onerror="/, file);
      assert.match(page, /&lt;\/script&gt;&lt;script&gt;alert\(1\)&lt;\/script&gt;/, file);
    }
    // The test page: its two scripts (the module and the table) and one image per plate
    // place, as many options and buttons as the definition has.
    const testPage = read('test/aa.html');
    const elements = elementsOf(testPage);
    assert.strictEqual(elements.filter((name) => name === 'script').length, 2);
    assert.strictEqual(elements.filter((name) => name === 'img').length, 2);
    assert.strictEqual(elements.filter((name) => name === 'input').length, 2);
    assert.match(testPage, /data-control="Button2" data-caption="Button2" disabled>/);
    assert.match(testPage, /<html lang="aa">/);
    assert.match(read('test/index.html'), /<html lang="aa" data-default-address>/);
    // The table written into the page reads back as the table.
    const json = /<script type="application\/json" id="texts">([^<]*)<\/script>/.exec(testPage)[1];
    assert.deepStrictEqual(JSON.parse(json), JSON.parse(read('../tables/aa.json')));
    // The row of languages names each in its own words, escaped.
    assert.match(testPage, /aria-current="page">A &lt;\/p&gt;/);
  });
});

test('the manifests, the downloads and the 404 page from the site root path', () => {
  withFixture(({ SiteDir, Title }) => {
    const read = (file) => fs.readFileSync(path.join(SiteDir, file), 'utf8');
    const manifest = JSON.parse(read('test/manifest.webmanifest'));
    assert.strictEqual(manifest.name, Title);
    assert.strictEqual(manifest.short_name, `aa app.shortName ${Title} ${Hostile}`);
    assert.strictEqual(JSON.parse(read('test/manifest.bb.webmanifest')).lang, 'bb');
    assert.strictEqual(read('downloads/quenvoria_1.2_all.deb'), 'package');
    assert.match(read('aa.html'), /data-bytes="7">0\.0 KB</);
    assert.match(read('404.html'), /href="\/root\/bb\.html"/);
    assert.match(read('404.html'), /href="\/root\/test\/bb\.html"/);
    // Only the plates of the prefix are laid out.
    assert.deepStrictEqual(fs.readdirSync(path.join(SiteDir, 'test/plates')), [
      'P_1.jpg',
      'P_2.jpg',
    ]);
  });
});

test("the service worker's list names every file it keeps, the scripts with their values", () => {
  withFixture(({ SiteDir }) => {
    const testDir = path.join(SiteDir, 'test');
    const values = vm.runInNewContext(
      `${fs.readFileSync(path.join(testDir, 'sw-values.js'), 'utf8')}; ({ CacheName, CachedFiles })`,
    );
    assert.match(values.CacheName, /^App-1\.2-[0-9a-f]{12}$/);
    for (const file of values.CachedFiles) {
      assert.ok(file === './' || fs.existsSync(path.join(testDir, file)), file);
    }
    const folder = values.CachedFiles.find((file) => file.endsWith('/app.js')).split('/')[0];
    const buildValues = fs.readFileSync(path.join(testDir, folder, 'build-values.js'), 'utf8');
    assert.match(buildValues, /export const SitePath = "\/root\/";/);
    const wasm = /export const WasmFile = "([^"]+)";/.exec(buildValues)[1];
    assert.match(wasm, /^quenvoria\.[0-9a-f]{12}\.wasm$/);
    assert.ok(values.CachedFiles.includes(wasm));
    assert.match(
      fs.readFileSync(path.join(testDir, 'aa.html'), 'utf8'),
      new RegExp(`src="${folder}/app\\.js"`),
    );
  });
});

test("each page's head asks at once for every module its script imports, and no other", () => {
  withFixture(({ SiteDir }) => {
    const preloaded = (file) =>
      [
        ...fs
          .readFileSync(path.join(SiteDir, file), 'utf8')
          .matchAll(/<link rel="modulepreload" href="[0-9a-f]{12}\/([^"]+)">/g),
      ].map((match) => match[1]);
    // The test page's script imports the loader, the languages' row and the build's values;
    // the follow-up and the report it imports only when they are taken.
    assert.deepStrictEqual(preloaded('test/aa.html'), [
      'quenvoria.js',
      'languages.js',
      'build-values.js',
    ]);
    assert.deepStrictEqual(preloaded('aa.html'), ['languages.js', 'build-values.js']);
  });
});

test('the scripts move to another folder when any of them changes, and only then', () => {
  const folderOf = (options) =>
    fs.readdirSync(path.join(options.SiteDir, 'test')).find((name) => /^[0-9a-f]{12}$/.test(name));
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'lay-site-'));
  try {
    const options = makeFixture(work);
    new SiteLayout(options).layOut();
    const first = folderOf(options);
    new SiteLayout(options).layOut();
    assert.strictEqual(folderOf(options), first);
    fs.appendFileSync(path.join(options.ModuleDir, 'quenvoria.js'), '// changed\n');
    new SiteLayout(options).layOut();
    assert.notStrictEqual(folderOf(options), first);
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
});
