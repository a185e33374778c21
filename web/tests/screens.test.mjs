// The page on a phone, a tablet and two desktop screens: the window scaled to the screen with every
// control in sight, the buttons that open the guide, the chronicle and the adviser, those panels
// wholly on screen, a colony played by taps, and the map's pictures sharp. Needs OLMARA_WEB_SITE
// and playwright-core.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";

import { OpenPage, StartBrowser } from "./browser.mjs";

let session;

before(async () => {
  session = await StartBrowser();
});

after(async () => {
  await session?.close();
});

const kPhone = { width: 390, height: 844, touch: true };
// A phone held upright and on its side, a tablet, and two desktops' screens.
const kScreens = [kPhone, { width: 844, height: 390, touch: true }, { width: 768, height: 1024 },
                  { width: 1366, height: 768 }, { width: 1920, height: 1080 }];
const Name = (screen) => `${screen.width} x ${screen.height}${screen.touch ? " by touch" : ""}`;

// A page on a screen of that size, a phone's with touch, at `scale` screen pixels to a page pixel.
async function OnScreen(screen, query, scale = 1) {
  const context = await session.browser.newContext({
    viewport: { width: screen.width, height: screen.height },
    hasTouch: Boolean(screen.touch), isMobile: Boolean(screen.touch), deviceScaleFactor: scale,
  });
  const opened = await OpenPage({ ...session, browser: context }, query);
  return { ...opened, context };
}

// A press as the screen takes it: a tap on a phone, a click elsewhere.
function Press(page, screen, selector, position) {
  return screen.touch ? page.tap(selector, position && { position }) : page.click(selector, position && { position });
}

// What of the page lies outside the viewport: every control of the window and its menus shown,
// the store's buttons and the panels' buttons; and the viewport itself, which on a phone must be
// the screen, not a desktop's width shown small.
function OutOfSight(page) {
  return page.evaluate(() => {
    const { module } = globalThis.olmara;
    const [width, height] = [document.documentElement.clientWidth, document.documentElement.clientHeight];
    const names = [...module.layoutControls().map((c) => c.name), ...module.layoutMenus().map((m) => m.name)];
    const elements = [...names.map((name) => document.getElementById(name)),
                      ...document.querySelectorAll("#store button, [data-opens]")];
    const out = elements.filter((e) => e.checkVisibility()).filter((e) => {
      const b = e.getBoundingClientRect();
      return b.left < 0 || b.top < 0 || b.right > width || b.bottom > height;
    }).map((e) => e.id || e.textContent);
    return { viewport: `${width} x ${height}`, across: document.documentElement.scrollWidth, out };
  });
}

// The panels shown, each with whether it lies wholly on screen, and the pairs of them (the window
// and the row of buttons under it among them) that overlap.
function Panels(page) {
  return page.evaluate(() => {
    const [width, height] = [document.documentElement.clientWidth, document.documentElement.clientHeight];
    const boxes = ["window", "store", "chronicle", "guide", "adviser"]
      .map((id) => [id, document.getElementById(id)]).filter(([, e]) => e.checkVisibility())
      .map(([id, e]) => [id, e.getBoundingClientRect()]);
    const inside = Object.fromEntries(boxes.slice(2).map(([id, b]) =>
      [id, b.left >= 0 && b.top >= 0 && b.right <= width && b.bottom <= height]));
    const overlaps = [];
    boxes.forEach(([a, p], i) => boxes.slice(i + 1).forEach(([b, q]) => {
      if (p.left < q.right && q.left < p.right && p.top < q.bottom && q.top < p.bottom) overlaps.push(`${a} ${b}`);
    }));
    return { inside, overlaps };
  });
}

// The panel's button under the window, by what it opens.
const Opener = (what) => `[data-opens="${what}"]`;

for (const screen of kScreens) {
  test(`at ${Name(screen)} every control is in sight and each panel opens wholly on screen`, async () => {
    const { page, context, failures } = await OnScreen(screen, "?seed=3");
    assert.deepEqual(await OutOfSight(page),
                     { viewport: `${screen.width} x ${screen.height}`, across: screen.width, out: [] });
    // The window keeps its proportions; on a large screen, its own size.
    const box = await page.locator("#window").boundingBox();
    assert.ok(Math.abs(box.width / box.height - 692 / 443) < 0.01, `${box.width} x ${box.height}`);
    if (!screen.touch) assert.deepEqual([box.width, box.height], [692, 443]);

    for (const what of ["guide", "chronicle", "adviser"]) {
      await Press(page, screen, Opener(what));
      await page.waitForSelector(`#${what}`, { state: "visible" });
      assert.deepEqual(await Panels(page), { inside: { [what]: true }, overlaps: [] }, `${what} alone`);
      await Press(page, screen, `#${what} .close`);
      await page.waitForSelector(`#${what}`, { state: "hidden" });
    }
    if (screen.width >= 1366) {
      for (const what of ["adviser", "guide", "chronicle"]) await Press(page, screen, Opener(what));
      await page.waitForSelector("#chronicle", { state: "visible" });
      assert.deepEqual(await Panels(page), { inside: { chronicle: true, guide: true, adviser: true }, overlaps: [] });
    }
    assert.deepEqual(failures, []);
    await context.close();
  });
}

test("the panels' buttons bear the keys and the status bar's words for them, in the player's language", async () => {
  const seen = [];
  for (const query of ["?seed=1", "?seed=1&lang=en"]) {
    const { page, context } = await OnScreen(kPhone, query);
    seen.push(await page.$$eval("[data-opens]", (buttons) => buttons.map((b) => b.textContent)));
    await context.close();
  }
  assert.deepEqual(seen, [["F1 справочник", "F2 летопись", "F3 советы"], ["F1 guide", "F2 chronicle", "F3 advice"]]);
});

// On a phone two panels stand one over the other below the window; three have no room there: they
// lie over the page, the one opened last on top, and each closes by its button.
test("on a phone the panels that do not fit lie over the page, the last opened on top", async () => {
  const { page, context, failures } = await OnScreen(kPhone, "?seed=3");
  const top = () => page.evaluate(() =>
    document.elementFromPoint(innerWidth / 2, innerHeight / 2).closest("#guide, #chronicle, #adviser")?.id ?? null);
  for (const what of ["adviser", "guide"]) {
    await page.tap(Opener(what));
    await page.waitForSelector(`#${what}`, { state: "visible" });
  }
  assert.deepEqual(await Panels(page), { inside: { guide: true, adviser: true }, overlaps: [] }, "two below the window");
  await page.tap(Opener("chronicle"));
  await page.waitForSelector("#chronicle", { state: "visible" });
  const all = await Panels(page);
  assert.deepEqual(all.inside, { chronicle: true, guide: true, adviser: true });
  assert.equal(all.overlaps.length, 9, all.overlaps.join(", ")); // the panels' three pairs, and each with both
  assert.equal(await top(), "chronicle");
  // The adviser's key brings it up again; closed, it lets the one opened before it be seen.
  await page.keyboard.press("F3");
  assert.equal(await top(), "adviser");
  await page.tap("#adviser .close");
  assert.deepEqual(await Panels(page), { inside: { chronicle: true, guide: true }, overlaps: [] }, "two fit again");
  assert.deepEqual(failures, []);
  await context.close();
});

// Where on the screen a cell's centre is shown, and the cell a built house stands on.
function CellCentre(page, cell) {
  return page.evaluate(([col, row]) => {
    const map = globalThis.olmara.module.layoutMap();
    const picture = [...document.querySelectorAll("#window canvas")].find((c) => c.width === map.pixels);
    const b = picture.getBoundingClientRect();
    const at = (k) => map.first + map.pitch * k + map.side / 2;
    return { id: picture.id, x: (at(col) * b.width) / map.pixels, y: (at(row) * b.height) / map.pixels };
  }, cell);
}

test("on a phone a colony is founded, built on and lived in by taps, each on the cell seen", async () => {
  const { page, context, failures } = await OnScreen(kPhone, "?seed=11");
  // The window scaled across the phone's own width, not a desktop's page shown small.
  const [across, shown] = await page.evaluate(() => [document.documentElement.clientWidth,
                                                     document.getElementById("window").getBoundingClientRect().width]);
  assert.equal(across, kPhone.width);
  assert.ok(shown > kPhone.width - 1 && shown <= kPhone.width, `the window ${shown} wide`);
  // The counter of years, the first.
  const year = () => page.evaluate(() =>
    document.getElementById(globalThis.olmara.module.layoutCounterControls()[0]).textContent);
  const before = await year();
  // A menu opens by a tap and closes at a tap beside it.
  await page.tap("#Game");
  assert.equal(await page.locator("#Game.open").count(), 1);
  await page.touchscreen.tap(200, 700);
  assert.equal(await page.locator("#Game.open").count(), 0);
  await page.tap("#Game");
  // Its rows as high as on the desktop, however small the window is drawn.
  const rows = await page.$$eval("#Game .item", (items) => items.map((i) => i.getBoundingClientRect().height));
  const look = await page.evaluate(() => globalThis.olmara.module.layoutWindow().menu);
  assert.deepEqual(rows, rows.map(() => look.rowHeight));
  await page.tap("#New");
  assert.notDeepEqual(await year(), before, "founded");
  const founded = await page.evaluate(() => globalThis.olmara.colony.shown().map);
  const house = await page.evaluate(() =>
    globalThis.olmara.module.layoutMenus().flatMap((m) => m.items ?? []).find((i) => i.name === "Dom").builds);

  // Two empty cells far apart, each pressed by a tap on its centre as the scaled window shows it.
  const empty = [[10, 9], [1, 10]];
  for (const [col, row] of empty) assert.equal(founded[col * 12 + row], 0, `cell ${col}, ${row} is empty`);
  for (const cell of empty) {
    await page.tap("#Stroyka");
    await page.tap("#Dom");
    const { id, x, y } = await CellCentre(page, cell);
    await page.tap(`#${id}`, { position: { x, y } });
  }
  const built = await page.evaluate(() => globalThis.olmara.colony.shown().map);
  const changed = built.map((kind, i) => [kind, i]).filter(([kind, i]) => kind !== founded[i]);
  assert.deepEqual(changed, empty.map(([col, row]) => [house, col * 12 + row]).sort((a, b) => a[1] - b[1]));

  const turn = await year();
  await page.tap("#Button5");
  assert.notEqual(await year(), turn, "a year passed");
  assert.deepEqual(failures, []);
  await context.close();
});

// The map's picture drawn smaller or larger than its own pixels, across its first row of cells. On a
// phone of three screen pixels to the page's, each grid line is drawn whole in its own colour, never
// blended into the ground; at one, every grid line still shows, where a nearest pixel drops some.
test("the scaled map is sharp where the screen is fine enough and loses no grid line where not", async () => {
  for (const scale of [3, 1]) {
    const { page, context } = await OnScreen(kPhone, "?seed=1", scale);
    const shot = await page.locator(`#${(await CellCentre(page, [0, 0])).id}`).screenshot();
    const seen = await page.evaluate(async ([png, scale]) => {
      const map = globalThis.olmara.module.layoutMap();
      const image = new Image();
      image.src = `data:image/png;base64,${png}`;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0);
      // A row across the middle of the first row of cells.
      const y = Math.round((map.first + map.side / 2) * (image.height / map.pixels));
      const row = context.getImageData(0, y, image.width, 1).data;
      const colour = (x) => (row[4 * x] << 16) | (row[4 * x + 1] << 8) | row[4 * x + 2];
      // The picture's own edges fall between the screen's pixels: blended with what is beside it.
      let blended = 0;
      for (let x = 2; x < image.width - 2; ++x) {
        if (colour(x) !== map.ground && colour(x) !== map.grid) ++blended;
      }
      let lines = 0; // runs of pixels that are not the ground's
      for (let x = 0; x < image.width; ++x) {
        if (colour(x) !== map.ground && (x === 0 || colour(x - 1) === map.ground)) ++lines;
      }
      return { blended: scale > 1 ? blended : 0, lines, wanted: map.cells + 1 };
    }, [shot.toString("base64"), scale]);
    assert.deepEqual(seen, { blended: 0, lines: seen.wanted, wanted: seen.wanted }, `at ${scale} screen pixels to the page's`);
    await context.close();
  }
});
