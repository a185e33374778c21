// The chronicle's tests' and benchmark's presses: a new colony, F2, and a long colony put in place
// by the test build's module.
export async function NewColony(page) {
  await page.click("#Game");
  await page.click("#New");
}

// F2, and the chronicle's panel in sight with its chart library loaded.
export async function OpenChronicle(page) {
  await page.keyboard.press("F2");
  await page.waitForSelector("#chronicle:not([hidden]) .chart .u-over", { timeout: 20000 });
}

// The test build's long colony in place of the page's: `years` rows, `records` colonists.
export async function GrowColony(page, years, records) {
  await page.evaluate(([years, records]) => {
    const { module, colony } = globalThis.olmara;
    module.growColonyForTests(colony.chronicle(), years, records);
  }, [years, records]);
}
