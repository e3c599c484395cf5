// The whole test, as in the window: each verdict of the window tests' table, the messages in
// order, the status texts, the states after the end, Result again and Restart.
const {
  test,
  expect,
  openTest,
  option,
  button,
  press,
  dismissMessage,
  answer,
} = require('./support/fixtures');
const {
  cases,
  rightOption,
  wrongOption,
  questionCount,
  playedLanguages,
} = require('./support/cases');

async function optionCaptions(page) {
  return page.locator('[data-caption^="RadioButton"]').allTextContents();
}

test('opens on question 1 as the window does', async ({ page }) => {
  await openTest(page);
  await expect(page).toHaveTitle(cases.openingCaption);
  await expect(page.locator('h1')).toHaveText(cases.pages[0].caption);
  expect(await optionCaptions(page)).toEqual(cases.firstOptions);
  await expect(page.locator('[data-panel="0"]')).toHaveText(cases.firstProgressText);
  await expect(page.locator('[data-panel="1"]')).toHaveText(cases.countText);
  for (const { name, caption } of cases.buttonCaptions) {
    const element = button(page, name);
    if (await element.count()) await expect(element).toHaveText(caption);
  }
  for (const name of ['Button_NextQ', 'Button_result', 'Button_RQ']) {
    await expect(button(page, name)).toBeDisabled();
  }
  // Exit, update and online test mean nothing inside the page.
  for (const name of ['Button1', 'Button2', 'Button3']) {
    await expect(button(page, name)).toHaveCount(0);
  }
});

// Every case by touch on the phone in every language; the desktop goes through the first, the
// perfect score, in the default language.
for (const language of playedLanguages) {
  for (const [index, play] of language.playThroughs.entries()) {
    test(`${language.tag}: ${play.wrongAnswers} wrong answers end with "${play.verdict}"`, async ({
      page,
    }, testInfo) => {
      test.skip(
        testInfo.project.name === 'desktop' && (index > 0 || !language.isDefault),
        'the phone goes through every case in every language',
      );
      await openTest(page, language.pageFile);
      await expect(page.locator('html')).toHaveAttribute('lang', language.tag);
      for (let i = 0; i < questionCount; ++i) {
        expect(await optionCaptions(page)).toEqual(language.options[i]);
        if (i === 1)
          await expect(page.locator('[data-panel="0"]')).toHaveText(language.secondProgressText);
        await answer(page, i < play.wrongAnswers ? wrongOption(i) : rightOption(i), testInfo);
        if (i < questionCount - 1) await expect(button(page, 'Button_NextQ')).toBeDisabled();
      }
      const messages = [];
      for (let m = 0; m < 3; ++m) messages.push(await dismissMessage(page, testInfo));
      expect(messages.map((m) => m.text)).toEqual([
        language.finishedMessage,
        play.summary,
        play.verdict,
      ]);
      expect(messages.every((m) => m.title === cases.pages[0].caption)).toBe(true);

      // Finished: the last question stays on show, the options are off, Result and Restart on.
      await expect(page.locator('[data-panel="0"]')).toHaveText(language.lastProgressText);
      await expect(page.locator('[data-panel="1"]')).toHaveText(language.countText);
      expect(await optionCaptions(page)).toEqual(language.options[questionCount - 1]);
      for (let k = 1; k <= 3; ++k) {
        await expect(option(page, k)).toBeDisabled();
        await expect(option(page, k)).not.toBeChecked();
      }
      await press(button(page, 'Button_result'), testInfo);
      const again = [await dismissMessage(page, testInfo), await dismissMessage(page, testInfo)];
      expect(again.map((m) => m.text)).toEqual([play.summary, play.verdict]);

      await press(button(page, 'Button_RQ'), testInfo);
      await expect(page.locator('[data-panel="0"]')).toHaveText(language.firstProgressText);
      expect(await optionCaptions(page)).toEqual(language.options[0]);
      await expect(option(page, 1)).toBeEnabled();
      for (const name of ['Button_NextQ', 'Button_result', 'Button_RQ']) {
        await expect(button(page, name)).toBeDisabled();
      }
      await expect(page.locator('[data-control="Image1"]')).toHaveAttribute(
        'data-plate',
        /JpgImage_1\.jpg$/,
      );
    });
  }
}
