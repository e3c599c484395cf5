// What the page keeps of the plates' test and the follow-up in the tab (app.js), and a tab
// as the page leaves it once the plates are done and the follow-up has been taken.
const { cases } = require('./cases');

// Where the page keeps the plates' test and the follow-up in the tab.
const followUpKeys = {
  test: `${cases.followUp.applicationId}.test`,
  followUp: `${cases.followUp.applicationId}.followUp`,
};

// Writes the tab as the page leaves it once the plates are done and the follow-up has been
// taken with the run's seed: before the page's first load only, so that a reload finds what
// the page has stored since.
async function keepFollowUpInTab(page, run) {
  await page.addInitScript(
    ({ key, state }) => {
      if (sessionStorage.getItem(key.test) !== null) return;
      sessionStorage.setItem(
        key.test,
        JSON.stringify({ readings: state.plateReadings, choice: 0 }),
      );
      sessionStorage.setItem(
        key.followUp,
        JSON.stringify({ seed: state.seed, readings: state.plateReadings, answers: [] }),
      );
    },
    { key: followUpKeys, state: run },
  );
}

module.exports = { followUpKeys, keepFollowUpInTab };
