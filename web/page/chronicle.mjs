// "Летопись колонии" beside the window: the three charts over one axis of years, the table and
// the people, and the CSV file. Everything it shows comes from the module: the columns as typed
// arrays copied once a year, the spans of years, the headings, the table's and the people's visible
// rows, the CSV's bytes. The chart library is loaded at the first opening, as the desktop loads its
// chronicle's library.
import { Element, Hex } from "./window.mjs";

const kRowHeight = 20; // the tables' rows, fixed: never measured from the rows
const kChartHeight = 170;
// The years' axis marks whole years only, as the desktop's: steps of 1, 2 and 5 times a power of ten.
const kYearSteps = Array.from({ length: 10 }, (_, e) => [1, 2, 5].map((m) => m * 10 ** e)).flat();

function LoadScript(src) {
  return new Promise((done, fail) => {
    const script = Element("script", "", document.head);
    script.onload = done;
    script.onerror = () => fail(new Error(`${src} did not load`));
    script.src = src;
  });
}

async function LoadChartLibrary() {
  if (globalThis.uPlot) return;
  const style = Element("link", "", document.head);
  style.rel = "stylesheet";
  style.href = "uplot/uPlot.min.css";
  await LoadScript("uplot/uPlot.iife.min.js");
}

// A column of figures, a copy out of the module's memory, grown by doubling so that a year adds
// one number to each.
class Column {
  constructor() {
    this.buffer = new Float64Array(1024);
    this.length = 0;
  }
  Append(values) {
    if (this.length + values.length > this.buffer.length) {
      let size = this.buffer.length;
      while (size < this.length + values.length) size *= 2;
      const grown = new Float64Array(size);
      grown.set(this.buffer.subarray(0, this.length));
      this.buffer = grown;
    }
    this.buffer.set(values, this.length);
    this.length += values.length;
  }
  View() {
    return this.buffer.subarray(0, this.length);
  }
}

// A list that draws only the rows in sight: a spacer as high as every row, and the visible ones
// placed over it. `cells(first, count)` gives their texts; `mark(row, index)` marks a row drawn.
class VirtualRows {
  constructor(parent, titles, widths, cells, sticky, mark = () => {}) {
    this.cells = cells;
    this.mark = mark;
    this.widths = widths;
    this.sticky = sticky; // the first column stays in view when scrolled sideways
    this.scroller = Element("div", "rows", parent);
    this.scroller.tabIndex = 0; // scrolled by the keys too
    this.header = Header(this.scroller, titles, widths, sticky); // its cells
    this.spacer = Element("div", "spacer", this.scroller);
    this.body = Element("div", "body", this.spacer);
    this.count = 0;
    this.scroller.addEventListener("scroll", () => this.Draw());
  }
  SetCount(count, keepAtEnd) {
    const atEnd = this.scroller.scrollTop + this.scroller.clientHeight >= this.spacer.offsetHeight - 2;
    this.count = count;
    this.spacer.style.height = `${count * kRowHeight}px`;
    this.spacer.style.width = `${this.widths.reduce((a, b) => a + b, 0)}px`;
    if (keepAtEnd && atEnd) this.scroller.scrollTop = this.spacer.offsetHeight;
    this.Draw();
  }
  ScrollTo(row) {
    this.scroller.scrollTop = row * kRowHeight;
    this.Draw();
  }
  // Scrolled as little as brings the row wholly into sight under the header.
  Reveal(row) {
    const top = this.spacer.offsetTop + row * kRowHeight;
    const under = this.header[0].parentElement.offsetHeight;
    if (top - under < this.scroller.scrollTop) this.scroller.scrollTop = top - under;
    else if (top + kRowHeight > this.scroller.scrollTop + this.scroller.clientHeight) {
      this.scroller.scrollTop = top + kRowHeight - this.scroller.clientHeight;
    }
    this.Draw();
  }
  Draw() {
    // The header lies over the spacer's top.
    const first = Math.min(this.count, Math.floor(Math.max(0, this.scroller.scrollTop - this.header[0].parentElement.offsetHeight) / kRowHeight));
    const count = Math.min(this.count - first, Math.ceil(this.scroller.clientHeight / kRowHeight) + 1);
    const rows = count > 0 ? this.cells(first, count) : [];
    this.body.style.top = `${first * kRowHeight}px`;
    this.body.replaceChildren(...rows.map((texts, i) => {
      const row = Element("div", "row");
      row.dataset.row = String(first + i);
      texts.forEach((text, c) => {
        const cell = Element("span", c === 0 && this.sticky ? "cell sticky" : "cell", row, text);
        cell.style.width = `${this.widths[c]}px`;
      });
      this.mark(row, first + i);
      return row;
    }));
  }
  // The texts of the rows drawn, for the tests and the player's eyes alike.
  Shown() {
    return [...this.body.children].map((row) => [...row.children].map((c) => c.textContent));
  }
}

function Header(parent, titles, widths, sticky) {
  const header = Element("div", "header", parent);
  header.style.width = `${widths.reduce((a, b) => a + b, 0)}px`;
  return titles.map((title, c) => {
    const cell = Element("span", c === 0 && sticky ? "cell sticky" : "cell", header, title);
    cell.style.width = `${widths[c]}px`;
    return cell;
  });
}

// The chronicle's panel. Its inside is made at the first opening, not while the page
// starts: it follows the years from the module when it is open, so it loses none made before.
// `redraw()` draws the window after a return to a year.
export function AttachChronicle(module, colony, redraw) {
  const panel = Element("section", "", document.body);
  panel.id = "chronicle";
  panel.hidden = true;
  let made = null;
  const Open = () => (made ??= MakeChronicle(module, colony, panel, redraw)).Open();
  colony.chronicle().onChange(() => made?.Follow());
  return { Open, panel };
}

// The inside of the chronicle's `panel`: `Follow()` after every command.
function MakeChronicle(module, colony, panel, redraw) {
  const layout = module.chronicleLayout();
  const kShown = module.Shown; // which years the axis shows
  const chronicle = colony.chronicle();
  panel.setAttribute("aria-label", layout.caption);
  const title = Element("div", "caption", panel);
  Element("span", "", title, layout.caption);
  const close = Element("button", "close", title, "×");
  close.addEventListener("click", () => { panel.hidden = true; });

  const tabs = Element("div", "tabs", panel);
  const pages = Element("div", "pages", panel);
  const tabNames = [layout.chartsTab, layout.tableTab, layout.peopleTab];
  const tabButtons = tabNames.map((name) => Element("button", "tab", tabs, name));
  const save = Element("button", "save", tabs, layout.saveCsv);
  save.id = "saveCsv";
  const pageOf = tabNames.map(() => Element("div", "page", pages));
  let current = 0;
  function ShowTab(i) {
    current = i;
    tabButtons.forEach((b, k) => b.classList.toggle("current", k === i));
    pageOf.forEach((p, k) => { p.hidden = k !== i; });
    Refresh();
  }
  tabButtons.forEach((b, i) => b.addEventListener("click", () => ShowTab(i)));
  save.addEventListener("click", () => {
    const bytes = chronicle.csvBytes().slice(); // out of the module's memory at once
    const link = Element("a", "", null);
    link.href = URL.createObjectURL(new Blob([bytes], { type: "text/csv" }));
    link.download = layout.csvFileName;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
  });

  // --- the charts
  const charts = pageOf[0];
  charts.classList.add("charts");
  const controls = Element("div", "controls", charts);
  const spanText = Element("span", "span", controls);
  spanText.id = "span";
  const lastButton = Element("button", "", controls, layout.lastYearsButton);
  lastButton.id = "lastYears";
  const allButton = Element("button", "", controls, layout.allYears);
  allButton.id = "allYears";
  const columns = layout.lines.map(() => new Column());
  columns.push(new Column()); // the years, last
  const years = columns[columns.length - 1];
  let generation = -1;
  let shown = kShown.All;
  let chosen = null;
  let hovered = null;
  const plots = layout.plots.map((plot, p) => {
    const heading = Element("div", "heading", charts);
    heading.id = `${plot.name}Figures`;
    if (plot.leftScale || plot.rightScale) {
      const names = Element("div", "scales", charts);
      Element("span", "", names, plot.leftScale);
      const right = Element("span", "", names, plot.rightScale);
      right.style.color = Hex(layout.lines.find((l) => l.plot === p && l.right)?.colour ?? 0);
    }
    const host = Element("div", "chart", charts);
    host.id = plot.name;
    const lines = layout.lines.map((line, i) => ({ ...line, index: i })).filter((l) => l.plot === p);
    return { plot, heading, host, lines, chart: null };
  });

  // The years marked on the axis, told on the panel too.
  function Marks(splits) {
    const marks = splits.map(String);
    panel.dataset.marks = marks.join(" ");
    return marks;
  }

  // The charts across the page's width, less room for its scroll bar.
  const ChartWidth = () => Math.max(200, charts.clientWidth - 8);
  function MakeCharts() {
    const width = ChartWidth();
    for (const p of plots) {
      // Every chart has a scale on both sides, the same width, so that a year lies at the same
      // place on all three; a scale's name stands level above it, never cut.
      const blank = { side: 1, scale: "y", size: 60, grid: { show: false }, ticks: { show: false }, values: (u, splits) => splits.map(() => "") };
      const years = { size: 30, incrs: kYearSteps, values: (u, splits) => Marks(splits) };
      const axes = [years, { size: 60 }, p.plot.rightScale
        ? { scale: "right", side: 1, size: 60, grid: { show: false }, stroke: Hex(p.lines.find((l) => l.right).colour) }
        : blank];
      p.chart = new uPlot({
        width,
        height: kChartHeight,
        legend: { show: false },
        cursor: { y: false, drag: { x: false, y: false, setScale: false }, sync: { key: "chronicle" }, points: { show: false } },
        scales: { x: { time: false } },
        axes,
        series: [{}, ...p.lines.map((l) => ({
          label: l.name, stroke: Hex(l.colour), width: 1, scale: l.right ? "right" : "y", points: { show: false },
        }))],
        hooks: {
          setCursor: [(u) => {
            const idx = u.cursor.idx;
            const year = idx == null ? null : u.data[0][idx];
            if (year !== hovered) {
              hovered = year;
              ShowHeadings();
            }
          }],
        },
      }, [[], ...p.lines.map(() => [])], p.host);
      const over = p.chart.over;
      over.addEventListener("wheel", (event) => {
        event.preventDefault();
        const year = p.chart.posToVal(event.offsetX, "x");
        const scale = p.chart.scales.x;
        const steps = -event.deltaY / 100; // a notch of most wheels
        Choose(chronicle.zoomed(scale.min, scale.max, year, steps));
      }, { passive: false });
      over.addEventListener("pointerdown", (event) => {
        if (event.button !== 0 || shown === kShown.All) return;
        const from = ShownYears();
        const x = event.clientX;
        const width = over.clientWidth;
        over.setPointerCapture(event.pointerId);
        const move = (e) => Choose(chronicle.dragged(from.first, from.last, e.clientX - x, width));
        const up = () => {
          over.removeEventListener("pointermove", move);
          over.removeEventListener("pointerup", up);
        };
        over.addEventListener("pointermove", move);
        over.addEventListener("pointerup", up);
      });
      over.addEventListener("pointerleave", () => {
        hovered = null;
        ShowHeadings();
      });
    }
    // The panel narrowed or widened to the screen: the charts follow its width.
    new ResizeObserver(() => {
      const width = ChartWidth();
      for (const p of plots) {
        if (p.chart.width !== width) p.chart.setSize({ width, height: kChartHeight });
      }
    }).observe(charts);
  }

  // undefined: nothing changes; null: every year; else the span chosen.
  function Choose(span) {
    if (span === undefined) return;
    if (span === null) {
      shown = kShown.All;
    } else {
      shown = kShown.Chosen;
      chosen = span;
    }
    ApplySpan();
  }

  function AllYears() {
    const n = years.length;
    return n === 0 ? { first: 0, last: 0 } : { first: years.buffer[0], last: years.buffer[n - 1] };
  }
  function ShownYears() {
    const all = AllYears();
    if (shown === kShown.Last) return { first: Math.max(all.first, all.last - layout.lastYears + 1), last: all.last };
    if (shown === kShown.Chosen) return chosen;
    return all;
  }

  function ApplySpan() {
    const span = ShownYears();
    for (const p of plots) {
      if (p.chart && years.length > 0) p.chart.setScale("x", { min: span.first, max: Math.max(span.last, span.first + 1) });
    }
    spanText.textContent = chronicle.spanText(shown, span.first, span.last);
    allButton.disabled = shown === kShown.All;
    lastButton.classList.toggle("checked", shown === kShown.Last);
    charts.classList.toggle("draggable", shown !== kShown.All);
    panel.dataset.first = String(span.first);
    panel.dataset.last = String(span.last);
    if (hovered !== null && (hovered < span.first || hovered > span.last)) hovered = null;
    ShowHeadings();
  }
  lastButton.addEventListener("click", () => {
    shown = shown === kShown.Last ? kShown.All : kShown.Last;
    ApplySpan();
  });
  allButton.addEventListener("click", () => {
    shown = kShown.All;
    ApplySpan();
  });

  // The last year in view, as the desktop's headings tell it with the pointer away.
  function LastShown() {
    const last = ShownYears().last;
    let low = 0; // then the first year past it
    for (let high = years.length; low < high;) {
      const middle = (low + high) >> 1;
      if (years.buffer[middle] <= last) low = middle + 1; else high = middle;
    }
    return low === 0 ? null : years.buffer[low - 1];
  }

  // The figures of the year under the pointer, else of the last year in view.
  function ShowHeadings() {
    const year = hovered ?? LastShown();
    const headings = year === null ? null : chronicle.headings(year);
    panel.dataset.year = hovered === null ? "" : String(hovered);
    plots.forEach((p, i) => {
      const h = headings?.[i];
      const strong = Element("b", "", null, p.plot.title);
      const keys = p.lines.map((line, k) => {
        const key = Element("span", "key");
        Element("span", "square", key, "■").style.color = Hex(line.colour);
        key.append(` ${h ? h.figures[k] : line.label}`);
        return key;
      });
      const parts = [strong, h ? h.year : ": "];
      keys.forEach((key, k) => parts.push(...(k > 0 ? [", ", key] : [key])));
      p.heading.replaceChildren(...parts);
    });
  }

  // New years copied out of the module, a column at a time; the whole of them for a new colony.
  function FollowYears() {
    if (chronicle.generation() !== generation) {
      generation = chronicle.generation();
      columns.forEach((c) => { c.length = 0; });
      if (shown === kShown.Chosen) shown = kShown.All;
      chosenRow = null; // a row of another colony's
    }
    const from = years.length;
    const n = chronicle.years();
    if (n === from) return false;
    if (n < from) {
      columns.forEach((c) => { c.length = 0; });
      return FollowYears();
    }
    years.Append(chronicle.column(0, from));
    layout.lines.forEach((_, i) => columns[i].Append(chronicle.column(i + 1, from)));
    return true;
  }

  function DrawCharts() {
    for (const p of plots) {
      p.chart.setData([years.View(), ...p.lines.map((l) => columns[l.index].View())], false);
    }
    ApplySpan();
    ShowHeadings();
  }

  // --- the table, and the return to the year of a row chosen by a click or the cursor's keys,
  // from its button or the row's own menu
  const table = pageOf[1];
  table.classList.add("table");
  const returnBar = Element("div", "controls", table);
  const returnButton = Element("button", "", returnBar, layout.returnToYear);
  returnButton.id = "returnToYear";
  const rowMenu = Element("div", "row-menu", panel);
  rowMenu.setAttribute("role", "menu");
  rowMenu.hidden = true;
  const menuReturn = Element("button", "", rowMenu, layout.returnToYear);
  menuReturn.id = "rowReturnToYear";
  menuReturn.setAttribute("role", "menuitem");
  let chosenRow = null; // its index: the rows of a colony only grow
  const ChosenYear = () => (chosenRow === null ? null : years.buffer[chosenRow]);
  const tableWidths = layout.columns.map((t) => Math.max(64, 7 * Math.max(...t.split("\n").map((s) => s.length)) + 16));
  const columnCount = layout.columns.length;
  const tableRows = new VirtualRows(table, layout.columns, tableWidths, (first, count) => {
    const cells = chronicle.tableRows(first, count);
    const rows = [];
    for (let r = 0; r * columnCount < cells.length; ++r) {
      rows.push(Array.from(cells.subarray(r * columnCount, (r + 1) * columnCount), String));
    }
    return rows;
  }, true, (row, index) => {
    row.dataset.year = String(years.buffer[index]);
    row.classList.toggle("chosen", index === chosenRow);
  });
  let tableShown = -1;
  // The return offered for the chosen row's year while the game can go back to it.
  function ShowReturn() {
    const returnable = chronicle.returnable();
    const year = ChosenYear();
    const can = year !== null && year >= returnable.first && year <= returnable.last;
    returnButton.disabled = !can;
    menuReturn.disabled = !can;
  }
  const RowAt = (event) => event.target.closest?.(".row");
  // By the keys, scrolled into sight; a row the pointer is on is in sight.
  function ChooseRow(index, byKeys = false) {
    chosenRow = index;
    if (byKeys) tableRows.Reveal(index);
    else tableRows.Draw();
    ShowReturn();
  }
  tableRows.body.addEventListener("click", (event) => {
    const row = RowAt(event);
    if (row) ChooseRow(Number(row.dataset.row));
  });
  tableRows.scroller.addEventListener("keydown", (event) => {
    const step = { ArrowDown: 1, ArrowUp: -1, PageDown: 20, PageUp: -20 }[event.key];
    if (step === undefined || years.length === 0 || event.ctrlKey || event.altKey) return;
    event.preventDefault();
    const from = chosenRow ?? (step > 0 ? -1 : years.length);
    ChooseRow(Math.min(years.length - 1, Math.max(0, from + step)), true);
  });
  // The mouse's on a row, or the keyboard's menu key on the chosen one.
  tableRows.scroller.addEventListener("contextmenu", (event) => {
    const row = RowAt(event);
    if (row) ChooseRow(Number(row.dataset.row));
    else if (chosenRow === null) return;
    event.preventDefault();
    const box = panel.getBoundingClientRect();
    rowMenu.style.left = `${event.clientX - box.left}px`;
    rowMenu.style.top = `${event.clientY - box.top}px`;
    rowMenu.hidden = false;
    menuReturn.focus();
  });
  const CloseMenu = () => { rowMenu.hidden = true; };
  document.addEventListener("pointerdown", (event) => {
    if (!rowMenu.contains(event.target)) CloseMenu();
  });
  rowMenu.addEventListener("keydown", (event) => {
    if (event.key !== "Escape") return;
    event.stopPropagation(); // closes the menu alone, as Escape in a desktop's menu
    CloseMenu();
  });
  tableRows.scroller.addEventListener("scroll", CloseMenu);
  function ReturnToChosen() {
    CloseMenu();
    if (ChosenYear() === null) return;
    chronicle.returnTo(ChosenYear());
    redraw();
  }
  returnButton.addEventListener("click", ReturnToChosen);
  menuReturn.addEventListener("click", ReturnToChosen);

  // --- the people
  const people = pageOf[2];
  people.classList.add("people");
  const counts = Element("div", "counts", people);
  counts.id = "peopleCounts";
  const filters = Element("div", "filters", people);
  const Check = (text, id) => {
    const label = Element("label", "", filters);
    const box = Element("input", "", label);
    box.type = "checkbox";
    box.id = id;
    label.append(text);
    return box;
  };
  const living = Check(layout.livingOnly, "livingOnly");
  const homeless = Check(layout.homelessOnly, "homelessOnly");
  const jobLabel = Element("label", "", filters, layout.jobFilter + " ");
  const job = Element("select", "", jobLabel);
  job.id = "job";
  [layout.anyJob, ...layout.jobs].forEach((name, i) => {
    const option = Element("option", "", job, name);
    option.value = String(i - 1);
  });
  const peopleWidths = layout.peopleWidest.map((w, c) => 8 * Math.max(w.length, layout.peopleTitles[c].length) + 28);
  const peopleRows = new VirtualRows(people, layout.peopleTitles, peopleWidths, (first, count) => chronicle.peopleRows(first, count), false);
  const peopleHeader = peopleRows.header;
  function ShowPeople(toTop) {
    const n = chronicle.peopleCounts();
    counts.textContent = n.text;
    peopleHeader.forEach((cell, c) => {
      cell.dataset.sort = c === n.column ? (n.descending ? "down" : "up") : "";
    });
    peopleRows.SetCount(n.shown, false);
    if (toTop) peopleRows.ScrollTo(0);
  }
  peopleHeader.forEach((cell, c) => cell.addEventListener("click", () => {
    const n = chronicle.peopleCounts();
    chronicle.peopleSort(c, c === n.column ? !n.descending : false);
    ShowPeople(false);
  }));
  const Filter = () => {
    chronicle.peopleFilter(living.checked, homeless.checked, Number(job.value));
    ShowPeople(true);
  };
  [living, homeless, job].forEach((e) => e.addEventListener("change", Filter));

  // --- following the game
  let charted = false;
  function Refresh() {
    if (panel.hidden) return;
    const grew = FollowYears();
    if (current === 0) {
      if (!charted) {
        charted = true;
        MakeCharts();
        DrawCharts();
      } else if (grew || plots[0].chart.data[0].length !== years.length) {
        DrawCharts();
      }
    } else if (current === 1) {
      if (tableShown < 0) tableRows.ScrollTo(years.length); // the latest years first in sight
      tableShown = years.length;
      tableRows.SetCount(years.length, true);
      ShowReturn();
    } else {
      ShowPeople(false);
    }
  }
  let queued = false;
  function Follow() {
    if (queued) return;
    queued = true;
    queueMicrotask(() => {
      queued = false;
      Refresh();
    });
  }

  let loading = null;
  async function Open() {
    loading ??= LoadChartLibrary();
    await loading;
    panel.hidden = false;
    ShowTab(current);
  }
  return { Open, Follow };
}
