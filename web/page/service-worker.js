// The site's worker: it keeps a copy of every file of the site, so that a page visited once loads
// and plays with the network off. Online every request goes to the network as it would without
// the worker; a request the network cannot answer is answered from the copy, and a page of ours
// the copy does not hold by its address (a folder, an address with a query) with index.html. The
// build fills in the files and the name of their cache, which carries a hash of them: a build that
// changes a file comes as another worker, which keeps the new files and deletes the old copy.
"use strict";

const kFiles = @OLMARA_WEB_CACHED@;
// The name with the worker's scope: another copy of the site on the same host, under another
// path, keeps a cache of its own.
const kOurs = "olmara-";
const kScope = self.registration.scope;
const kCache = `@OLMARA_WEB_CACHE@ ${kScope}`;

self.addEventListener("install", (event) => {
  // Each file as the server has it now, not as the browser's own cache may hold it.
  event.waitUntil(caches.open(kCache)
    .then((cache) => cache.addAll(kFiles.map((file) => new Request(file, { cache: "no-cache" }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  const old = (name) => name !== kCache && name.startsWith(kOurs) && name.endsWith(` ${kScope}`);
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter(old).map((name) => caches.delete(name))))
    .then(() => self.clients.claim())); // the page that registered it plays offline too
});

async function Kept(request) {
  const cache = await caches.open(kCache);
  const page = request.mode === "navigate";
  const kept = await cache.match(request, { ignoreSearch: page }) ??
               (page ? await cache.match("index.html") : undefined);
  return kept ?? Response.error();
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || !request.url.startsWith(kScope)) return;
  event.respondWith(fetch(request).catch(() => Kept(request)));
});
