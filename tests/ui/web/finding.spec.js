// After the verdict the page tells the likely type and extent. Played as simulated observers:
// on each plate the option the assessment's model says that observer most likely reads.
const {
  test,
  expect,
  openTest,
  button,
  press,
  dismissMessage,
  answer,
} = require('./support/fixtures');
const { cases, questionCount } = require('./support/cases');

// What the result page must say of each simulated observer, and that it is no diagnosis.
const Findings = {
  normal: '没有发现色觉异常',
  protan: '红色觉异常',
  deutan: '绿色觉异常',
};

for (const simulated of cases.simulatedObservers) {
  test(`played as a simulated ${simulated.name}, the result page names what it found`, async ({
    page,
  }, testInfo) => {
    test.skip(
      testInfo.project.name === 'desktop' && simulated.name !== 'protan',
      'the phone plays every observer',
    );
    await openTest(page);
    const finding = page.locator('section.finding');
    for (let i = 0; i < questionCount; ++i) {
      await answer(page, simulated.options[i], testInfo);
      if (i < questionCount - 1) await expect(finding).toBeHidden();
    }
    for (let m = 0; m < 3; ++m) await dismissMessage(page, testInfo);
    await expect(finding).toBeVisible();
    await expect(finding.locator('[data-text="finding"]')).toContainText(Findings[simulated.name]);
    if (simulated.name !== 'normal') {
      await expect(finding.locator('[data-text="finding"]')).toContainText('重度');
    }
    await expect(finding.locator('[data-text="findingNotice"]')).toContainText('不是诊断');
    await expect(finding.locator('[data-text="findingNotice"]')).toContainText('眼科医生');
    await expect(finding.locator('a[href="#explanation"]')).toHaveText(cases.pages[2].caption);
    // The follow-up is offered to everyone, and urged where it tells red-green types apart.
    const invitation = finding.locator('[data-text="followUpInvitation"]');
    if (simulated.name === 'normal') await expect(invitation).toBeHidden();
    else await expect(invitation).toContainText('两分钟');
    await expect(finding.locator('.follow-up-offer button')).toContainText('补充测试');

    // Kept in the tab like the test itself.
    await page.reload();
    await page.waitForSelector('html[data-ready]');
    await expect(finding.locator('[data-text="finding"]')).toContainText(Findings[simulated.name]);

    await button(page, 'Button_RQ').click();
    await expect(finding).toBeHidden();
  });
}

// Answers that fit no colour vision, from runs simulated by the core's tests: the result page
// says so, names no type or extent, gives the likely causes and offers to start again. The
// verdict's messages come first, as for every other run.
for (const run of cases.unfittingRuns) {
  test(`played as a simulated ${run.name}, the result page says the answers fit no colour vision`, async ({
    page,
  }, testInfo) => {
    test.skip(
      testInfo.project.name === 'desktop' && run !== cases.unfittingRuns[0],
      'the phone plays every run',
    );
    await openTest(page);
    for (let i = 0; i < questionCount; ++i) await answer(page, run.options[i], testInfo);
    const messages = [];
    for (let m = 0; m < 3; ++m) messages.push((await dismissMessage(page, testInfo)).text);
    expect(messages[0]).toBe(cases.finishedMessage);
    expect(cases.playThroughs.map((play) => play.verdict)).toContain(messages[2]);

    const finding = page.locator('section.finding');
    await expect(finding.locator('[data-text="finding"]')).toHaveText(run.finding);
    await expect(finding.locator('[data-text="finding"]')).toContainText('都不相符');
    for (const named of ['红色觉', '绿色觉', '蓝黄', '轻度', '中度', '重度']) {
      await expect(finding).not.toContainText(named);
    }
    await expect(finding.locator('[data-text="findingCaution"]')).toHaveText(run.caution);
    await expect(finding.locator('[data-text="findingCaution"]')).toContainText('夜间模式');
    // A retake of the plates comes before any follow-up.
    await expect(finding.locator('[data-text="followUpInvitation"]')).toBeHidden();
    await expect(finding.locator('.follow-up-offer')).toBeHidden();

    const retake = finding.locator('.retake button');
    await expect(retake).toHaveText(
      cases.buttonCaptions.find((b) => b.name === 'Button_RQ').caption,
    );
    await press(retake, testInfo);
    await expect(finding).toBeHidden();
    await expect(page.locator('[data-control="RadioButton1"]')).toBeEnabled();
    await expect(page.locator('#progress')).toHaveText(cases.firstProgressText);
  });
}
