// Reads the list of the site's languages (ui/web/texts/languages.txt): one a line,
//   tag | the name it calls itself | its table | the browser languages it is chosen for
// the default first; lines beginning with # are comments.
const fs = require('node:fs');

function readLanguages(file) {
  const languages = [];
  for (const line of fs.readFileSync(file, 'utf8').split('\n')) {
    if (line.trim() === '' || line.startsWith('#')) continue;
    const fields = line.split('|').map((field) => field.trim());
    if (fields.length !== 4) throw new Error(`${file}: a language has four columns: ${line}`);
    const [tag, name, , chosenFor] = fields;
    languages.push({ tag, name, chosenFor: chosenFor.split(/\s+/) });
  }
  if (languages.length === 0) throw new Error(`${file} names no language`);
  return languages;
}

module.exports = { readLanguages };
