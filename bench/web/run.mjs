// The page's benchmarks, run by hand (run.sh builds what they need): in one run, the year turn
// and the save point's text at 100 000 records natively (the rules benchmark) and in WebAssembly
// (Debian's headless Chromium), and the time to the first frame of the page beside that of a page that loads an
// empty module of the same build. Prints the figures and their budgets; a missed one exits 1.
//   node bench/web/run.mjs RULES_BENCH WEB_BUILD [LOADS]
// RULES_BENCH is the native olmara_rules_bench, WEB_BUILD the emcmake build folder (its site/ and
// web-bench/), LOADS the loads of each page (15 unless given).
import { spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";

import { Serve } from "../../web/tools/serve.mjs";
import { StartBrowser } from "../../web/tests/browser.mjs";
import { FirstFrame, Median, TimeSaveTexts, TimeYearTurns } from "./measure.mjs";

const kTurnBudget = 2.0;
const kSaveBudget = 2.0;
const kFrameBudget = 2.0;

const [rulesBench, webBuild, loadsText = "15"] = process.argv.slice(2);
if (!rulesBench || !webBuild || !(Number(loadsText) > 0)) {
  console.error("usage: run.mjs RULES_BENCH WEB_BUILD [LOADS]");
  process.exit(2);
}
const loads = Number(loadsText);

// The native runs of one benchmark: each repetition is a round; its time is the mean run.
function Native(benchmark) {
  const folder = mkdtempSync(join(tmpdir(), "olmara-bench-"));
  try {
    const out = join(folder, "runs.json");
    const run = spawnSync(rulesBench, [`--benchmark_filter=^${benchmark}/`,
                                       `--benchmark_out=${out}`, "--benchmark_out_format=json"],
                          { encoding: "utf8" });
    if (run.status !== 0) {
      throw new Error(`${rulesBench} failed (${run.status ?? run.signal}):\n${run.stdout}${run.stderr}`);
    }
    const rounds = JSON.parse(readFileSync(out, "utf8")).benchmarks
      .filter((b) => b.run_type === "iteration");
    if (rounds.length === 0 || rounds.some((b) => b.time_unit !== "ms")) {
      throw new Error(`${rulesBench} gave no rounds of ${benchmark} in ms`);
    }
    return { means: rounds.map((b) => b.real_time), check: rounds.at(-1).check,
             times: rounds[0].iterations };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

function Line(what, figure, unit = "ms") {
  console.log(`  ${what.padEnd(52)} ${figure.toFixed(3).padStart(9)} ${unit}`);
}

process.env.OLMARA_WEB_SITE = resolve(webBuild, "site");
const session = await StartBrowser();
const benchServer = await Serve(resolve(webBuild, "web-bench"));
const benchOrigin = `http://127.0.0.1:${benchServer.address().port}`;
let missed = 0;
try {
  // Both builds must have run the same turns and written the same bytes.
  const Compare = (native, wasm, what) => {
    if (wasm.check !== native.check || wasm.means.length !== native.means.length) {
      throw new Error(`the two builds ran different ${what}: check ${native.check} natively, ` +
                      `${wasm.check} in WebAssembly`);
    }
    return [Median(native.means), Median(wasm.means)];
  };
  const Rounds = (native, wasm) => {
    console.log(`  rounds, native:      ${native.means.map((m) => m.toFixed(3)).join(" ")}`);
    console.log(`  rounds, WebAssembly: ${wasm.means.map((m) => m.toFixed(3)).join(" ")}`);
  };
  const native = Native("BM_YearTurnLarge");
  const wasm = await TimeYearTurns(session.browser, `${benchOrigin}/turn.html`);
  const [nativeTurn, wasmTurn] = Compare(native, wasm, "turns");
  console.log(`Chromium ${session.browser.version()}, headless` +
              (wasm.isolated ? ", the benchmark page isolated (a 5 µs clock)" : ", a 100 µs clock"));
  console.log(`\nYear turn at ${wasm.records} records (a fresh copy each turn; median of ` +
              `${native.means.length} rounds of ${native.times} turns, each round's mean):`);
  Line("native (olmara_rules_bench)", nativeTurn);
  Line("WebAssembly", wasmTurn);
  Rounds(native, wasm);

  const nativeSaves = Native("BM_SaveTextLarge");
  const wasmSaves = await TimeSaveTexts(session.browser, `${benchOrigin}/turn.html`);
  const [nativeSave, wasmSave] = Compare(nativeSaves, wasmSaves, "saves");
  console.log(`\nThe colony's text at a save point at ${wasmSaves.records} records (median of ` +
              `${nativeSaves.means.length} rounds of ${nativeSaves.times} writes, each round's mean):`);
  Line("native (olmara_rules_bench)", nativeSave);
  Line("WebAssembly", wasmSave);
  Rounds(nativeSaves, wasmSaves);

  // The two pages in turn, each load in a fresh context; which goes first alternates.
  const pages = { game: `${session.origin}/?seed=1`, empty: `${benchOrigin}/empty.html` };
  const frames = { game: [], empty: [] };
  for (let i = 0; i < loads; ++i) {
    const order = i % 2 === 0 ? ["game", "empty"] : ["empty", "game"];
    for (const name of order) frames[name].push(await FirstFrame(session.browser, pages[name]));
  }
  const gameFrame = Median(frames.game);
  const emptyFrame = Median(frames.empty);
  console.log(`\nFirst frame from the start of the navigation (median of ${loads} loads each, ` +
              "nothing cached):");
  Line("the page, its window drawn", gameFrame);
  Line("a page that loads an empty module", emptyFrame);
  console.log(`  loads, the page:  ${frames.game.map((m) => m.toFixed(1)).join(" ")}`);
  console.log(`  loads, empty:     ${frames.empty.map((m) => m.toFixed(1)).join(" ")}`);

  console.log("\nBudgets:");
  for (const [what, ratio, budget] of [
    ["year turn in WebAssembly, times the native", wasmTurn / nativeTurn, kTurnBudget],
    ["save point's text in WebAssembly, times the native", wasmSave / nativeSave, kSaveBudget],
    ["first frame of the page, times the empty module's", gameFrame / emptyFrame, kFrameBudget],
  ]) {
    const ok = ratio <= budget;
    missed += ok ? 0 : 1;
    console.log(`  ${what.padEnd(52)} ${ratio.toFixed(2).padStart(6)} (budget ${budget.toFixed(1)}) ` +
                (ok ? "ok" : "MISSED"));
  }
} finally {
  await session.close();
  benchServer.close();
}
process.exit(missed === 0 ? 0 : 1);
