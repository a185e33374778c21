// The page in Debian's headless Chromium: the module loads, a new colony shows its counters, and
// a year changes them. Needs OLMARA_WEB_SITE (the built site/) and playwright-core on NODE_PATH.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { accessSync, constants, mkdtempSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { delimiter, join } from "node:path";

import { Serve } from "../tools/serve.mjs";

const require = createRequire(import.meta.url);
const { chromium } = require("playwright-core");

// Debian's browser from PATH: playwright-core downloads none of its own.
function Chromium() {
  for (const folder of (process.env.PATH ?? "").split(delimiter)) {
    const file = join(folder, "chromium");
    try {
      accessSync(file, constants.X_OK);
      return file;
    } catch {}
  }
  throw new Error("no chromium on PATH; scripts/setup web installs it");
}

const kYear = 0; // CounterId::God, the first counter

let server;
let browser;
let origin;
let home; // the browser's settings and crash reports, away from the user's

before(async () => {
  const site = process.env.OLMARA_WEB_SITE;
  assert.ok(site, "OLMARA_WEB_SITE names the built site/ folder");
  server = await Serve(site);
  origin = `http://127.0.0.1:${server.address().port}`;
  home = mkdtempSync(join(tmpdir(), "olmara-chromium-"));
  // Chromium's sandbox cannot start as root.
  browser = await chromium.launch({
    executablePath: Chromium(),
    chromiumSandbox: process.getuid?.() !== 0,
    env: { ...process.env, XDG_CONFIG_HOME: home, XDG_CACHE_HOME: home },
  });
});

after(async () => {
  await browser?.close();
  server?.close();
  if (home) rmSync(home, { recursive: true, force: true });
});

// A page on the seed, ready for its first press, and what it wrote to its console.
async function OpenPage(query) {
  const page = await browser.newPage();
  const console = [];
  const failures = [];
  page.on("console", (message) => console.push(message.text()));
  page.on("pageerror", (error) => failures.push(error.message));
  await page.goto(`${origin}/${query}`);
  await page.waitForSelector("body[data-ready='1']", { timeout: 20000 });
  return { page, console, failures };
}

async function CounterTexts(page) {
  return page.locator("#counters li").allTextContents();
}

test("a new colony shows its counters, and a year changes them", async () => {
  const { page, console, failures } = await OpenPage("?seed=42");
  assert.ok(console.includes("seed 42"), `console: ${console.join(" | ")}`);
  assert.equal(await page.locator("#year").isDisabled(), true, "no year before a colony");
  const before = await CounterTexts(page);

  await page.click("#new");
  const founded = await CounterTexts(page);
  assert.equal(founded.length, 15);
  assert.ok(founded.every((text) => text !== ""), `every counter has a text: ${founded}`);
  assert.notDeepEqual(founded, before);
  assert.equal(await page.locator("#year").isEnabled(), true);

  await page.click("#year");
  const next = await CounterTexts(page);
  assert.equal(next.length, 15);
  assert.notEqual(next[kYear], founded[kYear], "the year moved on");
  assert.notDeepEqual(next, founded);
  assert.deepEqual(failures, []);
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
      colony.newColony();
      colony.passYear();
      const text = colony.saveText();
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
