// The page as an installed app: Chromium finds it installable, with icons of 192 and 512 pixels
// drawn crisp from the window's own; a page visited once reloads and plays with the network off;
// a new worker deletes the copy of the site the one before it kept, and only ours; and where no
// worker can be, the page plays as before. Needs OLMARA_WEB_SITE and playwright-core on NODE_PATH.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { readdirSync, readFileSync, statSync } from "node:fs";
import { join, relative } from "node:path";

import { OpenPage, StartBrowser } from "./browser.mjs";
import { NewColony } from "./chronicle_support.mjs";
import { CacheName } from "../tools/worker.mjs";

const kWorker = "service-worker.js";

let session;

before(async () => {
  session = await StartBrowser();
});

after(async () => {
  await session?.close();
});

// Once the site's worker has kept the site and took the page: it claims it when it is active.
async function Controlled(page) {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 20000 });
}

// Seed 31 founded and two years passed give the fixture's colony, as they do online.
async function PlaySeed31(page) {
  await NewColony(page);
  for (let year = 0; year < 2; ++year) await page.click("#Button5");
  const kept = await page.evaluate(() => globalThis.olmara.colony.saveFile().text);
  assert.equal(kept, readFileSync(new URL("fixtures/page-seed31.olmara", import.meta.url), "utf8"));
}

// The name of the cache the built worker keeps the site's files in, as the worker's tool makes it.
function BuiltCacheName() {
  const site = process.env.OLMARA_WEB_SITE;
  const files = (folder) => readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    return statSync(path).isDirectory() ? files(path) : [path];
  });
  return CacheName(files(site).map((file) => ({ path: relative(site, file), bytes: readFileSync(file) }))
    .filter(({ path }) => path !== kWorker));
}

test("the page is installable, named as it names itself, with icons drawn crisp from the window's", async (t) => {
  const player = await StartBrowser({ profile: true });
  t.after(() => player.close());
  const { page, failures } = await OpenPage(player, "?seed=5");
  const cdp = await page.context().newCDPSession(page);
  const manifest = await cdp.send("Page.getAppManifest");
  assert.deepEqual(manifest.errors, []);
  assert.equal(new URL(manifest.url).pathname, "/manifest.webmanifest");
  assert.deepEqual((await cdp.send("Page.getInstallabilityErrors")).installabilityErrors, []);
  const app = JSON.parse(manifest.data);
  const own = await page.evaluate(() => ({ title: document.title, lang: document.documentElement.lang }));
  assert.deepEqual({ name: app.name, short: app.short_name, lang: app.lang, display: app.display },
                   { name: own.title, short: own.title, lang: own.lang, display: "standalone" });

  // Each icon against the window's 32-pixel one, each of its pixels a square of the icon's.
  const icons = await page.evaluate(async ({ icons, base }) => {
    const load = (src) => new Promise((resolve, reject) => {
      const image = new Image();
      image.onload = () => resolve(image);
      image.onerror = () => reject(new Error(`${src} does not load`));
      image.src = src;
    });
    const pixels = (image) => {
      const canvas = new OffscreenCanvas(image.naturalWidth, image.naturalHeight);
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, image.naturalWidth, image.naturalHeight).data;
    };
    const small = await load(document.querySelector("link[rel='icon']").href);
    const drawing = pixels(small);
    return Promise.all(icons.map(async ({ src, sizes, purpose }) => {
      const image = await load(new URL(src, base).href);
      const data = pixels(image);
      const factor = image.naturalWidth / small.naturalWidth;
      let unlike = 0;
      for (let y = 0; y < image.naturalHeight; ++y) {
        for (let x = 0; x < image.naturalWidth; ++x) {
          const at = (y * image.naturalWidth + x) * 4;
          const from = (Math.floor(y / factor) * small.naturalWidth + Math.floor(x / factor)) * 4;
          if ([0, 1, 2, 3].some((i) => data[at + i] !== drawing[from + i])) ++unlike;
        }
      }
      return { sizes, purpose, drawn: `${image.naturalWidth}x${image.naturalHeight}`, unlike };
    }));
  }, { icons: app.icons, base: manifest.url });
  assert.deepEqual(icons, [192, 512].map((size) => ({ sizes: `${size}x${size}`, purpose: "any",
                                                      drawn: `${size}x${size}`, unlike: 0 })));
  assert.deepEqual(failures, []);
});

test("a page visited once reloads and plays with the network off, as it plays online", async () => {
  const { page, failures } = await OpenPage(session, "?seed=31");
  await Controlled(page);
  await page.context().setOffline(true);
  // The network is off for the worker too: what the site does not hold does not come.
  assert.equal(await page.evaluate(() => fetch("absent.txt").then(() => "came", () => "failed")), "failed");
  await page.reload();
  await page.waitForSelector("body[data-ready='1']", { timeout: 20000 });
  await PlaySeed31(page);
  // The chart library, which the page loads when the chronicle first opens, is there too.
  await page.keyboard.press("F2");
  await page.waitForSelector("#chronicle:not([hidden]) .chart .u-over", { timeout: 20000 });
  assert.deepEqual(failures, []);
  await page.context().close();
});

test("a new worker deletes the copy of the site the one before it kept, and only that", async () => {
  const { page } = await OpenPage(session, "");
  await Controlled(page);
  const scope = `${session.origin}/`;
  const ours = `${BuiltCacheName()} ${scope}`;
  const old = `olmara-0123456789abcdef ${scope}`;
  // The same site's copy under another path, and another program's cache on this host.
  const beside = [`olmara-0123456789abcdef ${session.origin}/elsewhere/`, "someone-else"];
  const caches = await page.evaluate(async ({ names, worker }) => {
    for (const name of names) await (await caches.open(name)).put("x", new Response("x"));
    // The worker at another address is a new worker to the browser, as a new build's is.
    const registration = await navigator.serviceWorker.register(`${worker}?again`);
    const coming = registration.installing;
    await new Promise((resolve) => {
      coming.addEventListener("statechange", () => coming.state === "activated" && resolve());
    });
    return (await globalThis.caches.keys()).sort();
  }, { names: [old, ...beside], worker: kWorker });
  assert.deepEqual(caches, [ours, ...beside].sort());
  await page.context().close();
});

test("where there can be no worker, the page plays as before", async () => {
  const context = await session.browser.newContext();
  await context.addInitScript(() => delete Navigator.prototype.serviceWorker);
  const page = await context.newPage();
  const failures = [];
  page.on("pageerror", (error) => failures.push(error.message));
  await page.goto(`${session.origin}/?seed=31`); // past the page's load, where the worker is asked for
  await page.waitForSelector("body[data-ready='1']", { timeout: 20000 });
  assert.equal(await page.evaluate(() => "serviceWorker" in navigator), false);
  await PlaySeed31(page);
  assert.deepEqual(failures, []);
  await context.close();
});
