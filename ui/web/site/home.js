// The home page answers the program's update link, which opens it with ?v=<AppId><version>:
// it says whether that version is the newest. Only the page's own sentences are shown, in its
// language (written into the page at build time); what the query holds never reaches the page.
import { goToChosenLanguage } from './languages.js';
import { AppId, Version as NewestVersion } from './build-values.js';

const WellFormed = /^[0-9]+(\.[0-9]+){1,3}$/;

// Which of the page's answers fits the version asked about: null when none was asked.
function answerFor(asked) {
  if (asked === null) return null;
  if (!asked.startsWith(AppId) || !WellFormed.test(asked.slice(AppId.length))) {
    return 'unrecognised';
  }
  return asked.slice(AppId.length) === NewestVersion ? 'upToDate' : 'notNewest';
}

if (!goToChosenLanguage()) {
  const answer = answerFor(new URLSearchParams(location.search).get('v'));
  if (answer !== null) {
    const line = document.querySelector('.version-check');
    line.textContent = line.dataset[answer];
    line.hidden = false;
  }
}
