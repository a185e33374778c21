// The window without a mouse and for a screen reader: the keys of the layout's window keys table,
// the map as a grid of cells over its picture that the keyboard's cursor roves, the menus walked
// by the keys, and the names a screen reader reads, all as the binding gives them. Which control
// is the map, a counter, a panel or the log, the rows' roles say.
import { Element } from "./window.mjs";
import { OLMARA_TR, Tr } from "./language.mjs";

const kMapName = OLMARA_TR("page", "карта колонии");

// A key event's key as the table names it: a letter in its small form, by the letter it types
// or, on a layout that types none of the Latin ones (a Russian one), by its place, as the
// desktop's shortcuts take it.
function KeyName(event) {
  if (/^[a-z]$/i.test(event.key)) return event.key.toLowerCase();
  return /^Key[A-Z]$/.test(event.code) && event.key.length === 1 ? event.code.slice(3).toLowerCase() : event.key;
}

// The table's key of a key event, of those that `fits` takes.
function KeyOf(keys, event, fits = () => true) {
  const ctrl = event.ctrlKey || event.metaKey;
  const key = KeyName(event);
  return keys.find((k) => k.key === key && k.ctrl === ctrl && k.shift === event.shiftKey && !event.altKey && fits(k));
}

const Shown = (element) => element.checkVisibility();

// The menu bar walked by the keys as a desktop's is: the cursor's keys go from menu to menu and
// item to item, a cell's press opens a menu or chooses, the cancelling key goes back a step.
// Returns the bar's opening, which remembers where the focus was, to give it back after.
function WalkMenus(bar, keys) {
  const menus = () => [...bar.children].filter((m) => !m.hidden);
  const enabled = (e) => Shown(e) && e.getAttribute("aria-disabled") !== "true";
  const items = (menu) => [...menu.querySelectorAll(".item")].filter((i) => !i.hidden && i.getAttribute("aria-disabled") !== "true");
  const openMenu = () => bar.querySelector(".menu.open");
  let before = null;
  for (const menu of menus()) {
    menu.tabIndex = -1;
    if (menu.querySelector(".items")) menu.setAttribute("aria-haspopup", "menu");
    for (const item of menu.querySelectorAll(".item")) item.tabIndex = -1;
  }
  // A menu tells whether it is open, by the mouse or the keys.
  const expanded = () => {
    for (const menu of bar.querySelectorAll("[aria-haspopup]")) menu.setAttribute("aria-expanded", String(menu.classList.contains("open")));
  };
  new MutationObserver(expanded).observe(bar, { attributes: true, attributeFilter: ["class"], subtree: true });
  expanded();
  const closeAll = () => bar.querySelectorAll(".menu.open").forEach((m) => m.classList.remove("open"));
  // Opened by its own click, as the mouse opens it; then its first or last item takes the focus.
  const open = (menu, last = false) => {
    if (!menu.classList.contains("open")) menu.click();
    const list = items(menu);
    if (menu.classList.contains("open") && list.length > 0) (last ? list.at(-1) : list[0]).focus();
    else menu.focus();
  };
  const leave = () => {
    closeAll();
    if (before?.isConnected && Shown(before)) before.focus();
    else document.activeElement?.blur();
    before = null;
  };
  const step = (list, from, by) => list[(list.indexOf(from) + by + list.length) % list.length];
  bar.addEventListener("keydown", (event) => {
    if (event.key === "Tab") {
      closeAll();
      return;
    }
    const key = KeyOf(keys, event);
    if (!key) return;
    event.preventDefault();
    event.stopPropagation();
    const at = document.activeElement;
    const item = at.closest(".item");
    const menu = at.closest(".menu");
    const wasOpen = openMenu() !== null;
    switch (key.does) {
      case "cursorLeft":
      case "cursorRight": {
        const next = step(menus(), menu, key.does === "cursorLeft" ? -1 : 1);
        closeAll();
        if (wasOpen && enabled(next) && next.querySelector(".items")) open(next);
        else next.focus();
        break;
      }
      case "cursorDown":
      case "cursorUp":
        if (item) step(items(menu), item, key.does === "cursorUp" ? -1 : 1).focus();
        else if (enabled(menu) && menu.querySelector(".items")) open(menu, key.does === "cursorUp");
        break;
      case "pressCell":
        if (item) {
          leave();
          item.click();
        } else if (enabled(menu) && menu.querySelector(".items")) {
          open(menu);
        } else if (enabled(menu)) {
          leave();
          menu.click();
        }
        break;
      case "cancel":
        if (item) {
          closeAll();
          menu.focus();
        } else {
          leave();
        }
        break;
      case "openMenus":
        leave();
        break;
    }
  });
  return () => {
    before = document.activeElement;
    const first = menus()[0];
    first?.focus();
  };
}

// The keyboard and the screen reader's names on the window `controls` and menu bar `bar`, pressed
// through `play` (window.mjs's Play); `Draw` after each drawing of the window.
export function AttachAccess(module, colony, { controls, bar, map, play }) {
  const keys = module.layoutWindowKeys();
  const made = [...controls.values()];
  const picture = made.find((m) => m.control.shows === "map");
  const counters = made.filter((m) => m.control.shows === "counter");
  const panels = made.filter((m) => m.control.panel !== null);
  const log = made.find((m) => m.control.shows === "log").element;

  // The log read out as it grows; it scrolls, so the keyboard can reach it too.
  log.setAttribute("role", "log");
  log.setAttribute("aria-live", "polite");
  log.tabIndex = 0;
  for (const panel of panels) panel.element.setAttribute("role", "region");
  for (const counter of counters) counter.element.setAttribute("role", "group");

  // The grid over the map's picture, row by row; one cell, the cursor's, is in the tab order.
  const grid = Element("div", "map-cells", null);
  grid.setAttribute("role", "grid");
  grid.setAttribute("aria-label", Tr(kMapName));
  const { x, y, w, h } = picture.control;
  Object.assign(grid.style, { left: `${x}px`, top: `${y}px`, width: `${w}px`, height: `${h}px` });
  const cells = []; // column by column, as the binding names them
  const rows = [];
  for (let row = 1; row <= map.cells; ++row) {
    const line = Element("div", "", grid);
    line.setAttribute("role", "row");
    rows.push(line);
  }
  for (let column = 1; column <= map.cells; ++column) {
    for (let row = 1; row <= map.cells; ++row) {
      const cell = Element("div", "map-cell", null);
      cell.setAttribute("role", "gridcell");
      cell.tabIndex = -1;
      Object.assign(cell.style, {
        left: `${map.first + map.pitch * (column - 1)}px`, top: `${map.first + map.pitch * (row - 1)}px`,
        width: `${map.side}px`, height: `${map.side}px`,
      });
      cell.dataset.column = String(column);
      cell.dataset.row = String(row);
      cells.push(cell);
    }
  }
  // Each row's cells in the order of their columns.
  rows.forEach((line, i) => line.append(...cells.filter((cell, k) => k % map.cells === i)));
  picture.element.after(grid);
  let cursor = { column: 1, row: 1 };
  const cellAt = ({ column, row }) => cells[(column - 1) * map.cells + row - 1];
  cellAt(cursor).tabIndex = 0;

  // Whether the keyboard is what the player uses now: then the focus follows a panel as it opens
  // and closes. A press of the mouse leaves it where it is.
  let byKeys = false;
  document.addEventListener("keydown", () => { byKeys = true; }, { capture: true });
  document.addEventListener("pointerdown", () => { byKeys = false; }, { capture: true });

  const openMenus = WalkMenus(bar, keys);
  document.addEventListener("keydown", (event) => {
    const onMap = grid.contains(event.target);
    const key = KeyOf(keys, event, (k) => onMap || !k.onMap);
    if (!key || !colony.keyActs(key.does)) return;
    if (key.gives !== "") {
      play.Give(key.gives);
      event.preventDefault();
      return;
    }
    switch (key.does) {
      case "openMenus":
        openMenus();
        break;
      case "pressCell":
        colony.pressCell(cursor.column, cursor.row);
        play.Draw();
        break;
      case "cancel":
      case "passYear":
        play.Choose(key.presses);
        break;
      default: {
        cellAt(cursor).tabIndex = -1;
        cursor = module.cursorMoved(cursor.column, cursor.row, key.does);
        const cell = cellAt(cursor);
        cell.tabIndex = 0;
        cell.focus();
      }
    }
    event.preventDefault();
  });

  let opened = new Set(); // the panels shown at the last drawing
  function Draw() {
    const spoken = colony.spoken();
    spoken.cells.forEach((name, i) => {
      if (cells[i].getAttribute("aria-label") !== name) cells[i].setAttribute("aria-label", name);
    });
    for (const counter of counters) counter.element.setAttribute("aria-label", spoken.counters[counter.control.name]);
    const now = new Set(panels.filter((p) => !p.element.hidden));
    for (const panel of now) panel.element.setAttribute("aria-label", panel.text.textContent);
    if (byKeys) {
      // A panel just opened takes the focus on its first button; once it closes, the map has it.
      const fresh = [...now].find((p) => !opened.has(p));
      const button = fresh?.element.querySelector("button:enabled");
      if (button) button.focus();
      else if (document.activeElement === document.body || !Shown(document.activeElement)) cellAt(cursor).focus();
    }
    opened = now;
  }
  return { Draw };
}
