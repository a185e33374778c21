// The page: the desktop window built from the layout table, every press handed to the binding by
// the pressed control's name, and what the binding says the window shows drawn into it. It keeps
// no state of its own.
import OlmaraModule from "./olmara.mjs";
import { BuildMenus, BuildWindow, PaintLegends, Pictures, Play } from "./window.mjs";
import { OpenStore, UseCounting } from "./store.mjs";
import { AttachChronicle } from "./chronicle.mjs";
import { AttachGuideAndAdviser } from "./adviser.mjs";
import { AttachAccess } from "./access.mjs";
import { BackButtons } from "./back.mjs";
import { ChosenLanguage, FetchCatalogue, LanguageLink, UseCatalogue } from "./language.mjs";
import { FitPage, PanelButtons } from "./fit.mjs";

const kSeedLimit = (1n << 64n) - 1n;

// ?seed=N as the desktop's --seed N; without it the milliseconds since midnight, UTC.
function ChosenSeed() {
  const text = new URLSearchParams(location.search).get("seed");
  if (text !== null && /^[0-9]+$/.test(text) && BigInt(text) <= kSeedLimit) {
    return BigInt(text).toString();
  }
  return String(Date.now() % 86400000);
}

// What start-up waits for goes at once, side by side: the store's lock and database, the module's
// compilation (asked for by the head's start), the fonts (preloaded by the head) and the module.
// The window is shown once whole: a frame drawn before would lay out and paint a part of it.
const start = globalThis.olmaraStart;
const frame = document.getElementById("window");
frame.hidden = true;
const store = OpenStore(start);
const fontsLoading = Promise.all([...document.fonts].map((face) => face.load()));
const language = ChosenLanguage();
const catalogue = FetchCatalogue(language);
const module = await OlmaraModule({
  instantiateWasm(imports, receive) {
    start.compiling.then((compiled) => WebAssembly.instantiate(compiled, imports)).then((instance) => receive(instance));
    return {}; // the exports come through receive
  },
});
UseCatalogue(module, await catalogue);
UseCounting(module);
const pictures = module.layoutPictures();
const windowLayout = module.layoutWindow();
const controls = BuildWindow(windowLayout, module.layoutControls(),
                             frame, document.getElementById("client"));

const seed = ChosenSeed();
console.log(`seed ${seed}`);
const colony = new module.Colony(seed, store);
let play = null;
const chronicle = AttachChronicle(module, colony, () => play.Draw());

const map = module.layoutMap();
const beside = AttachGuideAndAdviser(module, colony, { pictures, map });
// The keys, and the buttons under the window, open the panels beside it as the layout's keys
// table binds them; the page has no window of its own for a key of the desktop's others. A panel
// opened again comes to the top where they lie over the page.
let fitted = null;
// In the order they are placed in beside the window.
const openings = { chronicle: chronicle.Open, guide: beside.OpenGuide, adviser: beside.OpenAdviser };
const opens = Object.fromEntries(Object.entries(openings).map(([what, open]) => [what, async () => {
  await open();
  fitted?.Raise(document.getElementById(what));
}]));
const keys = module.layoutKeys().filter((k) => k.opens in opens);
document.addEventListener("keydown", (event) => {
  const key = keys.find((k) => k.key === event.key);
  if (!key) return;
  event.preventDefault();
  opens[key.opens]();
});
const menus = BuildMenus(module.layoutMenus(), document.getElementById("menubar"), (name) => play.Choose(name),
                         windowLayout.menu);
const images = new Pictures((file) => module.picture(file)); // the module carries them
PaintLegends(pictures, controls, images);
await fontsLoading;
let access = null;
let back = null;
play = Play(colony, { controls, menus, pictures, images, map, drawn: (shown) => {
  beside.Draw();
  access?.Draw();
  back?.Draw(shown);
} });
access = AttachAccess(module, colony, { controls, bar: document.getElementById("menubar"), map, play });
await store.Start(colony, () => play.Draw());
const under = document.getElementById("store");
back = BackButtons(module.layoutWindowKeys(), play, under);
PanelButtons(keys, opens, under);
frame.hidden = false;
LanguageLink(language, frame);
fitted = FitPage(frame, under, Object.keys(opens).map((what) => document.getElementById(what)));
play.Draw();
// The game as the page plays it, for the browser's console and the tests.
globalThis.olmara = { module, colony };
document.body.dataset.ready = "1";
