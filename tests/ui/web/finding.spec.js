// After the verdict the page tells the likely type and extent, in every language. Played as
// simulated observers: on each plate the option the assessment's model says that observer
// most likely reads.
const {
  test,
  expect,
  openTest,
  button,
  press,
  dismissMessage,
  answer,
} = require('./support/fixtures');
const { cases, questionCount, playedLanguages } = require('./support/cases');

// The phone plays every case in every language; the desktop the first, in the default one.
function skipOnDesktop(testInfo, language, first) {
  test.skip(
    testInfo.project.name === 'desktop' && (!first || !language.isDefault),
    'the phone plays every case in every language',
  );
}

for (const language of playedLanguages) {
  for (const simulated of cases.simulatedObservers) {
    const expected = language.findings[simulated.name];
    test(`${language.tag}: played as a simulated ${simulated.name}, the result page names what it found`, async ({
      page,
    }, testInfo) => {
      skipOnDesktop(testInfo, language, simulated.name === 'protan');
      await openTest(page, language.pageFile);
      const finding = page.locator('section.finding');
      for (let i = 0; i < questionCount; ++i) {
        await answer(page, simulated.options[i], testInfo);
        if (i < questionCount - 1) await expect(finding).toBeHidden();
      }
      for (let m = 0; m < 3; ++m) await dismissMessage(page, testInfo);
      await expect(finding).toBeVisible();
      await expect(finding.locator('[data-text="finding"]')).toHaveText(expected.finding);
      await expect(finding.locator('[data-text="findingNotice"]')).toHaveText(expected.notice);
      await expect(finding.locator('a[href="#explanation"]')).toHaveText(
        language.explanationCaption,
      );
      // The follow-up is offered to everyone, and urged where it tells red-green types apart.
      const invitation = finding.locator('[data-text="followUpInvitation"]');
      if (simulated.name === 'normal') await expect(invitation).toBeHidden();
      else await expect(invitation).toHaveText(expected.invitation);
      await expect(finding.locator('.follow-up-offer button')).toHaveText(expected.followUpCaption);

      // Kept in the tab like the test itself.
      await page.reload();
      await page.waitForSelector('html[data-ready]');
      await expect(finding.locator('[data-text="finding"]')).toHaveText(expected.finding);

      await button(page, 'Button_RQ').click();
      await expect(finding).toBeHidden();
    });
  }

  // Answers that fit no colour vision, from runs simulated by the core's tests: the result page
  // says so, names no type or extent, gives the likely causes and offers to start again. The
  // verdict's messages come first, as for every other run.
  for (const [index, run] of cases.unfittingRuns.entries()) {
    const expected = language.unfittingRuns[index];
    test(`${language.tag}: played as a simulated ${run.name}, the result page says the answers fit no colour vision`, async ({
      page,
    }, testInfo) => {
      skipOnDesktop(testInfo, language, index === 0);
      await openTest(page, language.pageFile);
      for (let i = 0; i < questionCount; ++i) await answer(page, run.options[i], testInfo);
      const messages = [];
      for (let m = 0; m < 3; ++m) messages.push((await dismissMessage(page, testInfo)).text);
      expect(messages[0]).toBe(language.finishedMessage);
      expect(language.playThroughs.map((play) => play.verdict)).toContain(messages[2]);

      const finding = page.locator('section.finding');
      await expect(finding.locator('[data-text="finding"]')).toHaveText(expected.finding);
      for (const named of language.namedTypesAndExtents) {
        await expect(finding).not.toContainText(named);
      }
      await expect(finding.locator('[data-text="findingCaution"]')).toHaveText(expected.caution);
      // A retake of the plates comes before any follow-up.
      await expect(finding.locator('[data-text="followUpInvitation"]')).toBeHidden();
      await expect(finding.locator('.follow-up-offer')).toBeHidden();

      const retake = finding.locator('.retake button');
      await expect(retake).toHaveText(language.retakeCaption);
      await press(retake, testInfo);
      await expect(finding).toBeHidden();
      await expect(page.locator('[data-control="RadioButton1"]')).toBeEnabled();
      await expect(page.locator('#progress')).toHaveText(language.firstProgressText);
    });
  }
}
