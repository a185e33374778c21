// The guide, "Справочник" (F1), and the adviser, "Советы старейшине" (F3), beside the window as on
// the desktop, and the status bar's keys with the count of warnings. The guide's content, the
// warnings and the keys' texts all come from the module; what is here is only how they look.
import { CssFont, Element, kMetrics } from "./window.mjs";

let measuring = null; // a canvas to measure the keys with, made at the first drawing

// The keys in the status bar's part, as the desktop fits them: the largest font, from the part's
// own down to the smallest allowed, in which the lines fit its inside whole; each line
// `lineHeightPercent` of the font's line high, its baseline an ascent below the line's top.
export function ShowKeys(part, lines, font, keys) {
  // The part's size as built, not read back: a read would lay the page out at every drawing.
  const inside = { w: part.w - 2, h: part.h - 2 };
  measuring ??= document.createElement("canvas").getContext("2d");
  const measure = measuring;
  let chosen = null;
  for (let pixels = font.pixels; pixels >= keys.smallestPixels; --pixels) {
    const f = { ...font, pixels };
    measure.font = CssFont(f);
    const width = Math.max(...lines.map((line) => measure.measureText(line).width));
    const metrics = kMetrics[f.family];
    const a = metrics.ascent * pixels;
    const d = metrics.descent * pixels;
    const line = Math.ceil(a + d + metrics.gap * pixels) * keys.lineHeightPercent / 100;
    chosen = { pixels, line, a, d, height: line * lines.length };
    if (width <= inside.w && chosen.height <= inside.h) break;
  }
  const text = part.text;
  text.replaceChildren(...lines.map((line) => Element("div", "", null, line)));
  Object.assign(text.style, {
    display: "block",
    fontSize: `${chosen.pixels}px`,
    lineHeight: `${chosen.line}px`,
    // A CSS line centres the font's height in it; Qt's puts the baseline an ascent down.
    top: `${Math.floor((inside.h - chosen.height) / 2) + (chosen.a + chosen.d - chosen.line) / 2}px`,
  });
  part.element.style.paddingTop = "1px";
  part.element.dataset.pixels = String(chosen.pixels);
}

// A panel beside the window with its caption and close button; the panels open beside one
// another in the order they were made.
function Panel(id, caption) {
  const panel = Element("section", "beside", document.body);
  panel.id = id;
  panel.hidden = true;
  panel.setAttribute("aria-label", caption);
  const title = Element("div", "caption", panel);
  Element("span", "", title, caption);
  const close = Element("button", "close", title, "×");
  close.type = "button";
  close.addEventListener("click", () => { panel.hidden = true; });
  return { panel, body: Element("div", "body", panel) };
}

// The open panels side by side to the right of the window, the chronicle's first.
function Arrange() {
  let left = document.getElementById("window").offsetWidth + 8;
  for (const id of ["chronicle", "guide", "adviser"]) {
    const panel = document.getElementById(id);
    if (!panel || panel.hidden) continue;
    panel.style.left = `${left}px`;
    left += panel.offsetWidth + 8;
  }
}

function GuideBody(guide, body, pictureOf, side) {
  const picture = (kind, parent) => {
    if (kind === 0) return;
    const image = Element("img", "picture", parent);
    image.src = pictureOf(kind);
    image.width = image.height = side;
    image.alt = "";
  };
  Element("h1", "", body, guide.title);
  const contents = Element("p", "contents", body);
  guide.sections.forEach((s, i) => {
    if (s.level !== 1) return;
    if (contents.childNodes.length > 0) contents.append(" · ");
    const link = Element("a", "", contents, s.title);
    link.href = `#guide-part${i}`;
    link.addEventListener("click", (event) => {
      event.preventDefault();
      document.getElementById(`guide-part${i}`).scrollIntoView();
    });
  });
  guide.sections.forEach((s, i) => {
    const heading = Element(s.level === 1 ? "h2" : "h3", "", body);
    heading.id = `guide-part${i}`;
    picture(s.picture, heading);
    heading.append(s.title);
    for (const block of s.blocks) {
      if (block.type === "paragraph") {
        Element("p", "", body, block.text);
      } else if (block.type === "list") {
        const list = Element(block.numbered ? "ol" : "ul", "", body);
        block.items.forEach((item) => Element("li", "", list, item));
      } else {
        const table = Element("table", "", body);
        const head = Element("tr", "", table);
        block.header.forEach((cell) => Element("th", "", head, cell));
        block.rows.forEach((row, r) => {
          const tr = Element("tr", "", table);
          row.forEach((cell, c) => {
            const td = Element("td", "", tr);
            const kind = c === 0 ? (block.pictures[r] ?? 0) : 0;
            if (kind !== 0) {
              td.className = "pictured"; // a building's name beside its picture is never broken
              picture(kind, td);
            }
            td.append(cell);
          });
        });
      }
    }
  });
}

// The guide and the adviser beside the window, the keys F1, F2 and F3 in the status bar.
// `Draw()` after every command and every colony put in place.
export function AttachGuideAndAdviser(module, colony, { controls, pictures, map }) {
  const keys = module.keysLayout();
  const part = controls.get("StatusBar1Panel1");
  const font = part.control.font;

  const guide = Panel("guide", "");
  let guideMade = false;
  function OpenGuide() {
    if (!guideMade) {
      guideMade = true;
      const content = module.guide();
      guide.panel.setAttribute("aria-label", content.caption);
      guide.panel.querySelector(".caption > span").textContent = content.caption;
      GuideBody(content, guide.body, (kind) => `Image/${pictures.buildings[kind]}`, map.side);
    }
    guide.panel.hidden = false;
  }

  const adviser = Panel("adviser", keys.adviserCaption);
  const heading = Element("p", "heading", adviser.body);
  const list = Element("div", "warnings", adviser.body);
  const year = Element("div", "year", adviser.body);

  function Draw() {
    const shown = colony.warnings();
    ShowKeys(part, shown.keys, font, keys);
    if (adviser.panel.hidden) return;
    heading.textContent = shown.heading;
    list.replaceChildren(...shown.warnings.map((text) => Element("p", "warning", null, `• ${text}`)));
    // The year's account under the warnings: its heading in bold, a line each after it.
    year.replaceChildren(...shown.year.map((text, i) => Element(i === 0 ? "b" : "div", "", null, text)));
    year.hidden = shown.year.length === 0;
  }
  function OpenAdviser() {
    adviser.panel.hidden = false;
    Draw();
  }

  const arranging = new MutationObserver(Arrange);
  for (const panel of document.querySelectorAll("#chronicle, #guide, #adviser")) {
    arranging.observe(panel, { attributes: true, attributeFilter: ["hidden"] });
  }
  document.addEventListener("keydown", (event) => {
    const open = { F1: OpenGuide, F3: OpenAdviser }[event.key];
    if (!open) return;
    event.preventDefault();
    open();
  });
  return { Draw, OpenGuide, OpenAdviser };
}
