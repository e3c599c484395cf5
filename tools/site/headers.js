// Writes the _headers file of a laid-out site, which static hosts and CDNs read: the headers of
// every answer, then each file's Cache-Control by the class its path falls in, exactly as nginx
// matches it. The rules come from packaging/web/site-headers.txt, which the build reads into
// site-rules.json (packaging/web/SiteHeaders.cmake) for nginx and for this.
const fs = require('node:fs');
const path = require('node:path');

// Every file below `folder`, as paths from the site's root beginning with "/".
function filesBelow(siteDir, folder = '/') {
  return fs.readdirSync(path.join(siteDir, folder), { withFileTypes: true }).flatMap((entry) => {
    const file = path.posix.join(folder, entry.name);
    return entry.isDirectory() ? filesBelow(siteDir, file) : [file];
  });
}

// The rules' paths for the files of one class: a folder whose files are all of the class is one
// rule, "/folder/*", and a folder's index page is also asked for by the folder's own address.
function classPaths(siteDir, classFiles) {
  const ofClass = new Set(classFiles);
  const paths = [];
  const wholeFolders = new Set();
  for (const file of classFiles) {
    let whole = '';
    // The outermost folder below the root whose every file is of this class.
    for (
      let folder = path.posix.dirname(file);
      folder !== '/';
      folder = path.posix.dirname(folder)
    ) {
      if (!filesBelow(siteDir, folder).every((inside) => ofClass.has(inside))) break;
      whole = folder;
    }
    if (whole === '') {
      paths.push(file);
      const index = /^(.*\/)index\.html$/.exec(file);
      if (index) paths.push(index[1]);
    } else if (!wholeFolders.has(whole)) {
      wholeFolders.add(whole);
      paths.push(`${whole}/*`);
    }
  }
  return paths;
}

// The text of _headers for the site in `siteDir` under `rules` ({ headers, classes: [{ pattern,
// cacheControl }] }); a file that falls in two classes fails.
function headersText(siteDir, rules) {
  const files = filesBelow(siteDir)
    .filter((file) => file !== '/_headers')
    .sort();
  let text =
    '# Written by the build from packaging/web/site-headers.txt; nginx gets the same.\n/*\n';
  for (const header of rules.headers) text += `  ${header}\n`;
  const classified = new Set();
  for (const { pattern, cacheControl } of rules.classes) {
    const regex = new RegExp(pattern);
    const classFiles = files.filter((file) => regex.test(file));
    for (const file of classFiles) {
      if (classified.has(file))
        throw new Error(`${file} falls in two classes of the site's headers`);
      classified.add(file);
    }
    for (const rulePath of classPaths(siteDir, classFiles)) {
      text += `${rulePath}\n  Cache-Control: ${cacheControl}\n`;
    }
  }
  return text;
}

function writeHeadersFile(siteDir, rules) {
  fs.writeFileSync(path.join(siteDir, '_headers'), headersText(siteDir, rules));
}

module.exports = { headersText, writeHeadersFile };
