// What the built site transfers, each file as served and compressed (gzip -9 and brotli, as a
// static host would send it): within the budget of 1 MB compressed, with the figures printed. And
// the cut-down fonts hold every character the game writes; the service worker keeps every other
// file of the site, under a name that changes with any of them. Needs OLMARA_WEB_SITE; no browser.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readdirSync, readFileSync, statSync } from "node:fs";
import { join, relative } from "node:path";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";

import { Catalogue } from "../tools/catalogue.mjs";
import { CacheName } from "../tools/worker.mjs";

const kBudget = 1_000_000; // bytes, compressed
const kSource = new URL("../..", import.meta.url).pathname;

function Files(folder) {
  return readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    return statSync(path).isDirectory() ? Files(path) : [path];
  });
}

test("the site is within its budget of 1 MB compressed", () => {
  const site = process.env.OLMARA_WEB_SITE;
  assert.ok(site, "OLMARA_WEB_SITE names the built site/ folder");
  const rows = Files(site).filter((f) => !f.endsWith("LICENSE")).sort().map((file) => {
    const bytes = readFileSync(file);
    return {
      file: relative(site, file),
      bytes: bytes.length,
      gzip: gzipSync(bytes, { level: 9 }).length,
      brotli: brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length,
    };
  });
  const total = rows.reduce((t, r) => ({ bytes: t.bytes + r.bytes, gzip: t.gzip + r.gzip, brotli: t.brotli + r.brotli }),
                            { bytes: 0, gzip: 0, brotli: 0 });
  const line = (r) => `${r.file.padEnd(36)} ${String(r.bytes).padStart(9)} ${String(r.gzip).padStart(9)} ${String(r.brotli).padStart(9)}`;
  console.log(["file                                     served      gzip    brotli", ...rows.map(line),
               line({ file: "total", ...total }), `budget: ${kBudget} compressed`].join("\n"));
  // Each part the page needs is there, to be counted.
  for (const part of ["index.html", "olmara.mjs", "olmara.wasm", "uplot/uPlot.iife.min.js", "fonts/LiberationSans-Regular.woff2"]) {
    assert.ok(rows.some((r) => r.file === part), `${part} is in the site`);
  }
  assert.ok(total.gzip <= kBudget, `${total.gzip} bytes compressed, over the budget of ${kBudget}`);
});

// The ranges of font-characters.txt, as pyftsubset reads them.
function Kept() {
  const ranges = [];
  for (const line of readFileSync(join(kSource, "web/font-characters.txt"), "utf8").split("\n")) {
    for (const item of line.replace(/#.*/, "").split(/[\s,]+/).filter(Boolean)) {
      const [low, high = low] = item.replace(/^U\+/i, "").split("-").map((h) => parseInt(h, 16));
      ranges.push([low, high]);
    }
  }
  return ranges;
}

test("the fonts keep every character of the game's texts", () => {
  const ranges = Kept();
  const kept = (c) => ranges.some(([low, high]) => c >= low && c <= high);
  // The sources, and the catalogues the page renders their texts from in another language.
  const files = [...["colony", "layout", "web/page"].flatMap((folder) => Files(join(kSource, folder))),
                 ...Files(join(kSource, "translations")).filter((file) => file.endsWith(".ts"))];
  const missing = new Map();
  for (const file of files) {
    for (const ch of readFileSync(file, "utf8")) {
      const code = ch.codePointAt(0);
      if (code >= 0x20 && !kept(code)) missing.set(ch, relative(kSource, file));
    }
  }
  assert.deepEqual([...missing].map(([ch, file]) => `U+${ch.codePointAt(0).toString(16)} ${ch} in ${file}`), []);
  // And the few the fonts must keep beyond what the sources write: the Cyrillic alphabet whole.
  for (const ch of "АЯаяЁё«»—…№") assert.ok(kept(ch.codePointAt(0)), ch);
});

// The page's catalogue as tools/catalogue.mjs reads a .ts: each kind of message, and what lrelease
// leaves out (empty, vanished, obsolete), from a small catalogue of each.
test("the page's catalogue holds the .ts file's translations, each kind as lrelease takes it", () => {
  const ts = (messages, language = "en_US") => `<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="${language}" sourcelanguage="ru">
<context>
    <name>w&amp;x</name>
    <!-- <message><source>закомментировано</source><translation>no</translation></message> -->
${messages}
</context>
</TS>`;
  const cases = [
    ["a text", "<message><source>Дом</source><translation>House</translation></message>",
     [["w&x", "Дом", ["House"]]]],
    ["escaped characters", "<message>\n<source>&lt;&lt;&lt; &quot;%1&quot;</source>\n" +
     "<translation>&lt;&lt;&lt; &apos;%1&apos; &#x2014;&#8212;</translation></message>",
     [["w&x", "<<< \"%1\"", ["<<< '%1' \u2014\u2014"]]]],
    ["a count's forms in their order", "<message numerus=\"yes\"><source>%n лет</source><translation>" +
     "<numerusform>%n year</numerusform>\n<numerusform>%n years</numerusform></translation></message>",
     [["w&x", "%n лет", ["%n year", "%n years"]]]],
    ["unfinished, as lrelease takes it", "<message><source>Поле</source><translation type=\"unfinished\">Field" +
     "</translation></message>", [["w&x", "Поле", ["Field"]]]],
    ["left out", "<message><source>а</source><translation type=\"unfinished\"></translation></message>" +
     "<message><source>б</source><translation type=\"vanished\">b</translation></message>" +
     "<message><source>в</source><translation type=\"obsolete\">c</translation></message>" +
     "<message numerus=\"yes\"><source>%n г</source><translation><numerusform>%n y</numerusform>" +
     "<numerusform></numerusform></translation></message>", []],
  ];
  for (const [name, messages, texts] of cases) {
    assert.deepEqual(Catalogue(ts(messages)), { language: "en", plurals: ["one", "other"], texts }, name);
  }
  assert.deepEqual(Catalogue(ts("", "ru")).plurals, ["one", "few", "many"]);
  assert.throws(() => Catalogue(ts("", "xx")), /no plural order/);
  assert.throws(() => Catalogue(ts("<message><source>а</source></message>")), /not one <translation>/);
});

test("the worker keeps every other file of the site, under a name that changes with any of them", () => {
  const file = (path, text) => ({ path, bytes: Buffer.from(text) });
  const files = [file("index.html", "<p>"), file("olmara.wasm", "\0asm"), file("Image/men.bmp", "BM")];
  const name = CacheName(files);
  assert.match(name, /^olmara-[0-9a-f]{16}$/);
  assert.equal(CacheName([...files].reverse()), name, "the order of the list is not the files'");
  const cases = [
    ["a byte changed", [file("index.html", "<b>"), ...files.slice(1)]],
    ["a file renamed", [file("main.html", "<p>"), ...files.slice(1)]],
    ["a file added", [...files, file("icons/olmara-192.png", "")]],
    ["a file gone", files.slice(1)],
    ["a byte moved from one file to the next", [file("index.html", "<p>\0"), file("olmara.wasm", "asm"), files[2]]],
    ["a name's end taken for the bytes", [file("index.htm", "l<p>"), ...files.slice(1)]],
  ];
  for (const [what, changed] of cases) assert.notEqual(CacheName(changed), name, what);

  // The built worker: the site's files but itself, and the name of those as they are now.
  const site = process.env.OLMARA_WEB_SITE;
  assert.ok(site, "OLMARA_WEB_SITE names the built site/ folder");
  const worker = readFileSync(join(site, "service-worker.js"), "utf8");
  const paths = Files(site).map((f) => relative(site, f)).filter((p) => p !== "service-worker.js").sort();
  assert.deepEqual(JSON.parse(worker.match(/^const kFiles = (.*);$/m)[1]).sort(), paths);
  const built = CacheName(paths.map((path) => ({ path, bytes: readFileSync(join(site, path)) })));
  assert.match(worker, new RegExp(`^const kCache = \`${built} \\$\\{kScope\\}\`;$`, "m"));
});
