// The page served from the built site/ and Debian's headless Chromium driven by playwright-core,
// for the page's tests. Needs OLMARA_WEB_SITE and playwright-core on NODE_PATH.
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

// The server, the browser and the page's address; Close() ends them.
export async function StartBrowser() {
  const site = process.env.OLMARA_WEB_SITE;
  assert.ok(site, "OLMARA_WEB_SITE names the built site/ folder");
  const server = await Serve(site);
  const home = mkdtempSync(join(tmpdir(), "olmara-chromium-"));
  // Chromium's sandbox cannot start as root.
  const browser = await chromium.launch({
    executablePath: Chromium(),
    chromiumSandbox: process.getuid?.() !== 0,
    env: { ...process.env, XDG_CONFIG_HOME: home, XDG_CACHE_HOME: home },
  });
  return {
    browser,
    origin: `http://127.0.0.1:${server.address().port}`,
    async Close() {
      await browser.close();
      server.close();
      rmSync(home, { recursive: true, force: true });
    },
  };
}
