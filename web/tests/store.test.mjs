// The colony the page keeps in IndexedDB: a reload goes on where it stopped, a panel open
// included, with what was done in it; a lived colony is kept aside before it is replaced; its
// files are the window's and play on as the window's (the window's side is
// tests/window/pagefiles_test.cpp, on the same fixtures); damaged files, refused or evicted
// storage and a second tab are told, and nothing kept is lost or written over.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";

import { StartBrowser } from "./browser.mjs";

const kFixtures = new URL("fixtures/", import.meta.url);
const Fixture = (name) => readFileSync(new URL(name, kFixtures), "utf8");
const kDialogOpen = readFileSync(new URL("../../tests/saves/fixtures/colony-v2.olmara", import.meta.url), "utf8");

let session;

before(async () => {
  session = await StartBrowser();
});

after(async () => {
  await session?.close();
});

// A page of the context, ready for its first press, with what it failed at.
async function Open(context, query = "") {
  const page = await context.newPage();
  const failures = [];
  page.on("pageerror", (error) => failures.push(error.message));
  await page.goto(`${session.origin}/${query}`);
  await page.waitForSelector("body[data-ready='1']", { timeout: 20000 });
  page.failures = failures;
  return page;
}

async function Reload(page) {
  await page.reload();
  await page.waitForSelector("body[data-ready='1']", { timeout: 20000 });
}

// Every write the page began has ended.
async function Settled(page) {
  await page.waitForSelector("body[data-keeping='0']");
}

// The kept record as IndexedDB holds it, its text as a string, or null.
async function Kept(page, key = "colony") {
  await Settled(page);
  return page.evaluate((key) => new Promise((resolve, reject) => {
    const open = indexedDB.open("olmara");
    // No database yet: none is made here, which would leave the page's without its records.
    open.onupgradeneeded = () => open.transaction.abort();
    open.onerror = () => (open.error?.name === "AbortError" ? resolve(null) : reject(open.error));
    open.onsuccess = () => {
      const db = open.result;
      const get = db.transaction("colonies").objectStore("colonies").get(key);
      get.onsuccess = () => {
        db.close();
        // The page keeps a colony's bytes; compared here as the text they spell.
        const Text = (t) => (t instanceof Uint8Array ? new TextDecoder().decode(t) : t);
        const kept = get.result ?? null;
        resolve(kept?.text !== undefined ? { ...kept, text: Text(kept.text) } : Text(kept));
      };
      get.onerror = () => reject(get.error);
    };
  }), key);
}

// The colony as the page's "keep as a file" downloads it.
async function Exported(page) {
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#keepFile")]);
  assert.equal(download.suggestedFilename(), "colony.olmara");
  const chunks = [];
  for await (const chunk of await download.createReadStream()) chunks.push(chunk);
  return Buffer.concat(chunks).toString("utf8");
}

// A file opened through the page's "open from a file", once the page has dealt with it.
async function Import(page, name, text) {
  const opened = await page.evaluate(() => Number(document.body.dataset.opened ?? 0));
  await page.setInputFiles("#openFileInput", { name, mimeType: "application/octet-stream", buffer: Buffer.from(text) });
  await page.waitForFunction((n) => Number(document.body.dataset.opened ?? 0) > n, opened);
  await Settled(page);
}

const Notices = (page) => page.$$eval("#notices > p", (ps) => ps.map((p) => p.textContent));
// The colonies kept aside as the list under the window shows them.
const Asides = (page) => page.$$eval("#asides > .aside", (rows) => rows.map((r) => r.textContent));
const AsideButton = (name, action) => `#asides > .aside[data-aside="${name}"] > button[data-action="${action}"]`;
const Unreadable = (page) => page.$$eval("#unreadable > .aside", (rows) => rows.map((r) => r.textContent));
const UnreadableButton = (name, action) =>
  `#unreadable > .aside[data-aside="${name}"] > button[data-action="${action}"]`;

// What a download from the page gave: its name and its text.
async function Downloaded(page, selector) {
  const [download] = await Promise.all([page.waitForEvent("download"), page.click(selector)]);
  const chunks = [];
  for await (const chunk of await download.createReadStream()) chunks.push(chunk);
  return [download.suggestedFilename(), Buffer.concat(chunks).toString("utf8")];
}

// A record written to the database behind the page's back, as a damaged or foreign browser left it.
async function PutRecord(page, key, value) {
  await page.evaluate(([key, value]) => new Promise((resolve, reject) => {
    const open = indexedDB.open("olmara");
    open.onsuccess = () => {
      const transaction = open.result.transaction("colonies", "readwrite");
      transaction.objectStore("colonies").put(value, key);
      transaction.oncomplete = () => { open.result.close(); resolve(); };
      transaction.onabort = () => reject(transaction.error);
    };
  }), [key, value]);
}

const KeptAsideNotice = (years, name) => `Прежняя колония, прожившая ${years}, отложена в хранилище ` +
  `браузера под именем «${name}»: её можно открыть, сохранить в файл или удалить в списке ` +
  "«Отложенные колонии» под окном.";
const Year = (page) => page.textContent("#God");
const PlayEnabled = (page) => page.evaluate(() => !document.getElementById("Button5").disabled);

async function NewColony(page) {
  await page.click("#Game");
  await page.click("#New");
}

async function PassYears(page, years) {
  for (let i = 0; i < years; ++i) await page.click("#Button5");
}

// Seed 31, a new colony and two years: what the window keeps after the same (the fixture).
async function Seed31(context) {
  const page = await Open(context, "?seed=31");
  await NewColony(page);
  await PassYears(page, 2);
  return page;
}

test("a reload goes on where the page stopped, as a page that never stopped", async () => {
  const context = await session.browser.newContext();
  const page = await Seed31(context);
  const kept = await Kept(page);
  assert.equal(kept, Fixture("page-seed31.olmara"), "the page keeps the window's bytes");
  const year = await Year(page);
  await Reload(page);
  assert.equal(await Year(page), year);
  assert.ok(await PlayEnabled(page));
  assert.equal(await Exported(page), kept);
  assert.deepEqual(await Notices(page), [], "the reloaded page holds the lock again");
  await PassYears(page, 3);

  const straight = await Open(await session.browser.newContext(), "?seed=31");
  await NewColony(straight);
  await PassYears(straight, 5);
  assert.equal(await Kept(page), await Kept(straight));

  // A reload right after a press loses at most that press.
  const before = await Kept(page);
  await page.click("#Button5");
  await Reload(page);
  const after = await Kept(page);
  await PassYears(straight, 1);
  assert.ok([before, await Kept(straight)].includes(after), "the kept colony is the one before or after");
  assert.equal(await Exported(page), after);
  assert.deepEqual([...page.failures, ...straight.failures], []);

  // So does a crash of the tab, and its lock goes with it.
  const crash = new Promise((resolve) => page.once("crash", resolve));
  await page.click("#Button5");
  await page.goto("chrome://crash").catch(() => {});
  await crash;
  const reopened = await Open(context);
  const crashed = await Kept(reopened);
  await Import(straight, "colony.olmara", after);
  await PassYears(straight, 1);
  assert.ok([after, await Kept(straight)].includes(crashed), "the kept colony after the crash");
  assert.deepEqual(await Notices(reopened), []);
  await context.close();
  await straight.context().close();
});

// A kept colony's records, whatever the format's version: without its first line, its journal and
// its checksum.
function Records(text) {
  return text.split("\n").slice(1).filter((l) => !/^(journal|j|crc32) /.test(l)).join("\n");
}

test("an open dialog or census is open again after a reload", async () => {
  for (const [name, text] of [["colony-v2.olmara", kDialogOpen], ["desktop-census.olmara", Fixture("desktop-census.olmara")]]) {
    const context = await session.browser.newContext();
    const page = await Open(context);
    await Import(page, name, text);
    assert.deepEqual(await Notices(page), [], name);
    // A file of an earlier version is kept in the current one, its records as they were.
    const kept = await Kept(page);
    assert.equal(Records(kept), Records(text), `${name}: kept as the window wrote it`);
    assert.equal(await PlayEnabled(page), false, `${name}: the panel holds back the turn`);
    await Reload(page);
    assert.equal(await Exported(page), kept, `${name}: the same colony after the reload`);
    assert.equal(await PlayEnabled(page), false, `${name}: its panel still open`);
    assert.deepEqual(page.failures, []);
    await context.close();
  }
});

test("a colony of the window plays on in the page as in the window", async () => {
  const context = await session.browser.newContext();
  const page = await Open(context, "?seed=1");
  await Import(page, "desktop-seed77.olmara", Fixture("desktop-seed77.olmara"));
  assert.equal(await Kept(page), Fixture("desktop-seed77.olmara"));
  await PassYears(page, 3);
  assert.equal(await Kept(page), Fixture("desktop-seed77-on.olmara"));
  assert.deepEqual(page.failures, []);
  await context.close();
});

test("a colony kept as a file opens in another browser and plays on alike", async () => {
  const first = await Open(await session.browser.newContext(), "?seed=9");
  await NewColony(first);
  await PassYears(first, 1);
  const file = await Exported(first);
  assert.equal(file, await Kept(first));

  const second = await Open(await session.browser.newContext(), "?seed=10");
  await NewColony(second);
  await Import(second, "colony.olmara", file);
  assert.equal(await Kept(second), file);
  assert.equal(await Exported(second), file);
  await PassYears(first, 2);
  await PassYears(second, 2);
  assert.equal(await Kept(second), await Kept(first));
  assert.deepEqual([...first.failures, ...second.failures], []);
  await first.context().close();
  await second.context().close();
});

test("a colony not yet founded, opened over one in play, shows the greeting, not the old log", async () => {
  const page = await Open(await session.browser.newContext(), "?seed=12");
  const greeting = await page.textContent("#Memo1");
  const unfounded = await Exported(page);
  await NewColony(page);
  await PassYears(page, 1);
  assert.notEqual(await page.textContent("#Memo1"), greeting);
  await Import(page, "colony.olmara", unfounded);
  assert.equal(await page.textContent("#Memo1"), greeting);
  assert.deepEqual(page.failures, []);
  await page.context().close();
});

// The table the window's test reads too: file, line, reason.
function DamagedFiles() {
  return Fixture("damaged/reasons.tsv").split("\n").filter((l) => l !== "" && !l.startsWith("#"))
    .map((l) => l.split("\t"));
}

test("a colony and one kept aside that an earlier page kept as strings still open", async () => {
  const context = await session.browser.newContext();
  const page = await Open(context);
  const text = Fixture("page-seed31.olmara");
  const lived = Fixture("desktop-seed77.olmara");
  await PutRecord(page, "colony", text);
  await PutRecord(page, "colony-1.olmara", { name: "colony-1.olmara", text: lived, years: "3 года", at: 0 });
  await Reload(page);
  assert.deepEqual(await Notices(page), []);
  assert.equal(await Exported(page), text, "the kept colony plays on");
  assert.equal((await Asides(page)).length, 1, "the colony kept aside is listed");
  await page.click(AsideButton("colony-1.olmara", "open"));
  assert.equal(await Exported(page), lived, "the colony kept aside opens");
  assert.deepEqual(page.failures, []);
  await context.close();
});

test("a damaged or foreign file is named as the window names it, and the kept colony stays", async () => {
  const context = await session.browser.newContext();
  const page = await Seed31(context);
  const kept = await Kept(page);
  const told = [];
  for (const [name, line, reason] of DamagedFiles()) {
    await Import(page, name, readFileSync(new URL(`damaged/${name}`, kFixtures)));
    told.push(`Не удалось прочитать колонию из файла ${name}, строка ${line}: ${reason}. ` +
              "Сохранённая колония не изменилась.");
    assert.deepEqual(await Notices(page), told);
    assert.equal(await Kept(page), kept, name);
  }
  assert.ok(told.length >= 4);
  assert.equal(await Exported(page), kept, "the colony played on is the one before");
  assert.deepEqual(page.failures, []);
  await context.close();
});

// Under ?lang=en: colonies kept aside counted in English years, one of them kept by an earlier page
// with its years in Russian words; the window's damaged files opened; a kept colony that cannot be
// read. Only the colonies' names are the player's own.
test("in English the store's notices, lists and read faults have no Russian", async () => {
  const context = await session.browser.newContext();
  const page = await Open(context, "?seed=31&lang=en");
  await NewColony(page);
  await PassYears(page, 1);
  await NewColony(page);
  await PassYears(page, 2);
  await NewColony(page);
  await Settled(page);
  const notices = await Notices(page);
  assert.deepEqual(notices.map((n) => n.match(/^The previous colony, which lived (\d+ years?),/)?.[1]),
                   ["1 year", "2 years"], notices.join("\n"));
  await PutRecord(page, "colony-3.olmara", { name: "colony-3.olmara", text: await Kept(page, "colony-1.olmara").then((k) => k.text), years: "3 года", at: 0 });
  await Reload(page);
  assert.deepEqual((await Asides(page)).map((row) => row.match(/^colony-\d\.olmara - lived \d+ years?/)?.[0]),
                   ["colony-1.olmara - lived 1 year", "colony-2.olmara - lived 2 years", "colony-3.olmara - lived 3 years"]);
  for (const [name] of DamagedFiles()) {
    await Import(page, name, readFileSync(new URL(`damaged/${name}`, kFixtures)));
  }
  const faults = await Notices(page);
  assert.equal(faults.length, DamagedFiles().length);
  assert.ok(faults.every((n) => n.startsWith("Could not read the colony from the file ")), faults.join("\n"));
  // A record's own fault, its field named and its figures kept.
  assert.ok(faults.some((n) => n.startsWith("Could not read the colony from the file out-of-range.olmara, line 3: " +
                                            "living in houses: 3000000000 out of range, from -2147483648 to 2147483647. ")),
            faults.join("\n"));
  await PutRecord(page, "colony", readFileSync(new URL("damaged/broken-rule.olmara", kFixtures), "utf8"));
  await Reload(page);
  assert.match((await Notices(page))[0], /^Could not read the colony kept in the browser, line 2: a rule of the game is broken: 17 living in houses, but 16 alive with a home\. /);
  const shown = await page.evaluate(() => ["#notices", "#asides", "#unreadable", "#store"]
    .map((id) => document.querySelector(id)?.textContent ?? "").join("\n"));
  assert.ok(!/[\u0400-\u04FF]/.test(shown.replaceAll(/colony[-\w.]*\.olmara/g, "")), shown);
  assert.deepEqual(page.failures, []);
  await context.close();
});

test("a kept colony that cannot be read is put aside under a name of its own and the game starts without it", async () => {
  const context = await session.browser.newContext();
  const page = await Seed31(context);
  const [name, line, reason] = DamagedFiles().find(([file]) => file === "truncated.olmara");
  const broken = Fixture(`damaged/${name}`);
  // A line shorter: put aside too, and not over the first.
  const second = broken.slice(0, broken.lastIndexOf("\n", broken.lastIndexOf("\n") - 1) + 1) + "cel";
  const aside = [];
  for (const [text, key] of [[broken, "colony.unreadable"], [second, "colony.unreadable.1"]]) {
    await PutRecord(page, "colony", text);
    await Reload(page);
    assert.deepEqual(await Notices(page), [
      `Не удалось прочитать колонию, сохранённую в браузере, строка ${line - (text === second)}: ` +
      `${reason}. Она отложена в хранилище браузера под именем «${key}», игра начинается без неё.`]);
    aside.push([key, text]);
    for (const [k, t] of aside) assert.equal(await Kept(page, k), t, `${k}: never written over`);
    assert.equal(await Year(page), "прошло лет...");
  }
  await Reload(page);
  assert.deepEqual(await Notices(page), [], "put aside once, not again at the next start");
  await NewColony(page);
  assert.notEqual(await Kept(page), broken, "the next command keeps the new colony");
  for (const [k, t] of aside) assert.equal(await Kept(page, k), t);

  // Listed under the window with why they could not be read, to be saved as files or deleted.
  assert.deepEqual(await Unreadable(page), aside.map(([key, text]) =>
    `${key} — не прочитана, строка ${line - (text === second)}: ${reason}Сохранить в файлУдалить`));
  for (const [key, text] of aside) {
    assert.deepEqual(await Downloaded(page, UnreadableButton(key, "download")), [`${key}.olmara`, text]);
  }
  let asked = "";
  page.once("dialog", (dialog) => {
    asked = dialog.message();
    dialog.dismiss();
  });
  await page.click(UnreadableButton("colony.unreadable", "delete"));
  assert.equal(asked, "Удалить колонию «colony.unreadable», которую не удалось прочитать? Вернуть её " +
                      "будет нельзя.");
  assert.equal(await Kept(page, "colony.unreadable"), broken);
  page.once("dialog", (dialog) => dialog.accept());
  await page.click(UnreadableButton("colony.unreadable", "delete"));
  await page.waitForSelector('#unreadable > .aside[data-aside="colony.unreadable"]', { state: "detached" });
  assert.equal(await Kept(page, "colony.unreadable"), null);
  assert.equal(await Kept(page, "colony.unreadable.1"), second);
  await Reload(page);
  assert.deepEqual((await Unreadable(page)).map((r) => r.split(" ")[0]), ["colony.unreadable.1"]);
  assert.deepEqual(page.failures, []);
  await context.close();
});

// A colony whose file would pass what the game reads back (the test build's long colony, of
// seven million colonists): the page tells why and downloads nothing.
test("a colony too large for a file is told, not downloaded empty", async () => {
  const context = await session.browser.newContext();
  const page = await Seed31(context);
  await page.evaluate(() => {
    const { module, colony } = globalThis.olmara;
    module.growColonyForTests(colony.chronicle(), 3, 7_000_000);
  });
  let downloads = 0;
  page.on("download", () => ++downloads);
  await page.click("#keepFile");
  assert.deepEqual(await Notices(page), [
    "Не удалось сохранить колонию в файл colony.olmara: колония разрослась: её файл был бы больше " +
    "256 МиБ, а больший игра не прочитает. Файл не скачан, игра идёт дальше."]);
  assert.equal(downloads, 0);
  assert.deepEqual(page.failures, []);
  await context.close();
});

// A log longer than the colony keeps: the page drops its oldest lines as the colony does, and a
// reload shows what the page showed.
test("the log holds the lines the colony keeps", async () => {
  const context = await session.browser.newContext();
  const page = await Open(context, "?seed=31");
  // As long a log as the colony keeps, from a colony of no store: the page's would keep every
  // command's text.
  const long = await page.evaluate(() => {
    const { module } = globalThis.olmara;
    const colony = new module.Colony("31");
    colony.press("New");
    for (let i = 0; i < 5000; ++i) colony.press("N1");
    const { text } = colony.saveFile();
    colony.delete();
    return text;
  });
  await PutRecord(page, "colony", long);
  await Reload(page);
  for (let i = 0; i < 3; ++i) {
    await page.click("#Stroyka");
    await page.click("#N1");
  }
  const [shown, reloaded] = await page.evaluate((kept) => {
    const colony = new globalThis.olmara.module.Colony("1");
    colony.load(kept);
    const { log } = colony.shown();
    colony.delete();
    return [document.getElementById("Memo1").textContent.split("\n"), log];
  }, await Kept(page));
  assert.equal(reloaded.length, 10000);
  assert.deepEqual(shown, reloaded);
  assert.deepEqual(page.failures, []);
  await context.close();
});

// A colony that has lived a year or more goes aside before anything replaces it: a new one, one
// from a file or one kept aside before; it is told once, listed under the window, saved as a file
// from there, opened again and deleted.
test("a lived colony is kept aside before a new one, a file or a colony kept aside replaces it", async () => {
  const context = await session.browser.newContext();
  const page = await Seed31(context);
  await PassYears(page, 3);
  const lived = await Kept(page);
  await NewColony(page);
  assert.match(await Year(page), /^0 /, "a new colony");
  assert.deepEqual(await Notices(page), [KeptAsideNotice("5 лет", "colony-1.olmara")]);
  assert.equal((await Kept(page, "colony-1.olmara")).text, lived);
  assert.notEqual(await Kept(page), lived);
  const young = await Kept(page);
  await NewColony(page);
  assert.equal((await Notices(page)).length, 1, "a colony in its first year goes without a word");
  assert.notEqual(await Kept(page), young);

  await Reload(page);
  assert.deepEqual(await Notices(page), []);
  const [row] = await Asides(page);
  assert.match(row, /^colony-1\.olmara — прожила 5 лет, отложена \d\d\.\d\d\.\d{4}, \d\d:\d\d/);
  assert.ok(row.endsWith("ОткрытьСохранить в файлУдалить"), row);
  // Every row has the same three buttons: a screen reader hears which colony each one is for.
  assert.deepEqual(await page.$$eval('#asides > .aside[data-aside="colony-1.olmara"] > button',
                                     (buttons) => buttons.map((b) => b.getAttribute("aria-label"))),
                   ["Открыть colony-1.olmara", "Сохранить в файл colony-1.olmara", "Удалить colony-1.olmara"]);
  assert.deepEqual(await Downloaded(page, AsideButton("colony-1.olmara", "download")), ["colony-1.olmara", lived]);

  // Over a colony of two years: it goes aside, and the one of five years plays on.
  await PassYears(page, 2);
  const twoYears = await Kept(page);
  await page.click(AsideButton("colony-1.olmara", "open"));
  await Settled(page);
  assert.equal(await Kept(page), lived);
  assert.equal(await Exported(page), lived);
  assert.equal((await Kept(page, "colony-2.olmara")).text, twoYears);
  assert.deepEqual(await Notices(page), [KeptAsideNotice("2 года", "colony-2.olmara")]);

  // A file over it: the five years go aside once more, under the next name.
  await Import(page, "desktop-seed77.olmara", Fixture("desktop-seed77.olmara"));
  assert.equal(await Kept(page), Fixture("desktop-seed77.olmara"));
  assert.equal((await Kept(page, "colony-3.olmara")).text, lived);
  assert.equal((await Notices(page)).at(-1), KeptAsideNotice("5 лет", "colony-3.olmara"));
  assert.equal((await Asides(page)).length, 3);

  // Deleting asks first.
  let asked = "";
  page.once("dialog", (dialog) => {
    asked = dialog.message();
    dialog.dismiss();
  });
  await page.click(AsideButton("colony-2.olmara", "delete"));
  assert.equal(asked, "Удалить отложенную колонию «colony-2.olmara»? Вернуть её будет нельзя.");
  assert.equal((await Kept(page, "colony-2.olmara")).text, twoYears);
  page.once("dialog", (dialog) => dialog.accept());
  await page.click(AsideButton("colony-2.olmara", "delete"));
  await page.waitForSelector('#asides > .aside[data-aside="colony-2.olmara"]', { state: "detached" });
  assert.equal(await Kept(page, "colony-2.olmara"), null);
  await Reload(page);
  assert.deepEqual((await Asides(page)).map((r) => r.split(" ")[0]), ["colony-1.olmara", "colony-3.olmara"]);
  assert.deepEqual(page.failures, []);
  await context.close();
});

// Going back is kept as any command is, at once: a reload comes back to the colony it left, with
// nothing to give again (what was taken back lives as long as the page). A return to a year
// replaces the colony as a new one does: the one it leaves is kept aside first, told and listed.
test("undo, redo and a return to a year are kept, and a return keeps the colony it leaves aside", async () => {
  const context = await session.browser.newContext();
  const page = await Seed31(context);
  const [undo, redo] = ["Undo", "Redo"].map((verb) => `#backButtons > [data-gives="${verb}"]`);
  const twoYears = await Kept(page);
  await PassYears(page, 1);
  await page.click(undo);
  assert.equal(await Kept(page), twoYears, "the year taken back");
  await Reload(page);
  assert.equal(await Exported(page), twoYears);
  assert.deepEqual([await page.isEnabled(undo), await page.isEnabled(redo)], [true, false]);
  await page.keyboard.press("Control+z");
  assert.notEqual(await Kept(page), twoYears);
  await page.keyboard.press("Control+Shift+Z");
  assert.equal(await Kept(page), twoYears, "taken back and given again");
  await PassYears(page, 3);
  const lived = await Kept(page);

  await page.keyboard.press("F2");
  await page.click("#chronicle .tab >> nth=1");
  await page.click('#chronicle .table .row[data-year="2"]');
  await page.click("#returnToYear");
  await Settled(page);
  assert.match(await Year(page), /^2 /);
  assert.equal(await Kept(page), twoYears, "the colony as it was when its year 2 began");
  assert.deepEqual(await Notices(page), [KeptAsideNotice("5 лет", "colony-1.olmara")]);
  assert.equal((await Kept(page, "colony-1.olmara")).text, lived);
  await Reload(page);
  assert.equal(await Exported(page), twoYears);
  assert.match((await Asides(page))[0], /^colony-1\.olmara — прожила 5 лет, /);
  await page.click(AsideButton("colony-1.olmara", "open"));
  await Settled(page);
  assert.equal(await Kept(page), lived, "the colony left behind plays on");
  assert.deepEqual(page.failures, []);
  await context.close();
});

// The colony kept aside and the one that replaces it land in one transaction: a storage that
// fails it keeps the old colony as the kept one, and the next command lands both.
test("a colony kept aside lands with the one that replaced it, or neither does", async () => {
  const context = await session.browser.newContext();
  await context.addInitScript(() => {
    const put = IDBObjectStore.prototype.put;
    window.storageFull = false;
    IDBObjectStore.prototype.put = function (value, key) {
      if (window.storageFull && key === "colony") throw new DOMException("full", "QuotaExceededError");
      return put.call(this, value, key);
    };
  });
  const page = await Seed31(context);
  const lived = await Kept(page);
  await page.evaluate(() => { window.storageFull = true; });
  await NewColony(page);
  await Settled(page);
  assert.deepEqual(await Notices(page), [
    "Не удалось сохранить колонию в хранилище браузера: в хранилище нет места. Игра идёт " +
    "дальше, последняя сохранённая колония цела; сохранение будет повторено."]);
  assert.equal(await Kept(page), lived, "the old colony is still the kept one");
  assert.equal(await Kept(page, "colony-1.olmara"), null, "and nothing landed without the new one");
  assert.equal((await Asides(page)).length, 1, "held in the tab meanwhile");
  await page.evaluate(() => { window.storageFull = false; });
  await PassYears(page, 1);
  assert.equal(await Kept(page), await Exported(page));
  assert.equal((await Kept(page, "colony-1.olmara")).text, lived);
  assert.equal((await Notices(page)).at(-1), KeptAsideNotice("2 года", "colony-1.olmara"));
  assert.deepEqual(page.failures, []);
  await context.close();
});

// The desktop keeps its file when it is closed; a tab can go without a word, so the page keeps
// after every press, those inside a panel too.
test("what was done inside an open dialog or census is there after a reload or a closed tab", async () => {
  const context = await session.browser.newContext();
  let page = await Open(context, "?seed=20240611");
  await NewColony(page);
  const State = (p) => p.evaluate(() => ({ counters: olmara.module.layoutCounterControls()
                                             .map((name) => olmara.colony.shown().controls[name].text).join("|"),
                                           occupied: document.getElementById("mest2").textContent,
                                           record: document.getElementById("ee").textContent }));
  await page.click("#Image3", { position: { x: 78, y: 47 } }); // the field
  const opened = await State(page);
  await page.click("#Button3");
  await page.click("#Button3");
  const pressed = await State(page);
  assert.notEqual(pressed.occupied, opened.occupied);
  assert.notEqual(pressed.counters, opened.counters, "two workers fewer free");
  await Settled(page);
  await Reload(page);
  assert.deepEqual(await State(page), pressed);

  await page.click("#Button1");
  await page.click("#N2");
  for (let i = 0; i < 3; ++i) await page.click("#Button9");
  const census = await State(page);
  assert.equal(census.record, "4");
  await Settled(page);
  await page.close();
  page = await Open(context);
  assert.deepEqual(await State(page), { ...census, occupied: "" }, "the dialog is closed");
  assert.deepEqual(page.failures, []);
  await context.close();
});

test("storage that is refused or full is told once, and play goes on", async () => {
  const cases = [
    {
      what: "refused",
      script: () => {
        indexedDB.open = () => { throw new DOMException("refused", "SecurityError"); };
      },
      told: "Хранилище браузера недоступно: браузер не даёт хранить данные этой странице. Игра " +
            "идёт дальше, но колония не сохраняется; её можно сохранить в файл.",
    },
    {
      // Chromium's answer when its settings block site data.
      what: "denied",
      script: () => {
        indexedDB.open = () => {
          const request = {};
          setTimeout(() => {
            request.error = new DOMException("The user denied permission to access the database.", "UnknownError");
            request.onerror?.();
          });
          return request;
        };
      },
      told: "Хранилище браузера недоступно: данные сайтов запрещены в настройках браузера, или его " +
            "хранилище повреждено. Игра идёт дальше, но колония не сохраняется; её можно сохранить в файл.",
    },
    {
      what: "full",
      script: () => {
        const put = IDBObjectStore.prototype.put;
        window.storageFull = true;
        IDBObjectStore.prototype.put = function (...args) {
          if (window.storageFull) throw new DOMException("full", "QuotaExceededError");
          return put.apply(this, args);
        };
      },
      told: "Не удалось сохранить колонию в хранилище браузера: в хранилище нет места. Игра идёт " +
            "дальше, последняя сохранённая колония цела; сохранение будет повторено.",
    },
  ];
  for (const { what, script, told } of cases) {
    const context = await session.browser.newContext();
    await context.addInitScript(script);
    const page = await Open(context, "?seed=31");
    await NewColony(page);
    await PassYears(page, 2);
    await Settled(page);
    assert.deepEqual(await Notices(page), [told], what);
    assert.doesNotMatch(told, /[A-Za-z]|\.\./, "told in Russian alone");
    assert.equal(await Exported(page), Fixture("page-seed31.olmara"), `${what}: the game went on`);
    if (what !== "full") {
      // Nowhere to keep it, a lived colony is held in the tab alone, and said so.
      await NewColony(page);
      assert.equal((await Notices(page)).at(-1), "Прежняя колония, прожившая 2 года, отложена под " +
        "именем «colony-1.olmara» только в этой вкладке: хранилище браузера недоступно. Закрыв " +
        "вкладку, её не вернуть; сохраните её в файл в списке «Отложенные колонии» под окном.", what);
      const [download] = await Promise.all([page.waitForEvent("download"),
                                            page.click(AsideButton("colony-1.olmara", "download"))]);
      assert.equal(download.suggestedFilename(), "colony-1.olmara", what);
    } else {
      // Room again: the next save point keeps the colony; full again, it is told again.
      await page.evaluate(() => { window.storageFull = false; });
      await PassYears(page, 1);
      assert.equal(await Kept(page), await Exported(page));
      await page.evaluate(() => { window.storageFull = true; });
      await PassYears(page, 2);
      await Settled(page);
      assert.deepEqual(await Notices(page), [told, told]);
    }
    assert.deepEqual(page.failures, [], what);
    await context.close();
  }
});

test("a second tab on the colony says so and writes nothing", async () => {
  const context = await session.browser.newContext();
  const first = await Open(context, "?seed=31");
  await NewColony(first);
  await PassYears(first, 1);
  const kept = await Kept(first);

  const second = await Open(context, "?seed=31");
  assert.deepEqual(await Notices(second), ["Эта колония уже открыта в другой вкладке. Здесь игра не сохраняется."]);
  assert.equal(await Exported(second), kept, "it shows the kept colony");
  assert.ok(await second.isDisabled("#startAgain"));
  await PassYears(second, 2);
  await Import(second, "desktop-seed77.olmara", Fixture("desktop-seed77.olmara"));
  await second.waitForTimeout(200);
  assert.equal(await Kept(first), kept, "the second tab wrote nothing");
  assert.deepEqual(await Notices(first), []);

  await PassYears(first, 1);
  assert.notEqual(await Kept(first), kept, "the first tab goes on keeping it");

  // The lived colony the file replaced in the second tab is kept aside in the tab alone, and
  // said so.
  assert.equal((await Notices(second)).at(-1), "Прежняя колония, прожившая 3 года, отложена под " +
    "именем «colony-1.olmara» только в этой вкладке: колония открыта в другой вкладке. Закрыв " +
    "вкладку, её не вернуть; сохраните её в файл в списке «Отложенные колонии» под окном.");
  assert.equal((await Asides(second)).length, 1);
  assert.equal(await Kept(first, "colony-1.olmara"), null);
  assert.deepEqual([...first.failures, ...second.failures], []);
  await context.close();
});

// The browser is asked to keep the page's storage once a colony is kept; a kept colony that is
// gone all the same is told, once, whichever of the two marks beside the database the browser
// left.
test("the browser is asked to keep the colony, and a colony it evicted is told", async () => {
  const cases = [
    { what: "the database alone", local: false },
    { what: "all but the cookies", local: true },
  ];
  for (const { what, local } of cases) {
    const context = await session.browser.newContext();
    await context.addInitScript(() => {
      window.persistAsked = 0;
      navigator.storage.persisted = async () => false;
      navigator.storage.persist = async () => { window.persistAsked += 1; return false; };
    });
    const page = await Seed31(context);
    await Settled(page);
    assert.equal(await page.evaluate(() => window.persistAsked), 1, what);
    await page.close();
    const blank = await context.newPage();
    await blank.goto(`${session.origin}/icon.png`);
    await blank.evaluate((local) => new Promise((resolve, reject) => {
      if (local) localStorage.clear();
      const deleting = indexedDB.deleteDatabase("olmara");
      deleting.onsuccess = () => resolve();
      deleting.onerror = () => reject(deleting.error);
    }), local);
    await blank.close();
    const evicted = await Open(context, "?seed=31");
    assert.deepEqual(await Notices(evicted), [
      "Колония, сохранённая в этом браузере, пропала из его хранилища: браузер удалил данные " +
      "страницы (так бывает, когда на диске мало места) или их очистили. Игра начинается без неё."], what);
    assert.equal(await Year(evicted), "прошло лет...");
    await Reload(evicted);
    assert.deepEqual(await Notices(evicted), [], `${what}: told once`);
    assert.deepEqual(evicted.failures, []);
    await context.close();
  }
});

test("starting again asks first, then clears the kept colony", async () => {
  const context = await session.browser.newContext();
  const page = await Seed31(context);
  const kept = await Kept(page);
  const year = await Year(page);
  page.once("dialog", (dialog) => dialog.dismiss());
  await page.click("#startAgain");
  assert.equal(await Kept(page), kept);
  assert.equal(await Year(page), year);

  let asked = "";
  page.once("dialog", (dialog) => {
    asked = dialog.message();
    dialog.accept();
  });
  await Promise.all([page.waitForEvent("load"), page.click("#startAgain")]);
  await page.waitForSelector("body[data-ready='1']");
  assert.equal(asked, "Начать заново? Колония, сохранённая в браузере, будет удалена.");
  assert.equal(await Kept(page), null);
  assert.equal(await Year(page), "прошло лет...");
  assert.equal(await PlayEnabled(page), false);
  await NewColony(page);
  await PassYears(page, 2);
  assert.equal(await Kept(page), kept, "the same seed's colony anew");
  assert.deepEqual(await Notices(page), [], "a colony cleared by the player is not told as evicted");
  assert.deepEqual(page.failures, []);
  await context.close();
});
