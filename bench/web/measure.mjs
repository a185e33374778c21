// The page's benchmarks in a browser, for run.mjs and the smoke test: the year turn and the save
// point's text of the benchmark module, and the time to a page's first frame.

// Isolated from other origins, the page's clock ticks in 5 µs rather than 100 µs: a turn on the
// large colony takes a fraction of a millisecond.
const kIsolated = {
  "cross-origin-opener-policy": "same-origin",
  "cross-origin-embedder-policy": "require-corp",
};

// What the benchmark module times, by the names of its function and of its counts.
const kTimings = {
  turns: { time: "timeYearTurns", records: "turnRecords", rounds: "turnRounds", times: "turnsPerRound" },
  saves: { time: "timeSaveTexts", records: "saveRecords", rounds: "saveRounds", times: "savesPerRound" },
};

// The benchmark module at `url` (turn.html) times `rounds` rounds of `times` runs of one of
// kTimings, the native benchmark's counts unless given: each round's mean run in ms, and the
// runs' check.
async function TimeInModule(browser, url, timing, rounds, times) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.route("**/*", async (route) => {
    const response = await route.fetch();
    await route.fulfill({ response, headers: { ...response.headers(), ...kIsolated } });
  });
  const failures = [];
  page.on("pageerror", (error) => failures.push(error.message));
  await page.goto(url);
  await page.waitForSelector("body[data-ready='1']", { state: "attached", timeout: 20000 });
  const result = await page.evaluate(([names, rounds, times]) => {
    const bench = window.turnBench;
    const records = bench[names.records];
    const timed = bench[names.time](records, rounds ?? bench[names.rounds], times ?? bench[names.times]);
    return { means: timed.means, check: timed.check, records, isolated: crossOriginIsolated };
  }, [kTimings[timing], rounds, times]);
  await context.close();
  if (failures.length > 0) throw new Error(`the benchmark page failed: ${failures.join("; ")}`);
  return result;
}

export function TimeYearTurns(browser, url, rounds, turns) {
  return TimeInModule(browser, url, "turns", rounds, turns);
}

// The colony's text at a save point, written as TimeYearTurns turns.
export function TimeSaveTexts(browser, url, rounds, saves) {
  return TimeInModule(browser, url, "saves", rounds, saves);
}

// Milliseconds from the start of the navigation to `url` to the first frame after the page has
// marked its body ready (the game's page does so once its window is drawn). A fresh context each
// time, so that nothing comes from a cache of an earlier load.
export async function FirstFrame(browser, url) {
  const context = await browser.newContext();
  await context.addInitScript(() => {
    window.firstFrame = new Promise((resolve) => {
      new MutationObserver((_, observer) => {
        if (document.body?.dataset.ready !== "1") return;
        observer.disconnect();
        requestAnimationFrame(() => resolve(performance.now()));
      }).observe(document, { subtree: true, attributes: true, attributeFilter: ["data-ready"] });
    });
  });
  const page = await context.newPage();
  const failures = [];
  page.on("pageerror", (error) => failures.push(error.message));
  await page.goto(url);
  const ms = await page.evaluate(() => window.firstFrame);
  await context.close();
  if (failures.length > 0) throw new Error(`${url} failed: ${failures.join("; ")}`);
  return ms;
}

export function Median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 === 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}
