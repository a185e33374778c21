// The start of the page, set in its head after the preloads and before anything else (a classic
// script, not a module: it runs as soon as it is read). What start-up waits for longest is asked
// for here, before the page's modules arrive: the module compiles while they come, and the
// colony's lock and its database (which a new profile has to make, slower than all the rest) open
// alongside. The page takes them from globalThis.olmaraStart.
globalThis.olmaraStart = (() => {
  "use strict";
  // The colonies kept aside are "colony-1.olmara" and on, as the desktop names their files: the
  // keys from asidePrefix up to asideEnd ("-" and "." stand next to each other).
  // A kept text that could not be read is moved to "colony.unreadable", then ".1", ".2" and on:
  // the keys from it up to unreadableEnd ("." and "/" stand next to each other).
  const names = { database: "olmara", records: "colonies", kept: "colony", lock: "olmara-colony",
                  asidePrefix: "colony-", asideEnd: "colony.",
                  unreadable: "colony.unreadable", unreadableEnd: "colony.unreadable/" };

  // The lock on the colony: "held", "other" (another tab holds it) or "none" (no Web Locks here:
  // play on without one). A page being reloaded may still hold it for a moment, so a refused lock
  // is asked for once more, waiting a little.
  async function TakeLock() {
    if (!navigator.locks) return "none";
    const ask = (options) => new Promise((resolve, reject) => {
      navigator.locks.request(names.lock, options, (lock) => {
        resolve(lock !== null);
        // Held until the page goes away.
        return lock === null ? undefined : new Promise(() => {});
      }).catch(reject);
    });
    try {
      if (await ask({ ifAvailable: true })) return "held";
      return await ask({ signal: AbortSignal.timeout(1500) }) ? "held" : "other";
    } catch (error) {
      return error?.name === "TimeoutError" || error?.name === "AbortError" ? "other" : "none";
    }
  }

  function Done(request) {
    return new Promise((resolve, reject) => {
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
  }

  // The database, the kept text (none in a database made just now), every record's key, the
  // colonies kept aside and the texts that could not be read, read together.
  async function OpenDatabase() {
    if (typeof indexedDB === "undefined") throw new DOMException("no IndexedDB", "InvalidStateError");
    const request = indexedDB.open(names.database, 1);
    let made = false;
    request.onupgradeneeded = () => {
      made = true;
      request.result.createObjectStore(names.records);
    };
    const db = await Done(request);
    if (made) return { db, text: undefined, keys: [], asides: [], unreadable: [] };
    const records = db.transaction(names.records).objectStore(names.records);
    const unreadable = IDBKeyRange.bound(names.unreadable, names.unreadableEnd, false, true);
    const [text, keys, asides, unreadableKeys, unreadableTexts] = await Promise.all([
      Done(records.get(names.kept)), Done(records.getAllKeys()),
      Done(records.getAll(IDBKeyRange.bound(names.asidePrefix, names.asideEnd, false, true))),
      Done(records.getAllKeys(unreadable)), Done(records.getAll(unreadable))]);
    return { db, text, keys, asides,
             unreadable: unreadableKeys.map((name, i) => ({ name, text: unreadableTexts[i] })) };
  }

  // As the module would compile itself: streamed, or from the bytes where the host's type for
  // .wasm is not application/wasm.
  const wasm = () => fetch("olmara.wasm", { credentials: "same-origin" });
  const compiling = WebAssembly.compileStreaming(wasm())
    .catch(() => wasm().then((response) => response.arrayBuffer()).then((bytes) => WebAssembly.compile(bytes)));

  // The site's worker keeps the site for play without a network; asked for once the page has
  // loaded, so that its copying holds nothing up. Where there is none (file://, a private window)
  // the page plays as it would with one, only not offline.
  addEventListener("load", () => navigator.serviceWorker?.register("service-worker.js").catch(() => {}));

  return { names, compiling, locking: TakeLock(),
           opening: OpenDatabase().catch((error) => ({ error })) };
})();
