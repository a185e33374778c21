// Beside the window, as on the desktop: the guide (F1) drawn from the rules' guide, the adviser
// (F3) following the colony after every command, and the status bar's keys with the count of
// warnings, as much of them as fits the part in its own font. Needs OLMARA_WEB_SITE and
// playwright-core.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";

import { OpenPage, StartBrowser } from "./browser.mjs";

const kLodge = 4; // colony::bkLodge

let session;

before(async () => {
  session = await StartBrowser();
});

after(async () => {
  await session?.close();
});

test("the guide tells the lodge's price from the catalogue, beside its picture", async () => {
  const { page, failures } = await OpenPage(session, "?seed=1");
  await page.keyboard.press("F1");
  await page.waitForSelector("#guide", { state: "visible" });
  await page.waitForFunction(() => [...document.querySelectorAll("#guide img")].every((i) => i.complete));
  const seen = await page.evaluate((kind) => {
    const { module } = globalThis.olmara;
    const lodge = module.catalogueEntryForTests(kind);
    const row = [...document.querySelectorAll("#guide tr")]
      .find((tr) => tr.cells[0]?.textContent === lodge.title);
    const image = row?.cells[0].querySelector("img");
    return {
      lodge,
      caption: document.querySelector("#guide .caption").textContent,
      header: [...document.querySelector("#guide th").parentElement.cells].slice(1, 5).map((c) => c.textContent),
      cells: row ? [...row.cells].slice(1, 5).map((c) => c.textContent) : null,
      picture: image?.getAttribute("src"),
      drawn: image ? image.naturalWidth > 0 : false,
      wanted: `Image/${module.layoutPictures().buildings[kind]}`,
      about: [...document.querySelectorAll("#guide h2, #guide h3")].some((h) => h.textContent === lodge.title &&
        h.querySelector("img")?.getAttribute("src") === `Image/${module.layoutPictures().buildings[kind]}`),
    };
  }, kLodge);
  assert.equal(seen.caption.startsWith("Справочник"), true, seen.caption);
  assert.deepEqual(seen.header, ["Дерево", "Камень", "Шкуры", "Еда"]);
  assert.ok(seen.cells, `a row of the lodge, ${seen.lodge.title}`);
  const figure = (text) => (text === "—" ? 0 : Number(text.replace(/\D/g, "")));
  const { wood, stone, hides, food } = seen.lodge;
  assert.deepEqual(seen.cells.map(figure), [wood, stone, hides, food]);
  assert.equal(seen.picture, seen.wanted);
  assert.equal(seen.drawn, true, "the lodge's picture is drawn");
  assert.equal(seen.about, true, "the lodge's own part, its picture in its title");
  assert.deepEqual(failures, []);
  await page.close();
});

// The guide's panel as the page shows it: its whole text, caption and all.
async function GuideText(query) {
  const { page, failures } = await OpenPage(session, query);
  await page.keyboard.press("F1");
  await page.waitForSelector("#guide", { state: "visible" });
  const text = await page.evaluate(() => document.getElementById("guide").innerText);
  const header = await page.evaluate(() =>
    [...document.querySelector("#guide th").parentElement.cells].slice(1, 5).map((c) => c.textContent));
  assert.deepEqual(failures, []);
  await page.close();
  return { text, header };
}

test("in English the guide has no Russian left and every figure of the Russian one, in order", async () => {
  const russian = await GuideText("?seed=1");
  const english = await GuideText("?seed=1&lang=en");
  assert.equal(english.text.match(/\S*[\u0400-\u04FF]\S*/)?.[0], undefined);
  assert.deepEqual(english.header, ["Wood", "Stone", "Hides", "Food"]);
  assert.ok(english.text.startsWith("Guide"), english.text.slice(0, 40));
  const figures = (text) => text.match(/\d+/g);
  assert.deepEqual(figures(english.text), figures(russian.text));
});

// The open panels' boxes, in the page's pixels.
function Boxes(page) {
  return page.evaluate(() => Object.fromEntries(["window", "chronicle", "guide", "adviser"].map((id) => {
    const e = document.getElementById(id);
    const b = e.getBoundingClientRect();
    const [x, y] = [scrollX, scrollY];
    return [id, e.checkVisibility() ? [b.left + x, b.top + y, b.right + x, b.bottom + y] : null];
  })));
}

test("F1, F2 and F3 open their panels beside the window and one another, whatever is open", async () => {
  const { page, failures } = await OpenPage(session, "?seed=2");
  for (const [key, id] of [["F3", "adviser"], ["F1", "guide"], ["F2", "chronicle"]]) {
    await page.keyboard.press(key);
    await page.waitForSelector(`#${id}`, { state: "visible" });
  }
  const boxes = await Boxes(page);
  const ids = Object.keys(boxes);
  for (const id of ids) assert.ok(boxes[id], `${id} shown`);
  for (const [i, a] of ids.entries()) {
    for (const b of ids.slice(i + 1)) {
      const [p, q] = [boxes[a], boxes[b]];
      const apart = p[2] <= q[0] || q[2] <= p[0] || p[3] <= q[1] || q[3] <= p[1];
      assert.ok(apart, `${a} ${p} and ${b} ${q} overlap`);
    }
  }
  // Closed, a panel gives its place back; its key opens it again.
  await page.click("#guide .close");
  assert.equal((await Boxes(page)).guide, null);
  assert.ok((await Boxes(page)).adviser[0] < boxes.adviser[0], "the adviser moved up to the chronicle");
  await page.keyboard.press("F1");
  assert.deepEqual((await Boxes(page)).guide, boxes.guide);
  assert.deepEqual(failures, []);
  await page.close();
});

// The adviser's heading and warnings, the status bar's keys and whether their line fits the part,
// and the warnings as the binding gives them.
function Shown(page) {
  return page.evaluate(() => {
    const part = document.getElementById("StatusBar1Panel1");
    const inside = part.getBoundingClientRect();
    // The keys' one line across and up and down inside the part's frame, in the part's own font.
    const range = document.createRange();
    range.selectNodeContents(part.querySelector("span"));
    const b = range.getBoundingClientRect();
    const fit = range.getClientRects().length === 1 && b.left >= inside.left + 1 &&
                b.right <= inside.right - 1 && b.top >= inside.top + 1 && b.bottom <= inside.bottom - 1 &&
                getComputedStyle(part.querySelector("span")).fontSize ===
                  getComputedStyle(document.getElementById("StatusBar1Panel0")).fontSize;
    return {
      heading: document.querySelector("#adviser .heading").textContent,
      warnings: [...document.querySelectorAll("#adviser .warning")].map((p) => p.textContent),
      keys: part.innerText,
      fit,
      bound: globalThis.olmara.colony.warnings().warnings.map((text) => `• ${text}`),
    };
  });
}

test("a warning comes and goes with the colony, in the adviser and in the status bar", async () => {
  const { page, failures } = await OpenPage(session, "?seed=20240611");
  await page.keyboard.press("F3");
  const none = await Shown(page);
  assert.match(none.heading, /^Колонии ещё нет/);
  assert.deepEqual(none.warnings, []);
  assert.equal(none.keys, "F3 советы: 0 · F1 · F2");
  assert.ok(none.fit);

  // Nothing makes wood or hides yet, and the colony's field at (3, 2) has nobody on it: what the
  // fields give falls short.
  await page.click("#Game");
  await page.click("#New");
  const founded = await Shown(page);
  assert.equal(founded.heading, "Советник даёт 3 совета:");
  assert.equal(founded.warnings.length, 3);
  assert.match(founded.warnings[0], /^• Дерева сейчас ничто не даёт/);
  assert.match(founded.warnings[1], /^• Шкур сейчас ничто не даёт/);
  assert.match(founded.warnings[2], /^• Еды добывается меньше, чем съедается/);
  assert.deepEqual(founded.warnings, founded.bound);
  assert.equal(founded.keys, "F3 советы: 3 · F1 · F2");
  assert.ok(founded.fit);

  // Workers on the field, one press at a time, until nobody is left free to bear children.
  await page.click("#Image3", { position: { x: 78, y: 47 } });
  let barren = null;
  for (let worker = 1; worker <= 100 && barren === null; ++worker) {
    await page.click("#Button3");
    const now = await Shown(page);
    assert.deepEqual(now.warnings, now.bound, `with ${worker} workers`);
    if (now.warnings.length > 3) barren = now;
  }
  assert.ok(barren, "a fourth warning came");
  assert.equal(barren.heading, "Советник даёт 4 совета:");
  assert.deepEqual(barren.warnings.slice(0, 3), founded.warnings);
  assert.match(barren.warnings[3], /^• Никто не родится/);
  assert.equal(barren.keys, "F3 советы: 4 · F1 · F2");

  // Workers off again, one at a time, until a woman is free: the fourth warning goes.
  let back = null;
  for (let worker = 1; worker <= 100 && back === null; ++worker) {
    await page.click("#Button2");
    const now = await Shown(page);
    assert.deepEqual(now.warnings, now.bound, `with ${worker} workers taken off`);
    if (now.warnings.length < 4) back = now;
  }
  assert.ok(back, "the fourth warning went");
  assert.deepEqual(back.warnings, founded.warnings);
  assert.equal(back.keys, "F3 советы: 3 · F1 · F2");
  assert.ok(back.fit);

  // No year's account before the first turn; after it, the module's account under the warnings.
  const year = () => page.evaluate(() => ({
    shown: [...document.querySelectorAll("#adviser .year > *")].map((line) => line.textContent),
    bound: globalThis.olmara.colony.warnings().year,
  }));
  assert.deepEqual((await year()).shown, []);
  await page.click("#Button1");
  await page.click("#Button5");
  const passed = await year();
  assert.equal(passed.shown[0], "Итоги прошлого хода (сейчас год 1):");
  assert.deepEqual(passed.shown, passed.bound);
  assert.deepEqual(failures, []);
  await page.close();
});

// Under ?lang=en the adviser's panel, its caption, heading, warnings and the year's account, has
// no Russian letter left.
test("the adviser speaks English under ?lang=en", async () => {
  const { page, failures } = await OpenPage(session, "?seed=20240611&lang=en");
  await page.keyboard.press("F3");
  await page.waitForSelector("#adviser", { state: "visible" });
  const panel = () => page.evaluate(() => {
    const adviser = document.getElementById("adviser");
    return { text: adviser.innerText, label: adviser.getAttribute("aria-label") };
  });
  const none = await panel();
  assert.match(none.text, /There is no colony yet: found one with "Game" → "New"\./);
  assert.equal(none.label, "Advice to the elder");
  await page.click("#Game");
  await page.click("#New");
  await page.click("#Button5");
  const passed = await panel();
  assert.match(passed.text, /The adviser has \d+ warnings?:/);
  assert.match(passed.text, /The last turn \(now year 1\):/);
  assert.doesNotMatch(passed.text, /[\u0400-\u04FF]/, passed.text);
  assert.deepEqual(failures, []);
  await page.close();
});
