// The guide, "Справочник", and the adviser, "Советы старейшине", beside the window as on the
// desktop. The guide's content and the warnings come from the module; what is here is only
// how they look.
import { Element } from "./window.mjs";

// A panel beside the window with its caption and close button (fit.mjs places it).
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

// The guide and the adviser beside the window. `Draw()` after every command and every colony put
// in place.
export function AttachGuideAndAdviser(module, colony, { pictures, map }) {
  const keys = module.keysLayout();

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
    if (adviser.panel.hidden) return;
    const shown = colony.warnings();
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

  return { Draw, OpenGuide, OpenAdviser };
}
