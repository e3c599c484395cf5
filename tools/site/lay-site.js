// Lays the web site out in SiteDir from the page's templates, the built modules, the language
// tables, the page's definition and the committed plates and icons. Files that change with the
// build are named by their content, so that a server may let browsers keep them for good; the
// pages, the service worker and the manifest keep fixed names and are never kept without asking.
//
//   node lay-site.js --Name=value...
//
// with SourceDir (ui/web), ResourcesDir, ModuleDir, SiteDir, Title, AppId, Version,
// SiteBaseAddress, OnlineTestPath, PlatePrefix, PlateFolder, QrCodePicture (the QR code of this
// very page), PageDefinition (the page's controls and texts in every language, the first plate
// and what the site's pages share with the program, from tools/site/PageDefinition.cpp),
// LanguagesFile (the list of languages), TextTablesDir (each language's table, <tag>.json),
// PageStyle (the test page's style sheet, written into it), SiteRules (the headers, from
// packaging/web/SiteHeaders.cmake), DownloadDirs (folders separated by ";") and QrEncoder (the
// report's QR code encoder, an npm package's module, as qr-encoder.js).
//
// The online test and the home page come in every language of the list, each at an address of
// its own, <tag>.html, and the default language also at the folder's own address, which chooses
// the user's language on a first visit (languages.js). The 404 page says its few words in every
// language at once.
const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');
const { html, scriptJson, joinMarkup, fillHtml, fillJson } = require('./html');
const { readLanguages } = require('./languages');
const { writeHeadersFile } = require('./headers');
const { describeSize, filledText } = require('./texts');

const Arguments = [
  'SourceDir',
  'ResourcesDir',
  'ModuleDir',
  'SiteDir',
  'Title',
  'AppId',
  'Version',
  'SiteBaseAddress',
  'OnlineTestPath',
  'PlatePrefix',
  'PlateFolder',
  'QrCodePicture',
  'PageDefinition',
  'LanguagesFile',
  'TextTablesDir',
  'PageStyle',
  'SiteRules',
  'DownloadDirs',
  'QrEncoder',
];

function readArguments(argv) {
  const given = {};
  for (const argument of argv) {
    const match = /^--([A-Za-z]+)=(.*)$/s.exec(argument);
    if (!match || !Arguments.includes(match[1])) throw new Error(`unknown argument ${argument}`);
    given[match[1]] = match[2];
  }
  const missing = Arguments.filter((name) => !(name in given));
  if (missing.length > 0)
    throw new Error(`missing ${missing.map((name) => `--${name}`).join(' ')}`);
  return given;
}

const sha256 = (bytes) => crypto.createHash('sha256').update(bytes).digest('hex');
const shortHash = (bytes) => sha256(bytes).slice(0, 12);

// Copies `source` into `folder` as <stem>.<hash>.<extension>; returns the new name.
function copyHashed(source, folder) {
  const bytes = fs.readFileSync(source);
  const name = path.basename(source);
  const stem = name.slice(0, name.indexOf('.'));
  const extension = path.extname(name);
  const hashed = `${stem}.${shortHash(bytes)}${extension}`;
  fs.writeFileSync(path.join(folder, hashed), bytes);
  return hashed;
}

// build-values.js, the module the page's scripts import this build's values from.
function buildValuesModule(values) {
  const lines = Object.entries(values).map(
    ([name, value]) => `export const ${name} = ${JSON.stringify(value)};`,
  );
  return `// Written by the build: the values of this build that the page's scripts take.\n${lines.join('\n')}\n`;
}

// The scripts that import each other go, under their own names and with build-values.js, into
// a folder named by the contents of all of them: the names they import each other by stay as
// the sources have them, and the folder is new whenever any of them changes. Returns the
// folder's name.
function layScripts(parent, scripts, values) {
  const contents = new Map(scripts.map((file) => [path.basename(file), fs.readFileSync(file)]));
  contents.set('build-values.js', Buffer.from(buildValuesModule(values)));
  const names = [...contents.keys()].sort();
  const folder = shortHash(names.map((name) => `${name} ${sha256(contents.get(name))}\n`).join(''));
  fs.mkdirSync(path.join(parent, folder));
  for (const name of names) fs.writeFileSync(path.join(parent, folder, name), contents.get(name));
  return { folder, files: names.map((name) => `${folder}/${name}`) };
}

// A module's static imports of the page's own scripts: `import ... from './name.js';` or
// `import './name.js';`, each a statement of its own line, as the style check writes them.
const StaticImport = /^import\s+(?:[^'";]*?\sfrom\s+)?'\.\/([^']+)';/gm;

// The modules that `entry`, in the scripts' folder, imports statically, and those they import,
// in the order the browser meets them. Dynamic imports (import(...)) load when they are needed.
function staticImports(folderDir, entry) {
  const found = [];
  const visit = (name) => {
    const file = path.join(folderDir, name);
    if (!fs.existsSync(file)) throw new Error(`${entry} needs ${name}, which is no page script`);
    for (const [, imported] of fs.readFileSync(file, 'utf8').matchAll(StaticImport)) {
      if (imported !== entry && !found.includes(imported)) {
        found.push(imported);
        visit(imported);
      }
    }
  };
  visit(entry);
  return found;
}

// The page's head asks for every module its script imports statically at once
// (modulepreload), so that none waits for the one that imports it before it is asked for.
function modulePreloads(parent, folder, entry) {
  const links = staticImports(path.join(parent, folder), entry).map((name) =>
    joinMarkup([html('<link rel="modulepreload" href="'), `${folder}/${name}`, html('">')]),
  );
  return html(links.map((link) => link.text).join('\n'));
}

// What every page in language `tag` carries to offer the others: a row of links each in its
// own language, and the alternates for search engines.
function languageLinks(languages, tag, label) {
  const links = languages.map((other) =>
    joinMarkup([
      html('<a href="'),
      `${other.tag}.html`,
      html('" hreflang="'),
      other.tag,
      html('" lang="'),
      other.tag,
      html('" data-chosen-for="'),
      other.chosenFor.join(' '),
      html(other.tag === tag ? '" aria-current="page">' : '">'),
      other.name,
      html('</a>'),
    ]),
  );
  const alternates = languages.map(
    (other) =>
      joinMarkup([
        html('<link rel="alternate" hreflang="'),
        other.tag,
        html('" href="'),
        `${other.tag}.html`,
        html('">\n'),
      ]).text,
  );
  return {
    LanguageLinks: joinMarkup([
      html('<nav class="languages" aria-label="'),
      label,
      html('">'),
      ...links,
      html('</nav>'),
    ]),
    AlternateLinks: html(
      `${alternates.join('')}<link rel="alternate" hreflang="x-default" href="./">`,
    ),
  };
}

const paragraphs = (texts) =>
  joinMarkup(texts.flatMap((text) => [html('<p>'), text, html('</p>')]));

// A push button of the window as the page's button: named for the script (data-control) and
// for its captions (data-caption), and disabled where the window starts it so.
function buttonMarkup(button, className) {
  return joinMarkup([
    html(className ? `<button type="button" class="${className}"` : '<button type="button"'),
    html(' data-control="'),
    button.name,
    html('" data-caption="'),
    button.name,
    html(button.enabled ? '">' : '" disabled>'),
    button.caption,
    html('</button>'),
  ]);
}

// The answer options, each a radio button with its caption.
function optionsMarkup(options) {
  return joinMarkup(
    options.flatMap((option) => [
      html('<label><input type="radio" name="option" data-control="'),
      option.name,
      html('"><span data-caption="'),
      option.name,
      html('">'),
      option.caption,
      html('</span></label>'),
    ]),
  );
}

// A control the page shows in a place of its own, as <Place> (its name), <Place>Caption and
// <Place>AccessibleName.
function placeValues(place, control) {
  return {
    [place]: control.name,
    [`${place}Caption`]: control.caption,
    [`${place}AccessibleName`]: control.accessibleName,
  };
}

class SiteLayout {
  constructor(options) {
    this.options = options;
    this.languages = readLanguages(options.LanguagesFile);
    this.definition = JSON.parse(fs.readFileSync(options.PageDefinition, 'utf8'));
    this.rules = JSON.parse(fs.readFileSync(options.SiteRules, 'utf8'));
    this.testDir = path.join(options.SiteDir, options.OnlineTestPath);
    // The site's root path: where the 404 page names its files from, and the path of the
    // cookie that remembers a chosen language on every page.
    this.sitePath = options.SiteBaseAddress.replace(/^https?:\/\/[^/]*/, '');
  }

  template(file) {
    return fs.readFileSync(path.join(this.options.SourceDir, file), 'utf8');
  }

  tableText(tag) {
    return fs.readFileSync(path.join(this.options.TextTablesDir, `${tag}.json`), 'utf8');
  }

  // The text of `key` in `table`, with its places {title}, {plates} and {version} filled.
  text(table, key) {
    if (!Object.hasOwn(table, key)) throw new Error(`no text for ${key}`);
    return filledText(table[key], {
      title: this.options.Title,
      plates: String(this.definition.plateCount),
      version: this.options.Version,
    });
  }

  pageOf(tag) {
    const page = this.definition.languages[tag];
    if (!page) throw new Error(`${this.options.PageDefinition} has no page for ${tag}`);
    return page;
  }

  layOut() {
    const { SiteDir } = this.options;
    fs.rmSync(SiteDir, { recursive: true, force: true });
    fs.mkdirSync(path.join(this.testDir, this.options.PlateFolder), { recursive: true });
    fs.mkdirSync(path.join(SiteDir, 'downloads'));
    this.layOnlineTest();
    // The site's own pages share one style sheet.
    const siteStyleFile = copyHashed(path.join(this.options.SourceDir, 'site/site.css'), SiteDir);
    this.layHomePages(siteStyleFile);
    this.layNotFoundPage(siteStyleFile);
    // Last, as it names every file: the headers for static hosts that read a _headers file.
    writeHeadersFile(SiteDir, this.rules);
  }

  layOnlineTest() {
    const { ModuleDir, ResourcesDir, SourceDir } = this.options;
    const testDir = this.testDir;
    const wasmFile = copyHashed(path.join(ModuleDir, 'quenvoria.wasm'), testDir);
    // The follow-up's module, script and style sheet, which the page loads only when the
    // follow-up is taken.
    const followUpWasmFile = copyHashed(path.join(ModuleDir, 'quenvoria-followup.wasm'), testDir);
    const followUpStyleFile = copyHashed(path.join(SourceDir, 'page/followup.css'), testDir);
    // The device's history and a group's screening: their style sheet; their scripts are among
    // the page's below, which the page loads once the test runs.
    const historyStyleFile = copyHashed(path.join(SourceDir, 'page/history.css'), testDir);
    // The result's report: its style sheet, and its scripts among the page's, which the page
    // loads only when a result is printed, shared or opened from its link.
    const reportStyleFile = copyHashed(path.join(SourceDir, 'page/report.css'), testDir);
    // The page's scripts (every module of page/ but the service worker, which stays at the
    // test's own address) and both loaders, which they import by name, in a folder of their own.
    const pageScripts = fs
      .readdirSync(path.join(SourceDir, 'page'))
      .filter((name) => name.endsWith('.js') && name !== 'sw.js')
      .sort()
      .map((name) => path.join(SourceDir, 'page', name));
    const scripts = layScripts(
      testDir,
      [
        ...pageScripts,
        path.join(ModuleDir, 'quenvoria.js'),
        path.join(ModuleDir, 'quenvoria-followup.js'),
        this.options.QrEncoder,
      ],
      {
        AppId: this.options.AppId,
        SitePath: this.sitePath,
        WasmFile: wasmFile,
        FollowUpWasmFile: followUpWasmFile,
        FollowUpStyleFile: followUpStyleFile,
        HistoryStyleFile: historyStyleFile,
        ReportStyleFile: reportStyleFile,
        Title: this.options.Title,
        Version: this.options.Version,
      },
    );

    const plateFiles = fs
      .readdirSync(path.join(ResourcesDir, 'plates'))
      .filter((name) => name.startsWith(this.options.PlatePrefix) && name.endsWith('.jpg'))
      .sort()
      .map((name) => {
        const file = `${this.options.PlateFolder}/${name}`;
        fs.copyFileSync(path.join(ResourcesDir, 'plates', name), path.join(testDir, file));
        return file;
      });
    for (const icon of ['icon-192.png', 'icon-512.png', 'icon-maskable-512.png']) {
      fs.copyFileSync(path.join(ResourcesDir, 'icons/web', icon), path.join(testDir, icon));
    }
    // The tab's icon is the desktop program's small one: a browser decodes it while the page
    // starts, and a tab shows no more than 48 pixels of it.
    fs.copyFileSync(
      path.join(ResourcesDir, 'icons/quenvoria-48.png'),
      path.join(testDir, 'icon-48.png'),
    );
    // The QR code of the mobile version leads to this very page; a wide screen shows it.
    fs.copyFileSync(this.options.QrCodePicture, path.join(testDir, 'qrcode.png'));

    const preloads = modulePreloads(testDir, scripts.folder, 'app.js');
    const languageFiles = this.languages.flatMap((language, index) =>
      this.layTestPage(language.tag, index === 0, scripts.folder, preloads),
    );

    // The service worker keeps everything the test needs in every language, under a cache
    // named by the contents, so that a new build replaces the old cache.
    const cachedFiles = [
      './',
      ...scripts.files,
      wasmFile,
      followUpStyleFile,
      followUpWasmFile,
      historyStyleFile,
      reportStyleFile,
      ...languageFiles,
      'icon-48.png',
      'icon-192.png',
      ...plateFiles,
    ];
    const cacheName = `${this.options.AppId}-${this.options.Version}-${shortHash(
      [this.options.Version, ...cachedFiles].join(';'),
    )}`;
    fs.writeFileSync(
      path.join(testDir, 'sw-values.js'),
      "// Written by the build: this build's cache and what it keeps.\n" +
        `const CacheName = ${JSON.stringify(cacheName)};\n` +
        `const CachedFiles = ${JSON.stringify(cachedFiles, null, 2)};\n`,
    );
    fs.copyFileSync(path.join(SourceDir, 'page/sw.js'), path.join(testDir, 'sw.js'));
  }

  // The online test in language `tag`: its page, whose program takes its words from the table
  // written into it, and its manifest. The default language's page also answers at the
  // folder's own address, where it chooses the user's language on a first visit. Returns the
  // files written.
  layTestPage(tag, isDefault, scriptFolder, preloads) {
    const tableJson = this.tableText(tag);
    const table = JSON.parse(tableJson);
    const page = this.pageOf(tag);
    const places = page.places;
    const { firstPlate } = this.definition;
    // The first plate is written into the page, as is the style sheet: the page is painted
    // from its first answer, without waiting for another request.
    const firstPlateBytes = fs.readFileSync(path.join(this.testDir, firstPlate.address));
    const manifestFile = isDefault ? 'manifest.webmanifest' : `manifest.${tag}.webmanifest`;
    const values = {
      PageLanguage: tag,
      ContentSecurityPolicy: this.rules.pagePolicy,
      Title: this.options.Title,
      Version: this.options.Version,
      ManifestFile: manifestFile,
      ...languageLinks(this.languages, tag, this.text(table, 'languages.label')),
      // Byte for byte as the Content-Security-Policy's hash has it.
      PageStyle: html(fs.readFileSync(this.options.PageStyle, 'utf8')),
      ModulePreloads: preloads,
      ScriptFolder: scriptFolder,
      // The table goes into the page as data for its script.
      PageTextsJson: html(scriptJson(tableJson)),
      ...placeValues('TestPage', places.testPage),
      ModuleFailedText: page.moduleFailed,
      GuidanceRequest: page.guidanceRequest,
      GuidanceDetailsLabel: page.guidanceDetailsLabel,
      GuidanceDetailsHtml: paragraphs(page.guidanceDetails),
      ...placeValues('PlateBox', places.plateBox),
      FirstPlateData: `data:image/jpeg;base64,${firstPlateBytes.toString('base64')}`,
      FirstPlate: firstPlate.address,
      FirstPlateWidth: String(firstPlate.width),
      FirstPlateHeight: String(firstPlate.height),
      FirstPlateDescription: page.firstPlateDescription,
      PlateFailedText: page.plateFailed,
      RetryCaption: page.retry,
      OptionsHtml: optionsMarkup(page.options),
      NextButtonHtml: buttonMarkup(places.nextButton, 'next'),
      FinishButtonsHtml: joinMarkup(page.finishButtons.map((button) => buttonMarkup(button, ''))),
      ...placeValues('RestartButton', places.restartButton),
      ...placeValues('ExplanationPage', places.explanationPage),
      ExplanationHtml: paragraphs(page.explanation),
      ...placeValues('AboutPage', places.aboutPage),
      WindowCaptionText: page.windowCaption,
      SiteHostNameText: page.siteHostName,
      ...placeValues('MobilePage', places.mobilePage),
      ...placeValues('QrCode', places.qrCode),
      ...placeValues('QrCodeGroup', places.qrCodeGroup),
      MessageOkCaption: page.messageOk,
      ReportPrintCaption: this.text(table, 'report.print'),
      ReportShareCaption: this.text(table, 'report.share'),
    };
    const template = this.template('page/index.html.in');
    const write = (file, defaultAddress) =>
      fs.writeFileSync(
        path.join(this.testDir, file),
        fillHtml(
          template,
          { ...values, DefaultAddress: html(defaultAddress ? ' data-default-address' : '') },
          'page/index.html.in',
        ),
      );
    write(`${tag}.html`, false);
    if (isDefault) write('index.html', true);
    const manifest = fillJson(
      this.template('page/manifest.webmanifest.in'),
      {
        Title: this.options.Title,
        ShortName: this.text(table, 'app.shortName'),
        PageLanguage: tag,
      },
      'page/manifest.webmanifest.in',
    );
    fs.writeFileSync(path.join(this.testDir, manifestFile), manifest);
    return [`${tag}.html`, manifestFile];
  }

  // The packages of this version found in DownloadDirs, each with its size and SHA-256, copied
  // into downloads/.
  layDownloads() {
    const { Version, DownloadDirs, SiteDir } = this.options;
    const packages = [];
    for (const dir of DownloadDirs.split(';').filter((folder) => folder !== '')) {
      if (!fs.existsSync(dir)) continue;
      const names = fs
        .readdirSync(dir)
        .filter(
          (name) =>
            (name.startsWith(`quenvoria_${Version}_`) && name.endsWith('.deb')) ||
            (name.startsWith(`quenvoria-${Version}-`) && name.endsWith('.zip')),
        )
        .sort();
      for (const name of names) {
        const bytes = fs.readFileSync(path.join(dir, name));
        fs.writeFileSync(path.join(SiteDir, 'downloads', name), bytes);
        packages.push({ name, bytes: bytes.length, hash: sha256(bytes) });
      }
    }
    return packages;
  }

  // The home page, which the program's update link opens with ?v=<AppId><Version>, in every
  // language: it offers this version's packages and says whether the version asked about is
  // the newest.
  layHomePages(siteStyleFile) {
    const { SiteDir, SourceDir, OnlineTestPath } = this.options;
    const packages = this.layDownloads();
    const scripts = layScripts(
      SiteDir,
      [path.join(SourceDir, 'site/home.js'), path.join(SourceDir, 'page/languages.js')],
      { AppId: this.options.AppId, SitePath: this.sitePath, Version: this.options.Version },
    );
    const preloads = modulePreloads(SiteDir, scripts.folder, 'home.js');
    const template = this.template('site/index.html.in');
    this.languages.forEach((language, index) => {
      const { tag } = language;
      const table = JSON.parse(this.tableText(tag));
      const text = (key) => this.text(table, key);
      const hasDownloads = packages.length > 0;
      const items =
        packages.length > 0
          ? packages.map((item) =>
              joinMarkup([
                html('<li><a href="'),
                `downloads/${item.name}`,
                html('">'),
                item.name,
                html('</a><span class="download-size" data-bytes="'),
                String(item.bytes),
                html('">'),
                describeSize(item.bytes),
                html('</span><span class="download-hash">'),
                text('site.sha256'),
                html('<code>'),
                item.hash,
                html('</code></span></li>'),
              ]),
            )
          : [joinMarkup([html('<li>'), text('site.noDownloads'), html('</li>')])];
      const values = (isDefault) => ({
        PageLanguage: tag,
        DefaultAddress: html(isDefault ? ' data-default-address' : ''),
        ContentSecurityPolicy: this.rules.pagePolicy,
        Site_description: text('site.description'),
        Title: this.options.Title,
        SiteStyleFile: siteStyleFile,
        ...languageLinks(this.languages, tag, text('languages.label')),
        ModulePreloads: preloads,
        SiteScriptFolder: scripts.folder,
        Site_intro: text('site.intro'),
        Answer_upToDate: text('site.upToDate'),
        // Each key by its name, which the check of the text keys reads (TextKeysAreRead).
        Answer_notNewest: text(hasDownloads ? 'site.notNewest' : 'site.notNewestNoDownloads'),
        Answer_unrecognised: text(
          hasDownloads ? 'site.unrecognised' : 'site.unrecognisedNoDownloads',
        ),
        OnlineTestButtonCaption: this.pageOf(tag).places.onlineTestButton.caption,
        // A language's own page leads to the test in the same language; the default address
        // to the test's, which chooses alike.
        OnlineTestPage: isDefault ? OnlineTestPath : `${OnlineTestPath}${tag}.html`,
        Site_onlineTestLink: text('site.onlineTestLink'),
        Site_onlineTestRest: text('site.onlineTestRest'),
        Site_downloads: text('site.downloads'),
        Site_newestVersion: text('site.newestVersion'),
        DownloadItems: joinMarkup(items),
      });
      const write = (file, isDefault) =>
        fs.writeFileSync(
          path.join(SiteDir, file),
          fillHtml(template, values(isDefault), 'site/index.html.in'),
        );
      write(`${tag}.html`, false);
      if (index === 0) write('index.html', true);
    });
  }

  // The 404 page answers at any depth, so it names its files from the site's root path; it
  // says its few words in every language at once, the default's first.
  layNotFoundPage(siteStyleFile) {
    const { SiteDir, ResourcesDir, OnlineTestPath } = this.options;
    const sitePath = this.sitePath;
    const sections = this.languages.map(({ tag }, index) => {
      const table = JSON.parse(this.tableText(tag));
      const text = (key) => this.text(table, key);
      const homePage = index === 0 ? '' : `${tag}.html`;
      const onlineTestPage = index === 0 ? OnlineTestPath : `${OnlineTestPath}${tag}.html`;
      return joinMarkup([
        html('<section lang="'),
        tag,
        html('"><h1>'),
        text('site.notFound'),
        html('</h1><p>'),
        text('site.notFoundText'),
        html('</p><p><a href="'),
        `${sitePath}${homePage}`,
        html('">'),
        text('site.home'),
        html('</a> · <a href="'),
        `${sitePath}${onlineTestPage}`,
        html('">'),
        this.pageOf(tag).places.onlineTestButton.caption,
        html('</a></p></section>\n'),
      ]);
    });
    const defaultTable = JSON.parse(this.tableText(this.languages[0].tag));
    fs.writeFileSync(
      path.join(SiteDir, '404.html'),
      fillHtml(
        this.template('site/404.html.in'),
        {
          PageLanguage: this.languages[0].tag,
          ContentSecurityPolicy: this.rules.pagePolicy,
          NotFoundTitle: this.text(defaultTable, 'site.notFoundTitle'),
          SitePath: sitePath,
          SiteStyleFile: siteStyleFile,
          NotFoundSections: joinMarkup(sections),
        },
        'site/404.html.in',
      ),
    );
    fs.copyFileSync(
      path.join(ResourcesDir, 'icons/quenvoria-48.png'),
      path.join(SiteDir, 'icon-48.png'),
    );
  }
}

function main() {
  try {
    new SiteLayout(readArguments(process.argv.slice(2))).layOut();
  } catch (error) {
    console.error(`lay-site: ${error.message}`);
    process.exitCode = 1;
  }
}

if (require.main === module) main();

module.exports = { SiteLayout, readArguments };
