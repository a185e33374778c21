// The page without a mouse and through a screen reader, in Debian's headless Chromium: a colony
// played by the keys alone against the same one played by clicks, the accessibility tree that
// Chromium gives a screen reader (over the DevTools protocol) in both languages, and axe-core's
// audit of the window in each of its states.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { createRequire } from "node:module";

import { OpenPage, StartBrowser } from "./browser.mjs";

const require = createRequire(import.meta.url);
const kAxe = require.resolve("axe-core/axe.min.js");

// A new colony of this seed has its field at (3, 2) and a house at (4, 2).
const kSeed = "?seed=20240611";

// The colony played both ways, step by step: a house, the field's workers, a granary and years
// enough for a new field's food, then the census opened and closed.
//   choose MENU ITEM   a menu's item (MENU ITEM the same name for a command of the bar)
//   cell COLUMN ROW    a press on the map's cell
//   click CONTROL N    a button, N times
//   years N            N years passed
const kPlan = [
  ["choose", "Game", "New"],
  ["choose", "Stroyka", "Dom"], ["cell", 6, 4],
  ["cell", 3, 2], ["click", "Button3", 15], ["click", "Button1", 1],
  ["years", 1],
  ["choose", "Stroyka", "Zakrom"], ["cell", 6, 6],
  ["years", 7],
  ["choose", "Stroyka", "Polle"], ["cell", 9, 9],
  ["choose", "N2", "N2"], ["click", "ok", 1],
];

let session;

before(async () => {
  session = await StartBrowser();
});

after(async () => {
  await session?.close();
});

// The keyboard's side of the game: each press a real key in the page, the map's cursor followed.
class Keys {
  constructor(page) {
    this.page = page;
    this.cursor = { column: 1, row: 1 };
  }
  async press(key, times = 1) {
    for (let i = 0; i < times; ++i) await this.page.keyboard.press(key);
  }
  async focused() {
    return this.page.evaluate(() => {
      const e = document.activeElement;
      return { id: e.id, cell: e.classList.contains("map-cell"), visible: e.matches(":focus-visible") };
    });
  }
  // Tab, as often as it takes, to the control of that id (or to the map's cursor).
  async tabTo(id) {
    for (let i = 0; i < 80; ++i) {
      const at = await this.focused();
      if (id === null ? at.cell : at.id === id) return;
      await this.press("Tab");
    }
    throw new Error(`Tab never reaches ${id ?? "the map"}`);
  }
  // The menu bar opened by F10 on its first menu, the cursor's keys to the menu and its item, as
  // the layout orders them, then Enter.
  async choose(menu, item) {
    const menus = await this.page.evaluate(() => olmara.module.layoutMenus());
    const at = menus.findIndex((m) => m.name === menu);
    await this.press("F10");
    await this.press("ArrowRight", at);
    if (menus[at].items !== null) await this.press("ArrowDown", 1 + menus[at].items.findIndex((i) => i.name === item));
    await this.press("Enter");
  }
  async pressCell(column, row) {
    await this.tabTo(null);
    await this.press(column < this.cursor.column ? "ArrowLeft" : "ArrowRight", Math.abs(column - this.cursor.column));
    await this.press(row < this.cursor.row ? "ArrowUp" : "ArrowDown", Math.abs(row - this.cursor.row));
    this.cursor = { column, row };
    await this.press("Enter");
  }
  async step([verb, a, b]) {
    switch (verb) {
      case "choose": return this.choose(a, b);
      case "cell": return this.pressCell(a, b);
      case "click":
        await this.tabTo(a);
        return this.press(" ", b);
      case "years": return this.press("Control+Enter", a);
    }
    throw new Error(`no such step: ${verb}`);
  }
}

// The plan by the keys alone; the focus after each step.
async function PlayByKeys(page) {
  const keys = new Keys(page);
  const focus = [];
  for (const step of kPlan) {
    await keys.step(step);
    focus.push(await keys.focused());
  }
  return focus;
}

async function PlayByMouse(page) {
  const map = await page.evaluate(() => olmara.module.layoutMap());
  for (const [verb, a, b] of kPlan) {
    if (verb === "choose") {
      await page.click(`#${a}`);
      if (b !== a) await page.click(`#${b}`);
    } else if (verb === "cell") {
      const position = { x: map.first + map.pitch * (a - 1) + Math.floor(map.side / 2),
                         y: map.first + map.pitch * (b - 1) + Math.floor(map.side / 2) };
      await page.click("#Image3", { position });
    } else {
      for (let i = 0; i < (verb === "years" ? a : b); ++i) await page.click(verb === "years" ? "#Button5" : `#${a}`);
    }
  }
}

const Kept = (page) => page.evaluate(() => olmara.colony.saveFile().text);
const CellName = (page, { column, row }) =>
  page.getAttribute(`.map-cell[data-column="${column}"][data-row="${row}"]`, "aria-label");
const Step = (verb, a, b) => kPlan.findIndex((s) => s[0] === verb && s[1] === a && (b === undefined || s[2] === b));

test("a colony played by the keys alone is kept as the same one played by clicks", async () => {
  const byKeys = await OpenPage(session, kSeed);
  const focus = await PlayByKeys(byKeys.page);
  const kept = await Kept(byKeys.page);
  // A panel opened from the keyboard takes the focus, and gives it back to the map as it closes;
  // the keyboard's focus is drawn.
  assert.deepEqual(focus[Step("cell", 3, 2)], { id: "Button1", cell: false, visible: true }, "in the dialog");
  assert.deepEqual(focus[Step("click", "Button1")], { id: "", cell: true, visible: true }, "the dialog closed");
  assert.deepEqual(focus[Step("choose", "N2")], { id: "ok", cell: false, visible: true }, "in the census");
  assert.match(await CellName(byKeys.page, { column: 6, row: 4 }), /^Дом, столбец 6, ряд 4, ещё \d+ (год|года|лет)$/);
  assert.equal(await CellName(byKeys.page, { column: 9, row: 9 }), "Поле, столбец 9, ряд 9, ещё 95 лет");
  assert.deepEqual(byKeys.failures, []);
  await byKeys.page.close();

  const byMouse = await OpenPage(session, kSeed);
  await PlayByMouse(byMouse.page);
  assert.equal(kept, await Kept(byMouse.page));
  // Under the mouse no focus is drawn: the window looks as it always has.
  assert.equal(await byMouse.page.evaluate(() => document.querySelector(":focus-visible")), null);
  assert.deepEqual(byMouse.failures, []);
  await byMouse.page.close();
});

// The cursor stops at the map's edges, a menu and then the bar close on Escape, Escape gives up a
// chosen building, and the year passes from outside the map.
test("the keys that go back go back, and the year's key works from anywhere", async () => {
  const { page, failures } = await OpenPage(session, kSeed);
  const keys = new Keys(page);
  await keys.choose("Game", "New");
  await keys.tabTo(null);
  await keys.press("ArrowLeft", 2);
  await keys.press("ArrowUp", 2);
  assert.equal(await page.evaluate(() => `${document.activeElement.dataset.column},${document.activeElement.dataset.row}`), "1,1");
  await keys.press("F10");
  await keys.press("ArrowRight");
  await keys.press("ArrowDown");
  assert.equal(await page.isVisible("#Dom"), true, "the menu opened");
  assert.equal(await page.getAttribute("#Stroyka", "aria-expanded"), "true");
  await keys.press("Escape");
  assert.equal(await page.isVisible("#Dom"), false, "the menu closed");
  assert.equal(await page.getAttribute("#Stroyka", "aria-expanded"), "false");
  await keys.press("Escape"); // the bar left, the focus back on the map
  assert.equal((await keys.focused()).cell, true);
  await keys.choose("Stroyka", "Dom");
  await keys.press("Escape"); // the house given up: the cell stays empty
  const told = await page.textContent("#Memo1");
  await keys.press("Escape"); // nothing chosen now: nothing given up, nothing told in the log
  assert.equal(await page.textContent("#Memo1"), told);
  await keys.pressCell(1, 1);
  assert.equal(await CellName(page, { column: 1, row: 1 }), "пусто, столбец 1, ряд 1");
  // From the log, and from the turn's own button: one year each time.
  const year = async () => Number.parseInt(await page.textContent("#God"), 10);
  const before = await year();
  await keys.tabTo("Memo1");
  await keys.press("Control+Enter");
  await keys.tabTo("Button5");
  await keys.press("Control+Enter");
  assert.equal(await year(), before + 2);
  assert.equal((await keys.focused()).id, "Button5", "the focus stays where it was");
  assert.deepEqual(failures, []);
  await page.close();
});

// Undo and redo from anywhere in the page, by the letters' places where a Russian layout types
// none of the Latin ones, as the desktop's shortcuts take them; with Alt, or without Ctrl, a
// letter gives nothing.
test("the keys of undo and redo work from anywhere, on a Russian layout too", async () => {
  const { page, failures } = await OpenPage(session, kSeed);
  const keys = new Keys(page);
  await keys.choose("Game", "New");
  const year = async () => Number.parseInt(await page.textContent("#God"), 10);
  await keys.press("Control+Enter", 3);
  await keys.tabTo("Memo1");
  await keys.press("Control+z");
  assert.equal(await year(), 2);
  const typed = (key, code, shiftKey = false) => page.evaluate(([key, code, shiftKey]) => {
    const event = { key, code, ctrlKey: true, shiftKey, bubbles: true, cancelable: true };
    document.activeElement.dispatchEvent(new KeyboardEvent("keydown", event));
  }, [key, code, shiftKey]);
  await typed("я", "KeyZ");
  assert.equal(await year(), 1, "Ctrl+я");
  await typed("Я", "KeyZ", true);
  assert.equal(await year(), 2, "Ctrl+Shift+Я");
  await keys.tabTo(null);
  await typed("н", "KeyY");
  assert.equal(await year(), 3, "Ctrl+н, on the map");
  await keys.press("Control+Alt+z");
  await keys.press("z");
  await keys.press("Shift+Z");
  assert.equal(await year(), 3);
  assert.deepEqual(failures, []);
  await page.close();
});

// Run in the page: the counters' controls, each with the name it should be read by, what it
// counts and its value (a counter without a hint says what it counts in its text).
function CounterNames() {
  return olmara.module.layoutCounterControls().filter((name) => name !== "").map((name) => {
    const e = document.getElementById(name);
    return [name, e.title === "" ? e.textContent : `${e.title}: ${e.textContent}`];
  });
}

// The accessibility tree as Chromium gives it to a screen reader.
async function AxTree(page) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send("Accessibility.getFullAXTree");
  const { root } = await cdp.send("DOM.getDocument", { depth: 0 });
  const named = async (selector) => {
    const { nodeId } = await cdp.send("DOM.querySelector", { nodeId: root.nodeId, selector });
    const { nodes: [node] } = await cdp.send("Accessibility.getPartialAXTree", { nodeId, fetchRelatives: false });
    return { role: node.role?.value, name: node.name?.value };
  };
  return { nodes, named };
}

const kLanguages = [
  { language: "Russian", query: "", map: "карта колонии", food: "еда: 10000",
    field: "Поле, столбец 3, ряд 2, ещё 95 лет", empty: "пусто, столбец 1, ряд 1",
    cell: /^(.+), столбец (\d+), ряд (\d+)(, ещё \d+ (год|года|лет))?$/ },
  { language: "English", query: "&lang=en", map: "the colony's map", food: "food: 10000",
    field: "Field, column 3, row 2, 95 years left", empty: "empty, column 1, row 1",
    cell: /^(.+), column (\d+), row (\d+)(, \d+ years? left)?$/ },
];

for (const { language, query, map, food, field, empty, cell } of kLanguages) {
  test(`in ${language} a screen reader finds the map's 144 cells and the counters named`, async () => {
    const { page, failures } = await OpenPage(session, kSeed + query);
    await page.click("#Game");
    await page.click("#New");
    const { nodes, named } = await AxTree(page);
    const grids = nodes.filter((n) => n.role?.value === "grid");
    assert.deepEqual(grids.map((n) => n.name?.value), [map]);
    const cells = nodes.filter((n) => n.role?.value === "gridcell").map((n) => n.name?.value ?? "");
    const places = new Set();
    for (const name of cells) {
      const [, , column, row] = name.match(cell) ?? assert.fail(`a cell named "${name}"`);
      places.add(`${column},${row}`);
    }
    assert.equal(places.size, 144, "every cell once");
    assert.ok(cells.includes(field), `${field} among the cells`);
    assert.ok(cells.includes(empty), `${empty} among the cells`);
    const counters = await page.evaluate(CounterNames);
    for (const [name, wanted] of counters) assert.deepEqual(await named(`#${name}`), { role: "group", name: wanted }, name);
    assert.ok(counters.some(([, name]) => name === food), `${food} among the counters`);
    assert.equal((await named("#Memo1")).role, "log");
    // A command's lines come into the log as a node of their own: the live region reads them
    // alone. (A year's lines take the log's place whole.)
    const lines = await page.evaluate(() => {
      globalThis.earlier = { node: document.getElementById("Memo1").firstChild, lines: olmara.colony.shown().log.length };
      return globalThis.earlier.lines;
    });
    await page.click("#Stroyka");
    await page.click("#Dom");
    const added = await page.evaluate(() => {
      const memo = document.getElementById("Memo1");
      return { kept: memo.firstChild === earlier.node, last: memo.lastChild.textContent,
               lines: olmara.colony.shown().log.slice(earlier.lines) };
    });
    assert.equal(added.kept, true, "the earlier lines stay as they were");
    assert.ok(added.lines.length > 0 && lines > 0);
    assert.equal(added.last, `\n${added.lines.join("\n")}`);
    await page.click("#Stroyka");
    await page.click("#N1");
    await page.click(`#Image3`, { position: { x: 78, y: 47 } }); // the field's dialog
    assert.deepEqual(await named("#Kletka"), { role: "region", name: field.split(",")[0] });
    assert.deepEqual(failures, []);
    await page.close();
  });
}

// The serious and the critical of axe-core's findings, as "rule: where". The window's colours
// are the game's own, kept as they are unless the player asks for more contrast: so the contrast
// of the texts is audited with more contrast asked for, everything else as the page is shown.
async function Audit(page) {
  await page.addScriptTag({ path: kAxe });
  const run = async (contrast, options) => {
    await page.emulateMedia({ contrast });
    return page.evaluate(async (options) => {
      const { violations } = await axe.run(document, options);
      return violations.filter((v) => ["serious", "critical"].includes(v.impact))
        .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
    }, options);
  };
  const found = [...await run("more", { runOnly: ["color-contrast"] }),
                 ...await run("no-preference", { rules: { "color-contrast": { enabled: false } } })];
  await page.emulateMedia({ contrast: null });
  return found;
}

test("axe-core finds nothing serious in any state of the window", async () => {
  const { page, failures } = await OpenPage(session, kSeed);
  // A year taken back leaves only its redo to give; the chronicle's table opened on a row's menu.
  const rowMenu = async () => {
    await page.keyboard.press("F2");
    await page.click("#chronicle .tab >> nth=1");
    await page.click('#chronicle .table .row[data-year="0"]', { button: "right" });
  };
  const states = [["before a colony", []], ["in play", [["#Game", "#New"]]],
                  ["a year taken back", [["#Button5", '#backButtons > [data-gives="Undo"]']]],
                  ["a menu open", [["#Stroyka"]]],
                  ["the dialog open", [["#Stroyka"], [78, 47]]], ["the census open", [["#Button1", "#N2"]]],
                  ["a row's menu in the chronicle", [["#ok"], rowMenu]]];
  const found = [];
  for (const [state, clicks] of states) {
    for (const click of clicks) {
      if (typeof click === "function") await click();
      else if (typeof click[0] === "number") await page.click("#Image3", { position: { x: click[0], y: click[1] } });
      else for (const selector of click) await page.click(selector);
    }
    for (const finding of await Audit(page)) found.push(`${state}: ${finding}`);
  }
  assert.deepEqual(found, []);
  assert.deepEqual(failures, []);
  await page.close();
});
