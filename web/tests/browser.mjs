// The page's tests' browser: Debian's headless Chromium driven by playwright-core, on the built
// site served on 127.0.0.1. Needs OLMARA_WEB_SITE (the built site/) and playwright-core on
// NODE_PATH.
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

// The server and the browser; `close` ends both. With `profile`, the browser's one context
// keeps a profile on disk, as a player's browser does, in place of the browser (whose contexts
// are private windows, where no page can be installed).
export async function StartBrowser({ profile = false } = {}) {
  const site = process.env.OLMARA_WEB_SITE;
  assert.ok(site, "OLMARA_WEB_SITE names the built site/ folder");
  const server = await Serve(site);
  const origin = `http://127.0.0.1:${server.address().port}`;
  const home = mkdtempSync(join(tmpdir(), "olmara-chromium-")); // its settings, away from the user's
  const options = {
    executablePath: Chromium(),
    chromiumSandbox: process.getuid?.() !== 0, // Chromium's sandbox cannot start as root
    env: { ...process.env, XDG_CONFIG_HOME: home, XDG_CACHE_HOME: home },
  };
  const browser = profile ? null : await chromium.launch(options);
  const context = profile ? await chromium.launchPersistentContext(join(home, "profile"), options) : null;
  const close = async () => {
    await (browser ?? context).close();
    server.close();
    rmSync(home, { recursive: true, force: true });
  };
  return { browser, context, origin, close };
}

// A page on the query, ready for its first press, and what it wrote to its console.
export async function OpenPage({ browser, context, origin }, query) {
  const page = await (context ?? browser).newPage();
  const console = [];
  const failures = [];
  page.on("console", (message) => console.push(message.text()));
  page.on("pageerror", (error) => failures.push(error.message));
  await page.goto(`${origin}/${query}`);
  await page.waitForSelector("body[data-ready='1']", { timeout: 20000 });
  return { page, console, failures };
}

// Run in the page (page.evaluate(ControlFaults, wanted)): every control read back from the page
// against the layout table the module carries: its place in its parent, size, font, colours,
// hint, text and visibility; the menus against their table; and the enabling. `wanted` gives
// what differs from the table in the state the page is in:
//   texts    { control: text } in place of the table's; null leaves a text unread. The status
//            bar's keys are, unless given, the lines the page's colony gives, one under the other
//   shown    the hidden panels that are shown
//   enabled  { control or menu: true or false }; a menu's items go with it
export async function ControlFaults({ texts = {}, shown = [], enabled = {} }) {
  const { default: OlmaraModule } = await import(new URL("olmara.mjs", location.href).href);
  const module = await OlmaraModule();
  const faults = [];
  const check = (what, seen, wanted) => {
    if (seen !== wanted) faults.push(`${what}: ${JSON.stringify(seen)}, not ${JSON.stringify(wanted)}`);
  };
  const rgb = (value) => `rgb(${value >> 16}, ${(value >> 8) & 255}, ${value & 255})`;
  const window = module.layoutWindow();
  const counters = new Set(module.layoutCounterControls());
  const client = document.getElementById("client");
  check("client area", `${client.offsetWidth} x ${client.offsetHeight}`, `${window.width} x ${window.height}`);
  const fonts = new Map([["", window.font]]);
  const colours = new Map([["", 0]]);
  for (const c of module.layoutControls()) {
    const element = document.getElementById(c.name);
    if (!element) {
      faults.push(`${c.name}: not on the page`);
      continue;
    }
    const parent = c.parent === "" ? client : document.getElementById(c.parent);
    check(`${c.name}'s parent`, element.parentElement, parent);
    const style = getComputedStyle(element);
    const box = element.getBoundingClientRect();
    const origin = parent.getBoundingClientRect();
    // A hidden panel has no box: its controls are read from their style.
    const place = element.checkVisibility()
      ? [box.left - origin.left, box.top - origin.top, box.width, box.height]
      : [style.left, style.top, style.width, style.height].map((v) => Number.parseFloat(v));
    if (c.kind === "statusPart") {
      // The bar lays its parts out; the table gives the width of all but the last.
      if (c.w > 0) check(`${c.name}'s width`, box.width, c.w);
      check(`${c.name} inside its bar`, box.left >= origin.left && box.right <= origin.right, true);
    } else {
      check(`${c.name}'s place`, place.join(","), [c.x, c.y, c.w, c.h].join(","));
    }
    const font = c.font ?? fonts.get(c.parent);
    fonts.set(c.name, font);
    check(`${c.name}'s font`, `${style.fontFamily} ${style.fontSize} ${style.fontWeight}`,
          `"${font.family}" ${font.pixels}px ${font.bold ? 700 : 400}`);
    const colour = c.colour ?? colours.get(c.parent);
    colours.set(c.name, colour);
    // A disabled button shows the disabled colour whatever its own.
    if (!(c.kind === "button" && element.disabled)) check(`${c.name}'s colour`, style.color, rgb(colour));
    if (c.background !== null) check(`${c.name}'s background`, style.backgroundColor, rgb(c.background));
    check(`${c.name}'s hint`, element.title, c.hint);
    const keys = c.name === "StatusBar1Panel1";
    // The keys: whichever of the binding's texts the part's width takes.
    const bound = keys ? globalThis.olmara.colony.warnings().keys : [];
    const text = c.name in texts ? texts[c.name]
      : keys ? bound.find((k) => k === element.innerText) ?? bound.join(" | ") : c.text;
    if (text !== null && c.kind === "groupBox") {
      check(`${c.name}'s caption`, element.querySelector(".title")?.textContent, text);
    } else if (text !== null && (c.name in texts || !counters.has(c.name)) &&
               ["label", "staticText", "statusPart", "button", "memo"].includes(c.kind)) {
      check(`${c.name}'s text`, keys ? element.innerText : element.textContent, text);
    }
    check(`${c.name} shown`, element.checkVisibility(),
          (!c.hidden || shown.includes(c.name)) && element.parentElement.checkVisibility());
    if (c.kind === "button" && c.name in enabled) check(`${c.name} enabled`, !element.disabled, enabled[c.name]);
  }
  for (const menu of module.layoutMenus()) {
    const element = document.getElementById(menu.name);
    check(`menu ${menu.name}`, element?.parentElement?.id, "menubar");
    check(`menu ${menu.name}'s caption`, element?.firstChild.textContent, menu.caption);
    const on = (e) => e?.getAttribute("aria-disabled") !== "true";
    if (menu.name in enabled) check(`menu ${menu.name} enabled`, on(element), enabled[menu.name]);
    for (const item of menu.items ?? []) {
      const entry = document.getElementById(item.name);
      check(`item ${item.name}`, entry?.parentElement?.parentElement, element);
      check(`item ${item.name}'s caption`, entry?.textContent, item.caption);
      if (menu.name in enabled) check(`item ${item.name} enabled`, on(entry), enabled[menu.name]);
    }
  }
  return faults;
}
