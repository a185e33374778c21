// Writes the site's service worker from its template: the files it keeps for play without a
// network, and the name of the cache that keeps them, which carries a hash of every one of those
// files (its path and its bytes). A build that changes, adds or removes a file gives another name,
// and so another worker, which replaces the cache the one before it kept.
//   node web/tools/worker.mjs TEMPLATE SITE FILES NAME
// FILES lists the site's files by their paths in SITE, one a line; NAME, the worker's own path in
// SITE, is left out of what it keeps. The worker is rewritten only when it would change, so that a
// build that changes nothing leaves it as it was.
import { createHash } from "node:crypto";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

const kPrefix = "olmara-";

// The cache's name for the files, each { path, bytes }, in any order.
export function CacheName(files) {
  const hash = createHash("sha256");
  for (const { path, bytes } of [...files].sort((a, b) => (a.path < b.path ? -1 : a.path > b.path ? 1 : 0))) {
    // The path and the length before the bytes: no two sets of files run together into one stream.
    hash.update(`${path}\0${bytes.length}\0`);
    hash.update(bytes);
  }
  return kPrefix + hash.digest("hex").slice(0, 16);
}

// The worker's text: the template with the name and the files in place.
export function Worker(template, name, paths) {
  const filled = template.replace("@OLMARA_WEB_CACHE@", () => name)
    .replace("@OLMARA_WEB_CACHED@", () => JSON.stringify(paths));
  if (filled.includes("@OLMARA_WEB_")) throw new Error("the worker's template has a place that is not filled");
  return filled;
}

if (import.meta.url === pathToFileURL(process.argv[1] ?? "").href) {
  const [template, site, list, name] = process.argv.slice(2);
  if (!name) {
    console.error("usage: worker.mjs TEMPLATE SITE FILES NAME");
    process.exit(2);
  }
  const paths = readFileSync(list, "utf8").split("\n").filter((path) => path !== "" && path !== name);
  const files = paths.map((path) => ({ path, bytes: readFileSync(join(site, path)) }));
  const text = Worker(readFileSync(template, "utf8"), CacheName(files), paths);
  const output = join(site, name);
  let before = null;
  try {
    before = readFileSync(output, "utf8");
  } catch {}
  if (before !== text) writeFileSync(output, text);
}
