// The page: the desktop window built from the layout table, its presses turned into calls of the
// binding, and what the rules asked the view to show drawn into it. It keeps no state of its own.
import OlmaraModule from "./olmara.mjs";
import { BuildMenus, BuildWindow, PaintLegends, PaintMap } from "./window.mjs";
import { AttachChronicle } from "./chronicle.mjs";

const kSeedLimit = (1n << 64n) - 1n;

// ?seed=N as the desktop's --seed N; without it the milliseconds since midnight, UTC.
function ChosenSeed() {
  const text = new URLSearchParams(location.search).get("seed");
  if (text !== null && /^[0-9]+$/.test(text) && BigInt(text) <= kSeedLimit) {
    return BigInt(text).toString();
  }
  return String(Date.now() % 86400000);
}

// The eleven pictures, served beside the page in Image/ under their own names.
async function LoadPictures(pictures) {
  const files = new Set([pictures.men, ...pictures.buildings.filter((f) => f !== "")]);
  for (const legend of pictures.legends) legend.entries.forEach((e) => files.add(e.file));
  const images = new Map();
  await Promise.all([...files].map(async (file) => {
    const image = new Image();
    image.src = `Image/${file}`;
    await image.decode();
    images.set(file, image);
  }));
  return images;
}

const module = await OlmaraModule();
const pictures = module.layoutPictures();
const map = module.layoutMap();
const controls = BuildWindow(module.layoutWindow(), module.layoutControls(),
                             document.getElementById("window"), document.getElementById("client"));
const [images] = await Promise.all([LoadPictures(pictures), document.fonts.ready]);
PaintLegends(pictures, controls, images);

const seed = ChosenSeed();
console.log(`seed ${seed}`);
const colony = new module.Colony(seed);
const counterControls = module.layoutCounterControls();
AttachChronicle(module, colony);

function Show() {
  colony.counterTexts().forEach((text, id) => {
    controls.get(counterControls[id]).text.textContent = text;
  });
  const log = colony.log();
  if (log !== null) {
    const memo = controls.get("Memo1").element;
    memo.textContent = log.join("\n");
    memo.scrollTop = memo.scrollHeight;
  }
  PaintMap(map, controls.get("Image3").element, colony.mapCells(), pictures, images);
  for (const [name, enabled] of Object.entries(colony.enabled())) {
    const button = controls.get(name)?.element;
    if (button) button.disabled = !enabled;
    const menu = menus.get(name);
    if (menu) menu.setAttribute("aria-disabled", String(!enabled));
  }
}

// Presses become calls of the binding; the view is drawn anew after each.
const actions = { New: () => colony.newColony(), Button5: () => colony.passYear() };
const menus = BuildMenus(module.layoutMenus(), document.getElementById("menubar"), (name) => {
  actions[name]?.();
  Show();
});
controls.get("Button5").element.addEventListener("click", () => {
  actions.Button5();
  Show();
});
Show();
document.body.dataset.ready = "1";
