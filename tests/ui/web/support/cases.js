// The window tests' tables and the bank, exported from the C++ tests' own header at build
// time, so that the page is checked against the same cases as the desktop windows.
const fs = require('node:fs');

const cases = JSON.parse(fs.readFileSync(process.env.QUENVORIA_CASES, 'utf8'));

// The options of question `index` (0-based) and the place (1 to 3) of its right one.
function optionsOf(index) {
  return cases.questionLines[index].split(' ').slice(1);
}
function rightOption(index) {
  const answer = cases.answerLines[index].split(' ')[1];
  return optionsOf(index).indexOf(answer) + 1;
}
function wrongOption(index) {
  return (rightOption(index) % 3) + 1;
}

// Each language the page tests are played in, with the page that shows it: the default
// language at the test's own address, the others at their own.
const playedLanguages = cases.languages.map((language, index) => ({
  ...language,
  pageFile: index === 0 ? '' : language.page,
  isDefault: index === 0,
}));

module.exports = {
  playedLanguages,
  cases,
  optionsOf,
  rightOption,
  wrongOption,
  questionCount: cases.questionLines.length,
};
