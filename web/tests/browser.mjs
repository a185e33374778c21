// Debian's headless Chromium over the built site, for the chronicle's tests and benchmark: the
// site served on 127.0.0.1, a browser of its own settings, pages opened ready for their first press.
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

export async function StartBrowser(site) {
  const server = await Serve(site);
  const origin = `http://127.0.0.1:${server.address().port}`;
  const home = mkdtempSync(join(tmpdir(), "olmara-chromium-"));
  // Chromium's sandbox cannot start as root.
  const browser = await chromium.launch({
    executablePath: Chromium(),
    chromiumSandbox: process.getuid?.() !== 0,
    env: { ...process.env, XDG_CONFIG_HOME: home, XDG_CACHE_HOME: home },
  });
  return {
    origin,
    browser,
    async OpenPage(query, options = {}) {
      const page = await browser.newPage(options);
      const failures = [];
      page.on("pageerror", (error) => failures.push(error.message));
      await page.goto(`${origin}/${query}`);
      await page.waitForSelector("body[data-ready='1']", { timeout: 20000 });
      return { page, failures };
    },
    async Stop() {
      await browser.close();
      server.close();
      rmSync(home, { recursive: true, force: true });
    },
  };
}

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
    const { module, chronicle } = document.getElementById("chronicle").binding;
    module.growColonyForTests(chronicle, years, records);
  }, [years, records]);
}
