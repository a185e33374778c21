// The page played by real clicks in Debian's headless Chromium: the controls, their texts,
// enabling and visibility in every state of the window; the scripted game of scripted_game.txt
// against the same game played by the desktop's rules (OLMARA_WEB_SCRIPT_PLAYER), and after each of
// its clicks against what the binding says the window shows; and the page
// with the building dialog open against the desktop window's golden picture. What differs from
// the desktop's picture is left in OLMARA_WEB_OUT.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

import { ControlFaults, OpenPage, StartBrowser } from "./browser.mjs";
import { ComparePictures } from "./pixels.mjs";

const kScript = new URL("scripted_game.txt", import.meta.url);
const kGoingBack = new URL("going_back.txt", import.meta.url);

let session;

before(async () => {
  session = await StartBrowser();
});

after(async () => {
  await session?.close();
});

// The script's lines as [verb, ...arguments], without its comments.
function ScriptLines(script = kScript) {
  return readFileSync(script, "utf8").split("\n").map((line) => line.trim().split(/\s+/))
    .filter(([verb]) => verb !== "" && !verb.startsWith("#"));
}

// One click as a player gives it: a menu opened and its item chosen, a button, or a press on the
// map picture at its pixel; going back by a key, the button under the window, or the chronicle's
// row, its panel closed after. A disabled button is clicked all the same: it takes no click.
async function Click(page, [verb, a, b]) {
  switch (verb) {
    case "undo":
    case "redo":
      if (a === "button") await page.click(`#backButtons > [data-gives="${verb === "undo" ? "Undo" : "Redo"}"]`, { force: true });
      else await page.keyboard.press(a);
      return;
    case "return": {
      await page.keyboard.press("F2");
      await page.click("#chronicle .tab >> nth=1");
      const row = `#chronicle .table .row[data-year="${a}"]`;
      if (b === "menu") {
        await page.click(row, { button: "right" });
        await page.click("#rowReturnToYear");
      } else {
        await page.click(row);
        await page.click("#returnToYear");
      }
      await page.click("#chronicle .close");
      return;
    }
    case "choose":
      await page.click(`#${a}`);
      if (b !== a) await page.click(`#${b}`);
      return;
    case "click":
      await page.click(`#${a}`, { force: true });
      return;
    case "press":
      await page.click("#Image3", { position: { x: Number(a), y: Number(b) } });
      return;
  }
  throw new Error(`no such click: ${verb}`);
}

// Opens the page on the script's seed and plays it up to its `picture` line `until`, or to its end;
// `step(page, line)` once it is open and after each click.
// `query` adds to the address (as "&lang=en").
async function PlayScript(until, step = async () => {}, query = "", script = kScript) {
  const lines = ScriptLines(script);
  const [verb, seed] = lines[0];
  assert.equal(verb, "seed");
  const opened = await OpenPage(session, `?seed=${seed}${query}`);
  await step(opened.page, ["(opened)"]);
  for (const line of lines.slice(1)) {
    if (line[0] === "picture") {
      if (line[1] === until) break;
      continue;
    }
    await Click(opened.page, line);
    await step(opened.page, line);
  }
  return opened;
}

// Run in the page (page.evaluate(ShownFaults)): the window as the page draws it against what the
// binding says it shows: every control's and menu's text, enabling and visibility, the log, and
// each cell of the map against the picture of the kind on it.
function ShownFaults() {
  const { module, colony } = globalThis.olmara;
  const shown = colony.shown();
  const faults = [];
  const check = (what, seen, wanted) => {
    if (seen !== wanted) faults.push(`${what}: ${JSON.stringify(seen)}, not ${JSON.stringify(wanted)}`);
  };
  const rows = new Map(module.layoutControls().map((row) => [row.name, row]));
  for (const [name, control] of Object.entries(shown.controls)) {
    const element = document.getElementById(name);
    if (!element) {
      faults.push(`${name}: not on the page`);
      continue;
    }
    check(`${name} shown`, !element.hidden, control.shown);
    const row = rows.get(name);
    if (!row) { // a menu, its item or a command of the bar
      check(`${name} enabled`, element.getAttribute("aria-disabled") !== "true", control.enabled);
      continue;
    }
    if (row.kind === "button") check(`${name} enabled`, !element.disabled, control.enabled);
    if (row.shows === "keys") {
      check(`${name}'s keys`, shown.keys.includes(element.innerText), true);
    } else if (row.shows === "log") {
      check(`${name}'s lines`, element.textContent, shown.log === null ? row.text : shown.log.join("\n"));
    } else if (row.kind === "groupBox") {
      check(`${name}'s caption`, element.querySelector(".title").textContent, control.text);
    } else if (["label", "staticText", "statusPart", "button"].includes(row.kind)) {
      check(`${name}'s text`, element.textContent, control.text);
    }
  }
  const map = module.layoutMap();
  const pictures = module.layoutPictures();
  const mapControl = [...rows.values()].find((row) => row.shows === "map");
  const drawn = document.getElementById(mapControl.name).getContext("2d")
    .getImageData(0, 0, map.pixels, map.pixels).data;
  shown.map.forEach((kind, i) => {
    const x = map.first + map.pitch * Math.floor(i / map.cells);
    const y = map.first + map.pitch * (i % map.cells);
    const picture = kind === 0 ? null : module.picture(pictures.buildings[kind]).pixels;
    for (let p = 0; p < map.side * map.side; ++p) {
      const at = ((y + Math.floor(p / map.side)) * map.pixels + x + (p % map.side)) * 4;
      const rgb = (drawn[at] << 16) | (drawn[at + 1] << 8) | drawn[at + 2];
      const wanted = picture ? (picture[p * 4] << 16) | (picture[p * 4 + 1] << 8) | picture[p * 4 + 2] : map.ground;
      if (rgb !== wanted) {
        faults.push(`cell ${i}: not the kind ${kind}`);
        break;
      }
    }
  });
  return faults;
}

const kAllEnabled = { Button5: true, Game: true, Stroyka: true, N2: true, Button2: true, Button3: true };
const kPanelOpen = { Button5: false, Game: false, Stroyka: false, N2: false };

// Each state's controls against the table, with what the state changes in it; a new colony of
// seed 20240611 has its field at (3, 2) and a house at (4, 2).
test("every control's place, text, enabling and visibility in each state of the window", async () => {
  const { page, failures } = await OpenPage(session, "?seed=20240611");
  const states = [];
  const at = async (name, wanted, clicks = []) => {
    for (const click of clicks) await Click(page, click);
    states.push([name, await page.evaluate(ControlFaults, wanted)]);
  };
  const inPlay = { Memo1: null };
  await at("start", { texts: { StatusBar1Panel1: "F3 советы: 0 · F1 · F2" },
                      enabled: { ...kAllEnabled, Button5: false, Stroyka: false, N2: false } });
  // A disabled menu does not open: its items stay out of reach.
  await page.click("#Stroyka", { force: true });
  assert.equal(await page.isVisible("#Dom"), false, "the items of a disabled menu");
  await at("in play", { texts: inPlay, enabled: kAllEnabled }, [["choose", "Game", "New"]]);
  const field = { ...inPlay, Kletka: "Поле", LLet: "Прослужит 95 лет", mest1: "100", mest2: "0", DDohod: "0 ед. еды" };
  await at("the field's dialog", { texts: field, shown: ["Kletka"], enabled: { ...kPanelOpen, Button2: true, Button3: true } },
           [["press", "78", "47"]]);
  // A press beside the open dialog is refused: the dialog stays on the field.
  await at("a press beside the dialog", { texts: field, shown: ["Kletka"], enabled: kPanelOpen }, [["press", "16", "16"]]);
  await at("a worker put on", { texts: { ...field, mest2: "1", DDohod: null }, shown: ["Kletka"] }, [["click", "Button3"]]);
  assert.match(await page.textContent("#DDohod"), /^[1-9][0-9]* ед\. еды$/);
  await at("and taken off", { texts: field, shown: ["Kletka"] }, [["click", "Button2"]]);
  // A closed panel goes back to its own texts, hidden.
  await at("the dialog closed", { texts: inPlay, enabled: kAllEnabled }, [["click", "Button1"]]);
  const house = { ...inPlay, Kletka: "Дом", LLet: "Прослужит 23 года", mest1: "20", mest2: "0", DDohod: "Ничего не производит" };
  const houseOpen = { texts: house, shown: ["Kletka"], enabled: { ...kPanelOpen, Button2: false, Button3: false } };
  await at("a house's dialog", houseOpen, [["press", "109", "47"]]);
  await at("its disabled arrows clicked", houseOpen, [["click", "Button3"], ["click", "Button2"]]);
  await at("the house's dialog closed", { texts: inPlay, enabled: kAllEnabled }, [["click", "Button1"]]);
  const card = { ...inPlay, GB1: "Все мертвые и живые", ee: "1", name: "Катя  ", Label4: null, Label7: "нахлебник",
                 Label10: "живой человек", Label12: "У меня есть дом! :)", Label13: " " };
  await at("the census", { texts: card, shown: ["GB1"], enabled: kPanelOpen }, [["choose", "N2", "N2"]]);
  assert.equal(await page.textContent("#Label4"), "Возраст 22 года");
  await at("its first record again", { texts: card, shown: ["GB1"] }, [["click", "Button8"]]);
  await at("its next record", { texts: { ...card, ee: "2", name: null, Label7: null, Label4: null }, shown: ["GB1"] },
           [["click", "Button9"]]);
  await at("the census closed", { texts: inPlay, enabled: kAllEnabled },
           [["click", "ok"]]);
  for (const [name, faults] of states) assert.deepEqual(faults, [], `in the state "${name}"`);
  assert.deepEqual(failures, []);
  await page.close();
});

// Each step's faults, so that a fault tells the click after which the page drew it.
test("after every click of the scripted game the page shows what the binding says the window shows", async () => {
  const steps = [];
  let clicks = -1; // the page as opened is step 0
  const { page, failures } = await PlayScript(null, async (page, line) => {
    ++clicks;
    const faults = await page.evaluate(ShownFaults);
    if (faults.length > 0) steps.push(`after "${line.join(" ")}" (click ${clicks}): ${faults.join("; ")}`);
  });
  assert.deepEqual(steps, []);
  assert.deepEqual(failures, []);
  await page.close();
});

// The desktop's rules play the same script: the same digest, the same kept text byte for byte,
// and as many error alerts, in either language of the page.
for (const [language, query] of [["Russian", ""], ["English", "&lang=en"]]) {
  test(`the scripted game played by clicks in ${language} ends as the desktop's rules end it`, async () => {
    const player = process.env.OLMARA_WEB_SCRIPT_PLAYER;
    assert.ok(player, "OLMARA_WEB_SCRIPT_PLAYER names the desktop build's olmara_script_player");
    const native = execFileSync(player, [kScript.pathname], { encoding: "utf8" });
    const [, digest, alerts, text] = native.match(/^digest ([0-9a-f]{16})\nalerts ([0-9]+)\n(.*)$/s);

    const { page, failures } = await PlayScript(null, undefined, query);
    const shown = await page.evaluate(() => {
      const text = olmara.colony.saveFile().text;
      return { text, digest: olmara.module.playDigestOf(text), alerts: document.body.dataset.alerts };
    });
    assert.equal(shown.digest, digest);
    assert.equal(shown.text, text);
    assert.equal(shown.alerts, alerts);
    assert.ok(Number(alerts) > 0, "the script runs into a shortage");
    console.log(`scripted game in ${language}: digest ${digest} in the page and on the desktop`);
    assert.deepEqual(failures, []);
    await page.close();
  });
}

// Going back played by keys, the buttons under the window and the chronicle's rows: after each
// line the window and the going-back buttons as the binding says they are (a return draws the
// window again), and the end as the desktop's rules end the same commands, byte for byte.
test("undo, redo and the returns to a year end in the page as the desktop's rules end them", async () => {
  const native = execFileSync(process.env.OLMARA_WEB_SCRIPT_PLAYER, [kGoingBack.pathname], { encoding: "utf8" });
  const [, digest, text] = native.match(/^digest ([0-9a-f]{16})\nalerts [0-9]+\n(.*)$/s);
  const steps = [];
  const { page, failures } = await PlayScript(null, async (page, line) => {
    const faults = await page.evaluate(() => {
      const { gives } = olmara.colony.shown();
      return [...document.querySelectorAll("#backButtons > button")]
        .filter((b) => b.disabled === gives[b.dataset.gives])
        .map((b) => `${b.dataset.gives} ${b.disabled ? "disabled" : "enabled"}`);
    });
    faults.push(...await page.evaluate(ShownFaults));
    if (faults.length > 0) steps.push(`after "${line.join(" ")}": ${faults.join("; ")}`);
  }, "", kGoingBack);
  assert.deepEqual(steps, []);
  const kept = await page.evaluate(() => {
    const text = olmara.colony.saveFile().text;
    return { text, digest: olmara.module.playDigestOf(text) };
  });
  assert.equal(kept.digest, digest);
  assert.equal(kept.text, text);
  assert.deepEqual(failures, []);
  await page.close();
});

// Run in the page (page.evaluate(RussianTexts)): every text of the window, its hints and its menus
// that has a Cyrillic letter, as "where: text".
function RussianTexts() {
  const cyrillic = /[\u0400-\u04FF]/;
  const found = [];
  const frame = document.getElementById("window");
  for (const element of [frame, ...frame.querySelectorAll("*")]) {
    if (!element.checkVisibility() && !element.classList.contains("item")) continue;
    const own = [...element.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE).map((n) => n.data).join("");
    if (cyrillic.test(own)) found.push(`${element.id || element.className}: ${own}`);
    if (cyrillic.test(element.title)) found.push(`${element.id || element.className}'s hint: ${element.title}`);
  }
  if (cyrillic.test(document.title)) found.push(`the title: ${document.title}`);
  return found;
}

// The English page after each click, its dialog's counted lines and the log's year counts in
// English's plural forms.
test("in English the window shows no Russian after any click of the scripted game", async () => {
  const steps = [];
  const dialogs = new Set();
  const counts = new Set();
  const { page, failures } = await PlayScript(null, async (page, line) => {
    const russian = await page.evaluate(RussianTexts);
    if (russian.length > 0) steps.push(`after "${line.join(" ")}": ${russian.join("; ")}`);
    if (await page.isVisible("#Kletka")) {
      dialogs.add(`${await page.textContent("#LLet")}, ${await page.textContent("#DDohod")}`);
    }
    for (const logged of (await page.textContent("#Memo1")).split("\n")) {
      if (/died this year|born$/.test(logged)) counts.add(logged.replace(/^\d+/, "N"));
    }
  }, "&lang=en");
  assert.deepEqual(steps, []);
  for (const shown of ["N people died this year", "N children were born"]) {
    assert.ok(counts.has(shown), `${shown} among ${[...counts].join(" | ")}`);
  }
  for (const shown of ["Lasts 95 more years, 0 food", "Lasts 11 more years, 5 hides and 1000 food",
                       "Lasts 15 more years, Produces nothing"]) {
    assert.ok(dialogs.has(shown), `${shown} among ${[...dialogs].join(" | ")}`);
  }
  assert.deepEqual(failures, []);
  await page.close();
});

// The desktop window drawn offscreen in the golden test, against the page after the same clicks:
// with the lodge's dialog open, and with the census open on its third record (the dialog closed
// first: its "Ок!" changes nothing the window shows). Text is drawn by two rasterisers, so a pixel
// counts as differing only when a channel is off by more than kTolerance, and at most kBound
// pixels of the 692 x 443 may differ.
const kTolerance = 48;
const kBound = 1700;

const kPictures = [
  ["dialog", []],
  ["census", [["click", "Button1"], ["choose", "N2", "N2"], ["click", "Button9"], ["click", "Button9"]]],
];

for (const [name, clicks] of kPictures) {
  test(`the page with the ${name} open looks as the desktop window does`, async () => {
    const { page } = await PlayScript("dialog");
    for (const click of clicks) await Click(page, click);
    await page.mouse.move(0, 440); // off every control, as the golden picture's pointer
    const shown = await page.locator("#window").screenshot();
    const wanted = readFileSync(new URL(`../../tests/window/golden/${name}.png`, import.meta.url));
    const result = await ComparePictures(page, shown, wanted, kTolerance);
    await page.close();
    assert.equal(result.size, undefined, `the page's window and the picture differ in size: ${result.size}`);
    console.log(`${name} picture: ${result.differing} of ${result.total} pixels differ by more ` +
                `than ${kTolerance}, within ${result.box}; the bound is ${kBound}`);
    const out = process.env.OLMARA_WEB_OUT;
    if (out && result.differing > kBound) {
      mkdirSync(out, { recursive: true });
      writeFileSync(join(out, `${name}.png`), shown);
      writeFileSync(join(out, `${name}-differences.png`), Buffer.from(result.marks, "base64"));
    }
    assert.ok(result.differing <= kBound,
              `${result.differing} pixels differ, more than ${kBound}` + (out ? `; see ${out}` : ""));
  });
}
