// Before the first plate the page asks for a screen that shows colour as it is and for good
// light, in the program's own words; the reasons stay folded away until asked for, and the
// request does not push the plate or its answers out of the first screen.
const { test, expect, openTest, press } = require('./support/fixtures');
const { cases } = require('./support/cases');

test('the screen guidance stands above the first plate, its details on request', async ({
  page,
}, testInfo) => {
  await openTest(page);
  const guidance = page.locator('.guidance');
  await expect(guidance.locator('p').first()).toHaveText(cases.guidance.request);
  await expect(guidance.locator('summary')).toHaveText(cases.guidance.detailsLabel);
  const details = guidance.locator('details p');
  await expect(details.first()).toBeHidden();

  const plate = await page.locator('[data-control="Image1"]').boundingBox();
  const request = await guidance.boundingBox();
  const next = await page.locator('[data-control="Button_NextQ"]').boundingBox();
  expect(request.y + request.height).toBeLessThanOrEqual(plate.y);
  expect(next.y + next.height).toBeLessThanOrEqual(page.viewportSize().height);

  await press(guidance.locator('summary'), testInfo);
  await expect(details).toHaveText(cases.guidance.details);
});
