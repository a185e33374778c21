// The chronicle's panel in Debian's headless Chromium: it follows the turns, the wheel and a drag
// change the years shown, the pointer shows a year's figures, the table and the people show the
// right rows, sorted and filtered, and the CSV download is the desktop's file byte for byte. Needs
// OLMARA_WEB_SITE (the built site/) and playwright-core on NODE_PATH.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";

import { OpenPage, StartBrowser } from "./browser.mjs";
import { GrowColony, NewColony, OpenChronicle } from "./chronicle_support.mjs";

// The desktop's file of seed 77, a new colony and 40 years (tests/window/chronicle_test.cpp).
const kDesktopCsv = readFileSync(new URL("fixtures/chronicle-seed77-40.csv", import.meta.url));
const kCsvRows = kDesktopCsv.toString("utf8").trimEnd().split("\n").map((line) => line.split(","));
// A colony of year 1 kept before files kept a journal.
const kVersion2 = readFileSync(new URL("../../tests/saves/fixtures/colony-v2.olmara", import.meta.url), "utf8");

let session;

before(async () => {
  session = await StartBrowser();
});

after(async () => {
  await session?.close();
});

async function PassYears(page, years) {
  for (let i = 0; i < years; ++i) await page.click("#Button5");
}

const Span = (page) => page.evaluate(() => {
  const panel = document.getElementById("chronicle");
  return { first: Number(panel.dataset.first), last: Number(panel.dataset.last),
           text: document.getElementById("span").textContent };
});

async function Tab(page, index) {
  await page.click(`#chronicle .tab >> nth=${index}`);
}

// The rows a virtual list has drawn, as texts.
const DrawnRows = (page, which) => page.evaluate((which) => [...document.querySelectorAll(
  `#chronicle .${which} .body .row`)].map((row) => [...row.children].map((c) => c.textContent)), which);

// Seed 5's page with the test build's long colony in place, on the chronicle's tab `tab`.
async function OpenLongColony(years, records, tab) {
  const opened = await OpenPage(session, "?seed=5");
  await NewColony(opened.page);
  await OpenChronicle(opened.page);
  await GrowColony(opened.page, years, records);
  await Tab(opened.page, tab);
  return opened;
}

// A virtual list's drawn rows of a long colony: only a screenful of them.
async function RowsInSight(page, which) {
  const rows = await DrawnRows(page, which);
  assert.ok(rows.length > 10 && rows.length < 60, `${rows.length} rows drawn`);
  return rows;
}

test("the chronicle follows the turns and a new colony, in charts, headings and table", async () => {
  const { page, failures } = await OpenPage(session, "?seed=77");
  await NewColony(page);
  await OpenChronicle(page);
  assert.deepEqual(await Span(page), {
    first: 0, last: 0,
    text: "Все годы: 0–0. Колесо мыши — масштаб, перетаскивание — сдвиг.",
  });
  // The years' axis marks whole years only, however few years there are.
  const marks = async (year) => {
    const text = await page.getAttribute("#chronicle", "data-marks");
    assert.match(text, /^[0-9]+( [0-9]+)*$/, `the marks at year ${year}`);
  };
  await marks(0);
  await PassYears(page, 3);
  await marks(3);
  await PassYears(page, 2);
  assert.equal((await Span(page)).text, "Все годы: 0–5. Колесо мыши — масштаб, перетаскивание — сдвиг.");
  // Every chart holds the six years; the headings tell the last one.
  const lengths = await page.evaluate(() => [...document.querySelectorAll("#chronicle .chart")]
    .map((chart) => chart.querySelectorAll(".u-over").length));
  assert.deepEqual(lengths, [1, 1, 1]);
  const heading = await page.textContent("#peopleFigures");
  const year5 = kCsvRows[6];
  assert.equal(heading,
    `Люди — год 5: ■ жители ${year5[1]}, ■ дети ${year5[2]}, ■ свободные ${year5[3]}, ■ БОМЖи ${year5[4]}`);
  // The table has a row a year, the latest in sight.
  await Tab(page, 1);
  const rows = await DrawnRows(page, "table");
  assert.deepEqual(rows, kCsvRows.slice(1, 7));
  await PassYears(page, 1);
  assert.deepEqual((await DrawnRows(page, "table")).at(-1), kCsvRows[7]);
  // A new colony starts the chronicle again.
  await NewColony(page);
  assert.deepEqual(await DrawnRows(page, "table"), [kCsvRows[1]]);
  await Tab(page, 0);
  assert.equal((await Span(page)).text, "Все годы: 0–0. Колесо мыши — масштаб, перетаскивание — сдвиг.");
  assert.deepEqual(failures, []);
  await page.close();
});

test("the pointer over a chart shows that year's figures on every chart", async () => {
  const { page, failures } = await OpenPage(session, "?seed=77");
  await NewColony(page);
  await PassYears(page, 40);
  await OpenChronicle(page);
  const box = await page.locator("#stores .u-over").boundingBox();
  // Over the middle of the plot: a year near 20, whichever the library rounds to.
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  const year = Number(await page.getAttribute("#chronicle", "data-year"));
  assert.ok(year >= 18 && year <= 22, `year ${year}`);
  const row = kCsvRows[year + 1];
  assert.equal(await page.textContent("#storesFigures"),
    `Запасы — год ${year}: ■ еда ${row[9]}, ■ дерево ${row[10]}, ■ камень ${row[11]}, ■ шкуры ${row[12]}`);
  assert.equal(await page.textContent("#birthsFigures"),
    `Рождения и смерти — год ${year}: ■ родилось ${row[5]}, ■ умерло от старости ${row[7]}, ■ от голода ${row[8]}`);
  // Off the plot: the last year again.
  await page.mouse.move(box.x + box.width / 2, box.y - 60);
  assert.match(await page.textContent("#peopleFigures"), /^Люди — год 40: /);
  assert.deepEqual(failures, []);
  await page.close();
});

test("the wheel zooms around the pointer, a drag pans, and the two buttons go back", async () => {
  const { page, failures } = await OpenPage(session, "?seed=5");
  await NewColony(page);
  await OpenChronicle(page);
  await GrowColony(page, 2000, 100);
  await page.waitForFunction(() => document.getElementById("chronicle").dataset.last === "1999");
  const box = await page.locator("#people .u-over").boundingBox();
  const at = { x: box.x + box.width * 0.75, y: box.y + box.height / 2 };
  await page.mouse.move(at.x, at.y);
  const under = Number(await page.getAttribute("#chronicle", "data-year"));
  await page.mouse.wheel(0, -100); // a notch towards the screen: in by a fifth
  let span = await Span(page);
  assert.ok(span.last - span.first < 1999 * 0.85 && span.last - span.first > 1999 * 0.75, JSON.stringify(span));
  assert.equal(span.text, `Годы ${span.first}–${span.last} из 0–1999. Колесо мыши — масштаб, перетаскивание — сдвиг.`);
  // The year under the pointer stays under it, give or take the rounding of a pixel.
  await page.mouse.move(at.x + 1, at.y);
  await page.mouse.move(at.x, at.y);
  const still = Number(await page.getAttribute("#chronicle", "data-year"));
  assert.ok(Math.abs(still - under) <= 4, `${under} then ${still}`);
  for (let i = 0; i < 12; ++i) await page.mouse.wheel(0, -100);
  span = await Span(page);
  const width = span.last - span.first;
  assert.ok(width < 200, JSON.stringify(span));
  // A drag to the right by a quarter of the plot shows years a quarter of the span earlier.
  const middle = box.x + box.width / 2;
  await page.mouse.move(middle - box.width / 8, at.y);
  await page.mouse.down();
  await page.mouse.move(middle - box.width / 4, at.y, { steps: 4 }); // back and forth first
  await page.mouse.move(middle + box.width / 8, at.y, { steps: 4 });
  await page.mouse.up();
  const panned = await Span(page);
  assert.equal(panned.last - panned.first, width);
  assert.ok(Math.abs(span.first - panned.first - width / 4) <= 2, `${JSON.stringify(span)} → ${JSON.stringify(panned)}`);
  // The pointer away from the charts, the headings tell the last year in view.
  await page.mouse.move(middle, box.y - 60);
  assert.ok(panned.last < 1999, JSON.stringify(panned));
  assert.match(await page.textContent("#peopleFigures"), new RegExp(`^Люди — год ${panned.last}: `));
  await page.mouse.move(at.x, at.y);
  // Zoomed out past every year: all of them.
  for (let i = 0; i < 40; ++i) await page.mouse.wheel(0, 100);
  assert.deepEqual(await Span(page), { first: 0, last: 1999,
    text: "Все годы: 0–1999. Колесо мыши — масштаб, перетаскивание — сдвиг." });
  await page.click("#lastYears");
  assert.deepEqual(await Span(page), { first: 1900, last: 1999,
    text: "Последние 100 лет: 1900–1999. Колесо мыши — масштаб, перетаскивание — сдвиг." });
  assert.ok(await page.isEnabled("#allYears"));
  await page.click("#allYears");
  assert.equal((await Span(page)).first, 0);
  assert.ok(!(await page.isEnabled("#allYears")));
  assert.deepEqual(failures, []);
  await page.close();
});

test("the table draws only the rows in sight, from the chronicle's figures", async () => {
  const { page, failures } = await OpenLongColony(5000, 10, 1);
  let rows = await RowsInSight(page, "table");
  assert.equal(rows.at(-1)[0], "4999");
  // Scrolled to the top: year 0 first, the header over the rows.
  await page.evaluate(() => { document.querySelector("#chronicle .table .rows").scrollTop = 0; });
  await page.waitForFunction(() => document.querySelector("#chronicle .table .body .row").dataset.row === "0");
  rows = await DrawnRows(page, "table");
  assert.equal(rows[0][0], "0");
  const header = await page.evaluate(() => [...document.querySelectorAll("#chronicle .table .header .cell")]
    .map((c) => c.textContent));
  assert.equal(header.join(",").replaceAll("\n", " "), kCsvRows[0].join(","));
  // Each drawn row is the year's figures as the CSV has them.
  const csv = await page.evaluate(() => new TextDecoder().decode(
    globalThis.olmara.colony.chronicle().csvBytes()));
  const lines = csv.trimEnd().split("\n");
  for (const row of rows) assert.equal(row.join(","), lines[Number(row[0]) + 1]);
  assert.deepEqual(failures, []);
  await page.close();
});

test("the people: one row each, sorted by a header's press, filtered, counted", async () => {
  const { page, failures } = await OpenLongColony(300, 20000, 2);
  const counts = () => page.textContent("#peopleCounts");
  const homeless = Number((await counts()).match(/из них БОМЖей: (\d+)/)[1]);
  assert.equal(await counts(), `Всего жило: 20000 · живых: 60 · из них БОМЖей: ${homeless} · в списке: 20000`);
  let rows = await RowsInSight(page, "people");
  assert.deepEqual(rows.slice(0, 3).map((r) => r[0]), ["1", "2", "3"]);
  // Age, up then down; equal ages in the census's order.
  const header = (c) => page.click(`#chronicle .people .header .cell >> nth=${c}`);
  await header(3);
  rows = await DrawnRows(page, "people");
  for (let i = 1; i < rows.length; ++i) {
    const [a, b] = [rows[i - 1], rows[i]];
    assert.ok(Number(a[3]) < Number(b[3]) || (a[3] === b[3] && Number(a[0]) < Number(b[0])), `${a} before ${b}`);
  }
  assert.equal(rows[0][3], "0");
  await header(3);
  rows = await DrawnRows(page, "people");
  assert.equal(rows[0][3], "69");
  assert.equal(await page.getAttribute("#chronicle .people .header .cell >> nth=3", "data-sort"), "down");
  // The living, then the living homeless, then an occupation among them.
  await page.check("#livingOnly");
  assert.match(await counts(), /· в списке: 60$/);
  rows = await DrawnRows(page, "people");
  assert.ok(rows.length > 10 && rows.length < 60, `${rows.length} rows drawn`);
  assert.ok(rows.every((r) => r[6] === "живой человек"));
  assert.ok(rows.every((r) => r[5] === "есть" || r[5] === "нет"), String(rows.map((r) => r[5])));
  await page.check("#homelessOnly");
  rows = await DrawnRows(page, "people");
  assert.ok(rows.every((r) => r[5] === "нет"));
  await page.selectOption("#job", { label: "мертвец" });
  assert.match(await counts(), /· в списке: 0$/);
  await page.uncheck("#livingOnly");
  await page.uncheck("#homelessOnly");
  assert.match(await counts(), /· в списке: 19940$/);
  // By name, A to Я.
  await header(1);
  rows = await DrawnRows(page, "people");
  assert.ok(rows.every((r, i) => i === 0 || rows[i - 1][1].localeCompare(r[1], "ru") <= 0), String(rows.map((r) => r[1])));
  assert.deepEqual(failures, []);
  await page.close();
});

test("the people follow the real game's turns", async () => {
  const { page, failures } = await OpenPage(session, "?seed=77");
  await NewColony(page);
  await OpenChronicle(page);
  await Tab(page, 2);
  assert.match(await page.textContent("#peopleCounts"), /^Всего жило: 15 · живых: 15 · из них БОМЖей: 0 · в списке: 15$/);
  await PassYears(page, 12);
  const living = kCsvRows[13][1];
  assert.match(await page.textContent("#peopleCounts"), new RegExp(`· живых: ${living} ·`));
  await page.check("#livingOnly");
  assert.match(await page.textContent("#peopleCounts"), new RegExp(`· в списке: ${living}$`));
  const drawn = await DrawnRows(page, "people");
  assert.ok(drawn.length > 0 && drawn.every((r) => r[6] === "живой человек"));
  assert.deepEqual(failures, []);
  await page.close();
});

// The table's rows chosen by the pointer or the cursor's keys; the return offered for a year the
// game can go back to, from the button or the row's menu, and then the chronicle cut at that year.
test("a row's year is returned to from the table's button or its menu, and the chronicle ends there", async () => {
  const { page, failures } = await OpenPage(session, "?seed=77");
  await NewColony(page);
  await PassYears(page, 10);
  await OpenChronicle(page);
  await Tab(page, 1);
  const row = (year) => `#chronicle .table .row[data-year="${year}"]`;
  const chosen = () => page.$$eval("#chronicle .table .row.chosen", (rows) => rows.map((r) => r.dataset.year));
  assert.equal(await page.isDisabled("#returnToYear"), true, "no row chosen");
  await page.click(row(4));
  assert.deepEqual(await chosen(), ["4"]);
  assert.equal(await page.isEnabled("#returnToYear"), true);
  await page.focus("#chronicle .table .rows");
  await page.keyboard.press("ArrowUp");
  await page.keyboard.press("ArrowUp");
  await page.keyboard.press("ArrowDown");
  assert.deepEqual(await chosen(), ["3"]);
  await page.click("#returnToYear");
  assert.match(await page.textContent("#God"), /^3 /);
  assert.deepEqual((await DrawnRows(page, "table")).map((r) => r[0]), ["0", "1", "2", "3"]);
  assert.deepEqual(await chosen(), [], "the rows are another colony's");
  assert.equal(await page.isDisabled("#returnToYear"), true);

  await page.click(row(1), { button: "right" });
  assert.equal(await page.isVisible("#rowReturnToYear"), true);
  await page.keyboard.press("Escape");
  assert.equal(await page.isVisible("#rowReturnToYear"), false, "Escape closes the menu");
  await page.click(row(1), { button: "right" });
  await page.click("#rowReturnToYear");
  assert.equal(await page.isVisible("#rowReturnToYear"), false);
  assert.deepEqual((await DrawnRows(page, "table")).map((r) => r[0]), ["0", "1"]);
  await Tab(page, 0);
  assert.equal((await Span(page)).text, "Все годы: 0–1. Колесо мыши — масштаб, перетаскивание — сдвиг.");

  // A colony of a file without a journal goes no further back than the year it was opened in.
  // Opened as a player opens a file, under the window: the window drawn whole again.
  const opened = await page.evaluate(() => Number(document.body.dataset.opened ?? 0));
  await page.setInputFiles("#openFileInput", { name: "colony-v2.olmara", mimeType: "application/octet-stream", buffer: Buffer.from(kVersion2) });
  await page.waitForFunction((n) => Number(document.body.dataset.opened ?? 0) > n, opened);
  await Tab(page, 1);
  await page.click(row(0));
  assert.equal(await page.isDisabled("#returnToYear"), true, "a year before the file was opened");
  await page.click(row(1), { button: "right" });
  assert.equal(await page.isDisabled("#rowReturnToYear"), true, "the year it was opened in, nothing given yet");
  await page.keyboard.press("Escape");
  await page.click("#Button1"); // its building dialog closed: a command given in that year
  await page.click(row(1), { button: "right" });
  assert.equal(await page.isEnabled("#rowReturnToYear"), true, "the year it was opened in, once a command was given");
  assert.deepEqual(failures, []);
  await page.close();
});

test("the CSV download is the desktop's file of the same game, byte for byte", async () => {
  const { page, failures } = await OpenPage(session, "?seed=77");
  await NewColony(page);
  await PassYears(page, 40);
  await OpenChronicle(page);
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#saveCsv")]);
  assert.equal(download.suggestedFilename(), "летопись.csv");
  const chunks = [];
  for await (const chunk of await download.createReadStream()) chunks.push(chunk);
  assert.ok(Buffer.concat(chunks).equals(kDesktopCsv), "the page's CSV differs from the desktop's");
  assert.deepEqual(failures, []);
  await page.close();
});

// Run in the page: every text of the chronicle's panel with a Cyrillic letter, as "where: text",
// but for the colonists' names.
function RussianInChronicle() {
  const cyrillic = /[\u0400-\u04FF]/;
  const panel = document.getElementById("chronicle");
  const found = [];
  if (cyrillic.test(panel.getAttribute("aria-label"))) found.push(`the panel: ${panel.getAttribute("aria-label")}`);
  for (const element of [panel, ...panel.querySelectorAll("*")]) {
    const cell = element.closest(".people .body .row > *");
    if (cell !== null && cell === cell.parentElement.children[1]) continue; // a name
    const own = [...element.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE).map((n) => n.data).join("");
    if (cyrillic.test(own)) found.push(`${element.id || element.className}: ${own}`);
    if (cyrillic.test(element.title ?? "")) found.push(`${element.id || element.className}'s hint: ${element.title}`);
  }
  return found;
}

test("in English the chronicle shows no Russian but the names, and its CSV has English headings", async () => {
  const { page, failures } = await OpenPage(session, "?seed=77&lang=en");
  await NewColony(page);
  await PassYears(page, 40);
  await OpenChronicle(page);
  assert.equal((await Span(page)).text, "All years: 0–40. The mouse wheel zooms, a drag moves.");
  assert.equal(await page.textContent("#birthsFigures"),
    `Births and deaths — year 40: ■ born ${kCsvRows[41][5]}, ■ died of old age ${kCsvRows[41][7]}, ` +
    `■ of hunger ${kCsvRows[41][8]}`);
  const russian = [];
  for (const tab of [0, 1, 2]) {
    await Tab(page, tab);
    russian.push(...(await page.evaluate(RussianInChronicle)).map((t) => `tab ${tab}: ${t}`));
  }
  assert.deepEqual(russian, []);
  // The people's cells in English's words.
  const people = await DrawnRows(page, "people");
  assert.ok(people.length > 0 && people.every((r) => ["woman", "man"].includes(r[2]) &&
                                                     /^(alive|dead|buried in \d+)$/.test(r[6])),
            JSON.stringify(people.slice(0, 3)));
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#saveCsv")]);
  assert.equal(download.suggestedFilename(), "chronicle.csv");
  const chunks = [];
  for await (const chunk of await download.createReadStream()) chunks.push(chunk);
  const [header, ...rows] = Buffer.concat(chunks).toString("utf8").split("\n");
  assert.equal(header, "Year,Living,Children,Free,Homeless,Born,Died,Died of old age,Died of hunger," +
                       "Food,Wood,Stone,Hides,Houses,Granaries,Fields,Lodges,Sawmills,Quarries");
  assert.deepEqual(rows, kDesktopCsv.toString("utf8").split("\n").slice(1));
  assert.deepEqual(failures, []);
  await page.close();
});
