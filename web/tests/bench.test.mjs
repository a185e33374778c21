// The page's benchmarks kept working, untimed: one year turn and one save point's text of the
// benchmark module on the large colony, and one load of the page and of the empty module's page to their first frame. Needs
// OLMARA_WEB_SITE (the built site/), OLMARA_WEB_BENCH (the built web-bench/) and playwright-core
// on NODE_PATH. bench/web/run.sh times them.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";

import { Serve } from "../tools/serve.mjs";
import { FirstFrame, TimeSaveTexts, TimeYearTurns } from "../../bench/web/measure.mjs";
import { StartBrowser } from "./browser.mjs";

let session;
let bench;
let benchOrigin;

before(async () => {
  assert.ok(process.env.OLMARA_WEB_BENCH, "OLMARA_WEB_BENCH names the built web-bench/ folder");
  session = await StartBrowser();
  bench = await Serve(process.env.OLMARA_WEB_BENCH);
  benchOrigin = `http://127.0.0.1:${bench.address().port}`;
});

after(async () => {
  await session?.close();
  bench?.close();
});

test("the benchmark module passes a year on the large colony", async () => {
  const turns = await TimeYearTurns(session.browser, `${benchOrigin}/turn.html`, 1, 1);
  assert.equal(turns.records, 100000);
  assert.equal(turns.means.length, 1);
  assert.ok(Number.isFinite(turns.means[0]) && turns.means[0] >= 0, `a turn's time: ${turns.means}`);
  // Of the 100 000 records about one in five is alive, and a year leaves most of them so.
  assert.ok(turns.check > 10000 && turns.check < 30000, `the living after the year: ${turns.check}`);
  assert.ok(turns.isolated, "the benchmark page runs isolated, with the finer clock");
});

test("the benchmark module writes the large colony's text and hands it over", async () => {
  const saves = await TimeSaveTexts(session.browser, `${benchOrigin}/turn.html`, 1, 1);
  assert.equal(saves.records, 100000);
  assert.equal(saves.means.length, 1);
  assert.ok(Number.isFinite(saves.means[0]) && saves.means[0] >= 0, `a save's time: ${saves.means}`);
  // The check is the text's checksum, read from its last line.
  assert.ok(Number.isInteger(saves.check) && saves.check > 0 && saves.check < 2 ** 32,
            `the text's checksum: ${saves.check}`);
});

test("the page and the empty module's page reach their first frame", async () => {
  for (const url of [`${session.origin}/?seed=1`, `${benchOrigin}/empty.html`]) {
    const ms = await FirstFrame(session.browser, url);
    assert.ok(Number.isFinite(ms) && ms > 0, `${url}: ${ms}`);
  }
});
