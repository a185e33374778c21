// The chronicle at 100 000 years in Debian's headless Chromium: how long the page takes to put
// such a colony in place and draw its charts, a wheel step's zoom, a drag's pan, a year added, the
// table and the people scrolled. A benchmark, not a test: it prints its figures.
//   OLMARA_WEB_SITE=build/web-test/site NODE_PATH=build/web-deps/npm/node_modules \
//     node bench/web/chronicle.bench.mjs [YEARS] [RECORDS]
import { OpenPage, StartBrowser } from "../../web/tests/browser.mjs";
import { NewColony, OpenChronicle } from "../../web/tests/chronicle_support.mjs";

const years = Number(process.argv[2] ?? 100000);
const records = Number(process.argv[3] ?? 100000);
const kRounds = 20;

const session = await StartBrowser();
try {
  const { page, failures } = await OpenPage(session, "?seed=3");
  await NewColony(page);
  await OpenChronicle(page);
  // Each figure is measured inside the page up to the next frame drawn, so that the charts'
  // drawing is in it.
  const figures = await page.evaluate(async ([years, records, rounds]) => {
    const { module, colony } = globalThis.olmara;
    const frame = () => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0)));
    const settle = () => new Promise((done) => queueMicrotask(done));
    const time = async (action) => {
      const start = performance.now();
      await action();
      await settle();
      await frame();
      return performance.now() - start;
    };
    const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
    const over = document.querySelector("#people .u-over");
    const box = over.getBoundingClientRect();
    const at = { clientX: box.left + box.width * 0.6, clientY: box.top + box.height / 2 };
    const wheel = (deltaY) => over.dispatchEvent(new WheelEvent("wheel", { ...at, deltaY, bubbles: true, cancelable: true }));
    const pointer = (type, dx) => over.dispatchEvent(new PointerEvent(type, {
      clientX: at.clientX + dx, clientY: at.clientY, button: 0, buttons: 1, pointerId: 1, bubbles: true }));
    const result = {};
    result.load = await time(() => module.growColonyForTests(colony.chronicle(), years, records));
    const zoomIn = [];
    const zoomOut = [];
    for (let i = 0; i < rounds; ++i) zoomIn.push(await time(() => wheel(-100)));
    const pan = [];
    for (let i = 0; i < rounds; ++i) {
      pan.push(await time(() => {
        pointer("pointerdown", 0);
        pointer("pointermove", i % 2 ? -40 : 40);
        pointer("pointerup", 0);
      }));
    }
    for (let i = 0; i < rounds; ++i) zoomOut.push(await time(() => wheel(100)));
    document.getElementById("allYears").click();
    const year = [];
    for (let i = 0; i < 5; ++i) year.push(await time(() => document.getElementById("Button5").click()));
    result.zoomIn = median(zoomIn);
    result.zoomInWorst = Math.max(...zoomIn);
    result.pan = median(pan);
    result.zoomOut = median(zoomOut);
    result.zoomOutWorst = Math.max(...zoomOut);
    result.year = median(year);
    // The rules' turn alone, with its save, without the page's drawing.
    const rules = [];
    for (let i = 0; i < 5; ++i) {
      const start = performance.now();
      colony.press("Button5");
      rules.push(performance.now() - start);
    }
    result.yearRulesOnly = median(rules);
    const tabs = document.querySelectorAll("#chronicle .tab");
    result.tableOpen = await time(() => tabs[1].click());
    const rows = document.querySelector("#chronicle .table .rows");
    const scroll = [];
    for (let i = 0; i < rounds; ++i) scroll.push(await time(() => { rows.scrollTop = (i * 7919 % years) * 20; }));
    result.tableScroll = median(scroll);
    result.peopleOpen = await time(() => tabs[2].click());
    const headers = document.querySelectorAll("#chronicle .people .header .cell");
    result.peopleSortByAge = await time(() => headers[3].click());
    result.peopleSortByName = await time(() => headers[1].click());
    result.peopleLivingOnly = await time(() => document.getElementById("livingOnly").click());
    result.peopleCounts = document.getElementById("peopleCounts").textContent;
    return result;
  }, [years, records, kRounds]);
  console.log(`chronicle benchmark: ${years} years, ${records} records, medians of ${kRounds} (ms)`);
  for (const [name, value] of Object.entries(figures)) {
    console.log(`  ${name.padEnd(18)} ${typeof value === "number" && !Number.isInteger(value) ? value.toFixed(1) : value}`);
  }
  if (failures.length > 0) console.log("page errors:", failures);
} finally {
  await session.close();
}
