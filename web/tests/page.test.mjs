// The page in Debian's headless Chromium: the window as the layout table lays it out, a new colony
// and a year through the menu and the turn button, the map as drawn, and the page's picture
// against the desktop window's. Needs OLMARA_WEB_SITE (the built site/) and playwright-core on
// NODE_PATH; what differs from the desktop's picture is left in OLMARA_WEB_OUT.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

import { ControlFaults, OpenPage as Open, StartBrowser } from "./browser.mjs";
import { ComparePictures } from "./pixels.mjs";

const kYear = 0; // CounterId::God, the first counter

let session;

before(async () => {
  session = await StartBrowser();
});

after(async () => {
  await session?.close();
});

// A page on the seed, ready for its first press, and what it wrote to its console.
function OpenPage(query) {
  return Open(session, query);
}

// The counters' texts as the page shows them, in the order of the counters.
async function CounterTexts(page) {
  return page.evaluate(async () => {
    const { default: OlmaraModule } = await import(new URL("olmara.mjs", location.href).href);
    const module = await OlmaraModule();
    return module.layoutCounterControls().map((name) => document.getElementById(name).textContent);
  });
}

async function Enabled(page) {
  return page.evaluate(() => ({
    Button5: !document.getElementById("Button5").disabled,
    ...Object.fromEntries(["Game", "Stroyka", "N2"].map(
      (name) => [name, document.getElementById(name).getAttribute("aria-disabled") !== "true"])),
  }));
}

async function NewColony(page) {
  await page.click("#Game");
  await page.click("#New");
}

test("a new colony shows its counters and enables play, and a year changes them", async () => {
  const { page, console, failures } = await OpenPage("?seed=42");
  assert.ok(console.includes("seed 42"), `console: ${console.join(" | ")}`);
  assert.deepEqual(await Enabled(page), { Button5: false, Game: true, Stroyka: false, N2: false });
  const before = await CounterTexts(page);
  assert.equal(before[kYear], "прошло лет...");
  const memo = await page.textContent("#Memo1");
  assert.ok(memo.startsWith("Привет!\n"), `the memo as laid out: ${memo}`);

  await page.click("#Button5", { force: true }); // disabled: nothing happens
  assert.deepEqual(await CounterTexts(page), before);
  await NewColony(page);
  const founded = await CounterTexts(page);
  assert.equal(founded.length, 15);
  assert.ok(founded.every((text) => text !== ""), `every counter has a text: ${founded}`);
  assert.notDeepEqual(founded, before);
  assert.deepEqual(await Enabled(page), { Button5: true, Game: true, Stroyka: true, N2: true });
  assert.notEqual(await page.textContent("#Memo1"), memo, "the colony's log replaced the greeting");

  await page.click("#Button5");
  const next = await CounterTexts(page);
  assert.equal(next.length, 15);
  assert.notEqual(next[kYear], founded[kYear], "the year moved on");
  assert.notDeepEqual(next, founded);
  assert.deepEqual(failures, []);
  await page.close();
});

// Line after line, at every height the log then has, it is scrolled to its end and its top line
// starts at the top of its inside: none is cut in half, as on the desktop.
test("the log shows whole lines scrolled to its newest", async () => {
  const { page, failures } = await OpenPage("?seed=42");
  await NewColony(page);
  const scrolls = [];
  for (let refusal = 1; refusal <= 20; ++refusal) {
    await page.click("#Stroyka");
    await page.click("#N1");
    const memo = await page.evaluate(() => {
      const m = document.getElementById("Memo1");
      const style = getComputedStyle(m);
      return { top: m.scrollTop, end: m.scrollHeight - m.clientHeight,
               padding: parseFloat(style.paddingTop), line: parseFloat(style.lineHeight) };
    });
    assert.equal(memo.top, memo.end, `scrolled to the end after ${refusal} refusals`);
    if (memo.top > 0) assert.equal((memo.top - memo.padding) % memo.line, 0, `a line cut after ${refusal} refusals`);
    scrolls.push(memo.top);
  }
  assert.ok(scrolls.at(-1) > 0, "the log outgrew its height");
  assert.deepEqual(failures, []);
  await page.close();
});

// Every control read back from the page: its place in its parent, size, text, font, colours,
// hint and visibility, against the layout table the module carries; the menus against their table.
test("the page shows every control of the layout table as the table says", async () => {
  const { page, failures } = await OpenPage("?seed=1");
  // The status bar's keys before any colony: nothing to warn of.
  const faults = await page.evaluate(ControlFaults, { texts: { StatusBar1Panel1: "F3 советы: 0 · F1 · F2" } });
  assert.deepEqual(faults, []);
  assert.deepEqual(failures, []);
  await page.close();
});

// The map picture against what the view was asked to draw: the grid in the grid's colour, the
// ground's, and on each built cell the building's picture as it is in its file.
// The desktop's menus are Fusion's at its font; the page's open ones stand as the table says
// they do (the desktop's tests hold the table to the desktop's menus).
test("an open menu's rows are as high, as far in and in the font of the desktop's", async () => {
  const { page, failures } = await OpenPage("?seed=42");
  await NewColony(page); // "Стройка" opens in play
  for (const name of ["Game", "Stroyka"]) {
    await page.click(`#${name}`);
    const { look, box, rows } = await page.evaluate(async (name) => {
      const { default: OlmaraModule } = await import(new URL("olmara.mjs", location.href).href);
      const look = (await OlmaraModule()).layoutWindow().menu;
      const items = document.querySelector(`#${name} .items`);
      const box = items.getBoundingClientRect();
      const rows = [...items.children].map((item) => {
        const style = getComputedStyle(item);
        return [item.getBoundingClientRect().height, style.fontFamily, style.fontSize, style.paddingLeft,
                style.paddingRight].join(" ");
      });
      return { look, box: { width: box.width, height: box.height }, rows };
    }, name);
    const row = [look.rowHeight, `"${look.font.family}"`, `${look.font.pixels}px`, `${look.textLeft}px`,
                 `${look.textRight}px`].join(" ");
    assert.deepEqual(rows, rows.map(() => row), `the rows of ${name}`);
    assert.equal(box.height, rows.length * look.rowHeight, `the height of ${name}`);
    assert.ok(box.width >= look.minWidth, `the width of ${name}: ${box.width}`);
    await page.click(`#${name}`); // closed again
  }
  assert.deepEqual(failures, []);
  await page.close();
});

// The page finds its controls by what the layout table says they show and give: a control added
// to the table needs no word in the page's script.
test("the page's script names no control of the layout table", async () => {
  const { page } = await OpenPage("");
  const names = await page.evaluate(() => {
    const { module } = globalThis.olmara;
    return [...module.layoutControls().map((c) => c.name),
            ...module.layoutMenus().flatMap((m) => [m.name, ...(m.items ?? []).map((i) => i.name)])];
  });
  await page.close();
  const site = process.env.OLMARA_WEB_SITE;
  const named = [];
  for (const file of readdirSync(site).filter((f) => /\.m?js$/.test(f) && f !== "olmara.mjs")) {
    const text = readFileSync(join(site, file), "utf8");
    // As a string or a selector: a word of the same letters in the code is no name.
    for (const name of names) {
      if (new RegExp(`["'\`#]${name}\\b`).test(text)) named.push(`${name} in ${file}`);
    }
  }
  assert.deepEqual(named, []);
});

test("the map shows the grid and the buildings the rules drew", async () => {
  const { page } = await OpenPage("?seed=5");
  await NewColony(page);
  const faults = await page.evaluate(async () => {
    const { default: OlmaraModule } = await import(new URL("olmara.mjs", location.href).href);
    const module = await OlmaraModule();
    const map = module.layoutMap();
    const pictures = module.layoutPictures();
    const colony = new module.Colony("5");
    colony.press("New");
    const cells = colony.shown().map;
    colony.delete();
    const shown = document.getElementById("Image3").getContext("2d")
      .getImageData(0, 0, map.pixels, map.pixels).data;
    const at = (x, y) => (shown[(y * map.pixels + x) * 4] << 16) | (shown[(y * map.pixels + x) * 4 + 1] << 8) |
                         shown[(y * map.pixels + x) * 4 + 2];
    const faults = [];
    for (let k = 0; k <= map.cells; ++k) {
      for (let t = 0; t < map.pixels; t += 7) {
        if (at(map.pitch * k, t) !== map.grid || at(t, map.pitch * k) !== map.grid) faults.push(`grid line ${k} at ${t}`);
      }
    }
    let built = 0;
    for (const [i, kind] of cells.entries()) {
      const x = map.first + map.pitch * Math.floor(i / map.cells);
      const y = map.first + map.pitch * (i % map.cells);
      let wanted = null;
      if (kind !== 0) {
        ++built;
        const image = new Image();
        image.src = `Image/${pictures.buildings[kind]}`;
        await image.decode();
        const canvas = new OffscreenCanvas(map.side, map.side);
        canvas.getContext("2d").drawImage(image, 0, 0);
        wanted = canvas.getContext("2d").getImageData(0, 0, map.side, map.side).data;
      }
      for (let dy = 0; dy < map.side; ++dy) {
        for (let dx = 0; dx < map.side; ++dx) {
          const o = (dy * map.side + dx) * 4;
          const want = wanted ? (wanted[o] << 16) | (wanted[o + 1] << 8) | wanted[o + 2] : map.ground;
          if (at(x + dx, y + dy) !== want) {
            faults.push(`cell ${i} (kind ${kind}) at ${dx},${dy}`);
            dy = map.side;
            break;
          }
        }
      }
    }
    return { faults, built };
  });
  assert.equal(faults.built, 4, "the four starting buildings");
  assert.deepEqual(faults.faults, []);
  await page.close();
});

test("the page tells the seed it uses: the one given, or the clock's", async () => {
  const told = [];
  for (const query of ["?seed=18446744073709551615", ""]) {
    const { page, console } = await OpenPage(query);
    told.push(console.filter((line) => line.startsWith("seed ")));
    await page.close();
  }
  assert.deepEqual(told[0], ["seed 18446744073709551615"]);
  assert.equal(told[1].length, 1);
  assert.match(told[1][0], /^seed [0-9]+$/);
});

// zlib's CRC-32, worked out here bit by bit to check the one built for WebAssembly.
function Crc32(bytes) {
  let crc = 0xffffffff;
  for (const byte of bytes) {
    crc ^= byte;
    for (let bit = 0; bit < 8; ++bit) {
      crc = (crc >>> 1) ^ (0xedb88320 & -(crc & 1));
    }
  }
  return (crc ^ 0xffffffff) >>> 0;
}

test("a kept colony ends in the CRC-32 of its text, and its seed gives the same bytes", async () => {
  const { page } = await OpenPage("");
  const saves = await page.evaluate(async () => {
    const { default: OlmaraModule } = await import(new URL("olmara.mjs", location.href).href);
    const module = await OlmaraModule();
    return ["7", "7", "8"].map((seed) => {
      const colony = new module.Colony(seed);
      colony.press("New");
      colony.press("Button5");
      const text = colony.saveFile().text;
      colony.delete();
      return text;
    });
  });
  await page.close();
  const [text] = saves;
  const last = text.match(/\ncrc32 ([0-9a-f]{8})\n$/);
  assert.ok(last, `the last line: ${text.slice(-40)}`);
  const body = Buffer.from(text.slice(0, last.index + 1), "utf8");
  assert.equal(Number.parseInt(last[1], 16), Crc32(body));
  assert.equal(saves[1], saves[0]);
  assert.notEqual(saves[2], saves[0]);
});

// The language the page is in, as the player sees it: the page's language, its title, the first
// menu's caption, the store's first button and the link under the window.
async function Language(page) {
  return page.evaluate(() => [document.documentElement.lang, document.title,
                              document.getElementById("Game").firstChild.textContent,
                              document.getElementById("keepFile").textContent,
                              document.getElementById("language").textContent].join(" | "));
}

const kRussian = "ru | Ольмара | Игра | Сохранить колонию в файл | English";
const kEnglish = "en | Olmara | Game | Save the colony to a file | Русский";

// In turn: the address opened (or the link clicked) and the language the page is then in.
test("the page is in Russian unless asked, and its link switches the language and is remembered", async () => {
  const { page, failures } = await OpenPage("?seed=42");
  const steps = [["?seed=42", kRussian], ["link", kEnglish], ["?seed=42", kEnglish], ["?seed=42&lang=ru", kRussian],
                 ["link", kEnglish], ["?lang=ru", kRussian], ["?seed=42&lang=en", kEnglish], ["link", kRussian],
                 ["?seed=42", kRussian], ["?seed=42&lang=de", kRussian]];
  const seen = [];
  for (const [step] of steps) {
    if (step === "link") {
      await Promise.all([page.waitForNavigation(), page.click("#language")]);
    } else if (seen.length > 0) {
      await page.goto(`${session.origin}/${step}`);
    }
    await page.waitForSelector("body[data-ready='1']");
    seen.push([step, await Language(page)]);
  }
  assert.deepEqual(seen, steps);
  // The link keeps the rest of the address.
  assert.equal(new URL(page.url()).searchParams.get("seed"), "42");
  assert.deepEqual(failures, []);
  await page.close();
});

// The desktop window at start-up, drawn offscreen in the golden test, against the page at
// start-up. Text is drawn by two rasterisers, so a pixel counts as differing only when a channel
// is off by more than kTolerance, and at most kBound pixels of the 692 x 443 may differ.
const kTolerance = 48;
const kBound = 1250;

test("the page at start-up looks as the desktop window does", async () => {
  const { page } = await OpenPage("?seed=20240611");
  const shown = await page.locator("#window").screenshot();
  const wanted = readFileSync(new URL("../../tests/window/golden/startup.png", import.meta.url));
  const result = await ComparePictures(page, shown, wanted, kTolerance);
  await page.close();
  assert.equal(result.size, undefined, `the page's window and the picture differ in size: ${result.size}`);
  console.log(`start-up picture: ${result.differing} of ${result.total} pixels differ by more ` +
              `than ${kTolerance}, within ${result.box}; the bound is ${kBound}`);
  const out = process.env.OLMARA_WEB_OUT;
  if (out && result.differing > kBound) {
    mkdirSync(out, { recursive: true });
    writeFileSync(join(out, "startup.png"), shown);
    writeFileSync(join(out, "startup-differences.png"), Buffer.from(result.marks, "base64"));
  }
  assert.ok(result.differing <= kBound,
            `${result.differing} pixels differ, more than ${kBound}` + (out ? `; see ${out}` : ""));
});
