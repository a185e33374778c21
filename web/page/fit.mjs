// The page on any screen, a phone's too: the window scaled down to the viewport (never up: on a
// large screen it keeps its own size, as the desktop's does), the buttons under it that open the
// panels, and the open panels placed where they lie wholly in sight.
import { Element } from "./window.mjs";

// A scale is a whole number of 1/1024ths: the window's scaled edges are then exact, and never
// stand a fraction of a pixel past the viewport.
const kSteps = 1024;
const kGap = 8; // between the window and a panel, and between two panels
// A panel narrower or lower than this is no use: then the panels go over the page instead.
const kLeast = { width: 220, height: 160 };

// The viewport's size in the page's pixels, without its scroll bars.
function View() {
  const root = document.documentElement;
  return { width: root.clientWidth, height: root.clientHeight };
}

// The buttons under the window that open the panels as the keys do, each named as the status bar
// names its key ("F1 справочник"): `keys` are the binding's, `opens` the panels' openings by
// what they open.
export function PanelButtons(keys, opens, parent) {
  const group = Element("div", "", parent);
  group.id = "panelButtons";
  for (const key of keys) {
    const button = Element("button", "", group, `${key.key} ${key.name}`);
    button.type = "button";
    button.dataset.opens = key.opens;
    button.setAttribute("aria-keyshortcuts", key.key);
    button.addEventListener("click", () => opens[key.opens]());
  }
  return group;
}

// The window `frame` scaled to the largest scale up to 1 at which it and the rows of buttons under
// it, down to the bottom of `under`, fit the viewport. The rows keep their own size, so that a
// finger still finds their buttons, but wrap within the window's width (a panel beside the window
// would hide what stood past it): narrower, they may take another line, so the scale is worked out
// again until they keep theirs. The window keeps its proportions, and the page's layout its own
// pixels (a transform, not a zoom, so that text is laid out as at 1:1 and only drawn smaller).
function FitWindow(frame, under) {
  const view = View();
  const [width, height] = [frame.offsetWidth, frame.offsetHeight]; // a transform leaves these be
  const root = document.documentElement.style;
  const across = Math.min(1, view.width / width);
  let scale = Math.floor(kSteps * across) / kSteps;
  for (let pass = 0; pass < 4; ++pass) {
    root.setProperty("--window-width", `${width * scale}px`);
    const rows = under.getBoundingClientRect().bottom - frame.getBoundingClientRect().bottom;
    const fit = Math.floor(kSteps * Math.min(across, (view.height - rows) / height)) / kSteps;
    if (fit === scale) break;
    scale = Math.max(1 / kSteps, Math.min(scale, fit));
  }
  const scaled = scale < 1;
  if (!scaled) root.removeProperty("--window-width");
  frame.style.transform = scaled ? `scale(${scale})` : "";
  frame.style.setProperty("--scale", String(scale));
  // What comes under the window stands where the scaled window ends.
  frame.style.marginBottom = scaled ? `${(scale - 1) * height}px` : "";
  // Pictures drawn over more of the screen's pixels than their own stay sharp; drawn over fewer,
  // they are blended, which keeps every grid line where a nearest pixel would drop some.
  frame.classList.toggle("sharp", scale * devicePixelRatio >= 1);
}

// The panels in a row across `region` ({ x, y, width, height }), each as wide as it would be on
// its own where there is room, else narrowed in proportion; null where one would be too small.
function Row(sizes, region) {
  if (sizes.length === 0) return [];
  const room = region.width - kGap * (sizes.length - 1);
  const total = sizes.reduce((sum, s) => sum + s.width, 0);
  const widths = sizes.map((s) => (total <= room ? s.width : Math.floor((room * s.width) / total)));
  if (region.height < kLeast.height || widths.some((w) => w < kLeast.width)) return null;
  let x = region.x;
  return sizes.map((s, i) => {
    const place = { x, y: region.y, width: widths[i], height: Math.min(s.height, region.height), fixed: region.fixed };
    x += widths[i] + kGap;
    return place;
  });
}

// The panels of `rows` in `region`: one row across it, or two, one over the other, each half its
// height; null where one would be too small.
function Rows(rows, region) {
  if (rows[0].length === 0) return rows[1].length === 0 ? [[], []] : null; // a second row alone is the first
  const high = rows[1].length === 0 ? region.height : Math.floor((region.height - kGap) / 2);
  const placed = rows.map((sizes, k) => Row(sizes, { ...region, y: region.y + k * (high + kGap), height: high }));
  return placed.includes(null) ? null : placed;
}

// Where the open panels of `sizes` go, in their order across the rows: beside the window, in one
// row or two, one over the other, and below the page's rows, the same. As many as can stand beside
// the window, where they are in sight however far the page is scrolled; of those ways, the one whose
// panel shown least of its own size is shown most, then the one that shows most of them all. Null
// where no way fits them all.
function Places(sizes, beside, below) {
  const kRows = 4; // beside the window, the upper row and the lower; below, the same
  let best = null;
  for (let choice = 0; choice < kRows ** sizes.length; ++choice) {
    const row = sizes.map((s, i) => Math.floor(choice / kRows ** i) % kRows);
    if (row.some((k, i) => i > 0 && k < row[i - 1])) continue; // out of their order
    const inRow = (k) => sizes.filter((s, i) => row[i] === k);
    const aside = Rows([inRow(0), inRow(1)], beside);
    if (aside === null) continue;
    // Below, a panel keeps clear of those beside the window.
    const anyBeside = row[0] < 2;
    const under = Rows([inRow(2), inRow(3)], { ...below, width: anyBeside ? beside.x - kGap - below.x : below.width });
    if (under === null) continue;
    const placed = [...aside, ...under];
    const places = sizes.map((s, i) => placed[row[i]][inRow(row[i]).indexOf(s)]);
    const lower = row.filter((k) => k >= 2).length;
    const shown = places.map((p, i) => Math.min(1, p.width / sizes[i].width) * Math.min(1, p.height / sizes[i].height));
    const least = Math.min(...shown);
    const all = shown.reduce((sum, part) => sum + part, 0);
    if (best === null || lower < best.lower || (lower === best.lower &&
        (least > best.least || (least === best.least && all > best.all)))) {
      best = { places, lower, least, all };
    }
  }
  return best?.places ?? null;
}

// A panel's own size, as its style gives it (--wide and --high).
function OwnSize(panel) {
  const style = getComputedStyle(panel);
  return { width: parseFloat(style.getPropertyValue("--wide")), height: parseFloat(style.getPropertyValue("--high")) };
}

// Places the open ones of `panels` (in their order): beside the window, fixed to the viewport's top
// so that they stay in sight however far the page is scrolled, or below everything else on the
// page; where neither holds them all, each over the whole page, the one opened last on top.
function ArrangePanels(frame, panels, raised) {
  const open = panels.filter((p) => !p.hidden);
  if (open.length === 0) return;
  const view = View();
  const right = Math.ceil(frame.getBoundingClientRect().right + scrollX) + kGap;
  const bottom = Math.ceil(document.body.getBoundingClientRect().bottom + scrollY) + kGap;
  const places = Places(open.map(OwnSize),
                        { x: right, y: 0, width: view.width - right, height: view.height, fixed: true },
                        { x: 0, y: bottom, width: view.width, height: view.height - bottom, fixed: false });
  open.forEach((panel, i) => {
    const place = places?.[i];
    const over = !place;
    Object.assign(panel.style, {
      position: over || place.fixed ? "fixed" : "absolute",
      left: `${over ? 0 : place.x}px`,
      top: `${over ? 0 : place.y}px`,
      width: over ? `${view.width}px` : `${place.width}px`,
      height: over ? `${view.height}px` : `${place.height}px`,
      zIndex: over ? String(20 + (raised.get(panel) ?? 0)) : "",
    });
    panel.classList.toggle("over", over);
  });
}

// Fits the window and its panels to the screen now and whenever the screen, what the page holds
// under the window, or the open panels change. `under` is the last row of buttons under the
// window; `panels` the panels beside it in their order. `Raise(panel)` brings an open panel to the
// top where the panels lie over the page.
export function FitPage(frame, under, panels) {
  const raised = new Map(); // the order the panels were last opened in
  let last = 0;
  const Fit = () => {
    FitWindow(frame, under);
    ArrangePanels(frame, panels, raised);
  };
  const Raise = (panel) => {
    if (panel.hidden) return;
    raised.set(panel, ++last);
    ArrangePanels(frame, panels, raised);
  };
  const opening = new MutationObserver((records) => {
    for (const { target } of records) {
      if (!target.hidden) raised.set(target, ++last);
    }
    ArrangePanels(frame, panels, raised);
  });
  for (const panel of panels) opening.observe(panel, { attributes: true, attributeFilter: ["hidden"] });
  addEventListener("resize", Fit);
  // A notice, a list of colonies or a wrapped row under the window moves where a panel below may go.
  new ResizeObserver(Fit).observe(document.body);
  Fit();
  return { Raise };
}
