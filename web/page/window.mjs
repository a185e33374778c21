// Builds the desktop window in the page from the layout table the module carries: every control
// an absolutely placed element at the table's place, size, font and colours. What is written here
// is only how a kind of control looks in Qt's Fusion style, so that the two windows match.

// Fusion's bevels and the text of a disabled control.
const kLight = "#ffffff";
const kDark = "#9f9f9f";
const kShadow = "#767676";

// The fonts' ascent, descent and line gap (hhea, per em): a Qt text line is the ascent rounded
// and the descent rounded up; a rich text's line counts the gap too. And the advance of an "x"
// (hmtx, per em), regular and bold, as a canvas measures it: known here, not measured while the
// window is built, where the first measure would wait for the font to be made ready.
export const kMetrics = {
  "Liberation Sans": { ascent: 1854 / 2048, descent: 434 / 2048, gap: 67 / 2048, x: [1024 / 2048, 1139 / 2048] },
  "Liberation Serif": { ascent: 1825 / 2048, descent: 443 / 2048, gap: 87 / 2048, x: [1024 / 2048, 1024 / 2048] },
};

// A new element of a class, with a text, appended to a parent.
export function Element(tag, className, parent, text) {
  const e = document.createElement(tag);
  if (className) e.className = className;
  if (text !== undefined) e.textContent = text;
  parent?.append(e);
  return e;
}

export function Hex(rgb) {
  return "#" + rgb.toString(16).padStart(6, "0");
}

// A colour with every channel scaled, as Fusion darkens a background for a frame.
function Scaled(rgb, factor) {
  const channel = (shift) => Math.round(((rgb >> shift) & 0xff) * factor);
  return (channel(16) << 16) | (channel(8) << 8) | channel(0);
}

export function LineHeight(font) {
  const { ascent, descent } = kMetrics[font.family];
  return Math.round(ascent * font.pixels) + Math.ceil(descent * font.pixels);
}

export function CssFont(font) {
  return `${font.bold ? 700 : 400} ${font.pixels}px "${font.family}"`;
}

// The rectangles of one colour that edges are drawn with, in the order they are drawn (a later
// one over an earlier): plain elements, not a canvas, which would need its own panel-sized bitmap.
class Strokes {
  constructor(element) {
    this.layer = document.createElement("div");
    this.layer.className = "edges";
    this.colour = "";
    element.prepend(this.layer);
  }
  Fill(x, y, w, h) {
    if (w <= 0 || h <= 0) return;
    const rect = document.createElement("div");
    rect.style.cssText = `left:${x}px;top:${y}px;width:${w}px;height:${h}px;background:${this.colour}`;
    this.layer.append(rect);
  }
}

// Qt's qDrawShadePanel, pixel for pixel: top and left in one colour, bottom and right over them
// in the other.
function ShadePanel(strokes, x, y, w, h, sunken, width) {
  strokes.colour = sunken ? kDark : kLight;
  for (let i = 0; i < width; ++i) {
    strokes.Fill(x, y + i, w - 1 - i, 1);
    strokes.Fill(x + i, y + width - i, 1, h - 1 - width + i);
  }
  strokes.colour = sunken ? kLight : kDark;
  for (let i = 0; i < width; ++i) {
    strokes.Fill(x + i, y + h - 1 - i, w - i, 1);
    strokes.Fill(x + w - 1 - i, y + i, 1, h - width - i);
  }
}

// The edges of a panel or a framed label, under its children.
function DrawEdges(element, w, h, edges) {
  const strokes = new Strokes(element);
  let [x, y, cw, ch] = [0, 0, w, h];
  if (edges.singleLine) {
    strokes.colour = kShadow;
    strokes.Fill(0, 0, w, 1);
    strokes.Fill(0, h - 1, w, 1);
    strokes.Fill(0, 1, 1, h - 2);
    strokes.Fill(w - 1, 1, 1, h - 2);
    [x, y, cw, ch] = [x + 1, y + 1, cw - 2, ch - 2];
  }
  if (edges.outer !== "none") {
    ShadePanel(strokes, x, y, cw, ch, edges.outer === "lowered", edges.outerWidth);
    const o = edges.outerWidth;
    [x, y, cw, ch] = [x + o, y + o, cw - 2 * o, ch - 2 * o];
  }
  const b = edges.border;
  [x, y, cw, ch] = [x + b, y + b, cw - 2 * b, ch - 2 * b];
  if (edges.inner !== "none") {
    ShadePanel(strokes, x, y, cw, ch, edges.inner === "lowered", edges.innerWidth);
  }
}

// Fusion's group box frame: a faint rounded line and shade, below the title's line and a margin
// of 3 pixels, under the children.
function DrawGroupFrame(element, w, h, font) {
  const canvas = document.createElement("canvas");
  canvas.className = "edges";
  canvas.width = w;
  canvas.height = h;
  const context = canvas.getContext("2d");
  const top = LineHeight(font) + 3;
  context.fillStyle = "rgba(0, 0, 0, 0.016)";
  context.fillRect(1, top, w - 2, h - top);
  context.strokeStyle = "rgba(113, 113, 113, 0.2)";
  context.beginPath();
  context.roundRect(1.5, top + 0.5, w - 3, h - top - 1, 2);
  context.stroke();
  element.prepend(canvas);
}

// Text set as Qt sets it: lines a rounded-up ascent and descent high, the first at the top or
// centred in the height left inside a frame of `inset` pixels.
// A framed label also keeps half an "x" off the edges its text is aligned to, as Qt's does.
function PlaceText(element, font, align, h, inset) {
  const line = LineHeight(font);
  element.style.lineHeight = `${line}px`;
  element.style.textAlign = { leftTop: "left", rightTop: "right" }[align] ?? "center";
  element.style.padding = `${inset}px`;
  if (align === "centre") {
    element.style.paddingTop = `${inset + Math.round((h - 2 * inset - line) / 2)}px`;
  } else if (inset > 0) {
    const x = kMetrics[font.family].x[font.bold ? 1 : 0] * font.pixels;
    element.style.paddingTop = `${inset + Math.floor(x / 2)}px`;
  }
}

function Make(control) {
  switch (control.kind) {
    case "picture":
    case "stretchPicture": {
      const canvas = document.createElement("canvas");
      canvas.width = control.w;
      canvas.height = control.h;
      return canvas;
    }
    case "button": {
      const button = document.createElement("button");
      button.type = "button";
      return button;
    }
    default:
      return document.createElement("div");
  }
}

// Every control of the table in `client`, by name, with the element that holds its text and its
// size; `window` gives the client area and the font of the window `frame`. Nothing is read back
// from the page while it is built: a read would lay out the half-built window, again and again.
export function BuildWindow(window, controls, frame, client) {
  client.style.width = `${window.width}px`;
  client.style.height = `${window.height}px`;
  frame.style.font = CssFont(window.font);
  const made = new Map([["", { w: window.width, h: window.height }]]);
  const looks = new Map([["", { font: window.font, background: 0xefefef }]]);
  let statusRight = 0; // where the status bar's next part may begin
  for (const c of controls) {
    const parent = c.parent === "" ? client : made.get(c.parent).element;
    const parentWidth = made.get(c.parent).w;
    const inherited = looks.get(c.parent);
    const look = { font: c.font ?? inherited.font, background: c.background ?? inherited.background };
    looks.set(c.name, look);
    const element = Make(c);
    element.id = c.name;
    element.classList.add("control", c.kind);
    let { x, y, w, h } = c;
    if (c.kind === "statusPart") {
      // Qt's status bar lays out its parts: 2 pixels in, 3 down, 17 high, 6 apart.
      x = statusRight === 0 ? 2 : statusRight + 6;
      y = 3;
      w = c.w > 0 ? c.w : parentWidth - x;
      h = 17;
      statusRight = x + w;
    }
    Object.assign(element.style, { left: `${x}px`, top: `${y}px`, width: `${w}px`, height: `${h}px` });
    if (c.font) element.style.font = CssFont(c.font);
    if (c.colour !== null) element.style.color = Hex(c.colour);
    if (c.background !== null) element.style.background = Hex(c.background);
    if (c.hint !== "") element.title = c.hint;
    if (c.hidden) element.hidden = true;

    let text = element; // where the control's text goes
    const framed = c.kind === "statusPart" || (c.kind === "staticText" && c.edges.outer !== "none");
    switch (c.kind) {
      case "panel":
        DrawEdges(element, w, h, c.edges);
        break;
      case "label":
      case "staticText":
      case "statusPart":
        PlaceText(element, look.font, c.align, h, framed ? 1 : 0);
        if (framed) {
          // The text in a node of its own, so that a new text leaves the frame.
          DrawEdges(element, w, h, { ...c.edges, outer: c.kind === "statusPart" ? "lowered" : c.edges.outer });
          text = document.createElement("span");
          text.style.position = "relative";
          element.append(text);
        }
        text.textContent = c.text;
        break;
      case "memo":
        text.textContent = c.text;
        element.style.lineHeight = `${LineHeight(look.font)}px`;
        element.style.borderColor = Hex(Scaled(look.background, 99 / 128));
        break;
      case "button":
        text.textContent = c.text;
        element.style.lineHeight = `${LineHeight(look.font)}px`;
        // Fusion's outline: the background darker by 140 %, paler when disabled.
        element.style.setProperty("--outline", Hex(Scaled(inherited.background, 100 / 140)));
        element.style.setProperty("--outline-disabled", Hex(Scaled(inherited.background, 209 / 255)));
        break;
      case "groupBox": {
        DrawGroupFrame(element, w, h, look.font);
        const title = document.createElement("span");
        title.className = "title";
        title.style.lineHeight = `${LineHeight(look.font)}px`;
        element.append(title);
        text = title;
        text.textContent = c.text;
        break;
      }
    }
    parent.append(element);
    made.set(c.name, { control: c, element, text, w, h, font: look.font });
  }
  made.delete("");
  return made;
}

// The menu bar: a menu opens its items on a press; a command of the bar runs at once. `choose`
// is told the name of the item or command chosen. `look` sets the open menus' rows as the desktop's.
export function BuildMenus(menus, bar, choose, look) {
  bar.style.setProperty("--menu-font", CssFont(look.font));
  bar.style.setProperty("--menu-row", `${look.rowHeight}px`);
  bar.style.setProperty("--menu-left", `${look.textLeft}px`);
  bar.style.setProperty("--menu-right", `${look.textRight}px`);
  bar.style.setProperty("--menu-width", `${look.minWidth}px`);
  const made = new Map();
  const closeAll = () => bar.querySelectorAll(".menu.open").forEach((m) => m.classList.remove("open"));
  for (const menu of menus) {
    const element = document.createElement("div");
    element.className = "menu";
    element.id = menu.name;
    element.setAttribute("role", "menuitem");
    const caption = document.createElement("span");
    caption.textContent = menu.caption;
    element.append(caption);
    if (menu.items) {
      const list = document.createElement("div");
      list.className = "items";
      list.setAttribute("role", "menu");
      for (const item of menu.items) {
        const entry = document.createElement("div");
        entry.className = "item";
        entry.id = item.name;
        entry.setAttribute("role", "menuitem");
        entry.textContent = item.caption;
        entry.addEventListener("click", (event) => {
          event.stopPropagation();
          if (entry.getAttribute("aria-disabled") === "true") return;
          closeAll();
          choose(item.name);
        });
        list.append(entry);
        made.set(item.name, entry);
      }
      element.append(list);
    }
    element.addEventListener("click", () => {
      if (element.getAttribute("aria-disabled") === "true") return;
      if (!menu.items) {
        closeAll();
        choose(menu.name);
        return;
      }
      const open = element.classList.contains("open");
      closeAll();
      if (!open) element.classList.add("open");
    });
    bar.append(element);
    made.set(menu.name, element);
  }
  // A press anywhere else closes them, a touch too (which a phone may follow with no click).
  for (const type of ["click", "pointerdown"]) {
    document.addEventListener(type, (event) => {
      if (!bar.contains(event.target)) closeAll();
    });
  }
  return made;
}

// The game's pictures by file name, as pixels that `picture(file)` gives ({ width, height,
// pixels }), each read at its first drawing. They are opaque, so they are put in place as they
// are; a stretched one is drawn from a canvas made at its first stretching.
export class Pictures {
  constructor(picture) {
    this.picture = picture;
    this.pixels = new Map();
    this.canvases = new Map();
  }
  Pixels(file) {
    if (!this.pixels.has(file)) {
      const p = this.picture(file);
      if (p === null) throw new Error(`no picture ${file}`);
      this.pixels.set(file, new ImageData(p.pixels, p.width, p.height));
    }
    return this.pixels.get(file);
  }
  Put(context, file, x, y) {
    context.putImageData(this.Pixels(file), x, y);
  }
  Stretch(canvas, file) {
    if (!this.canvases.has(file)) {
      const pixels = this.Pixels(file);
      const source = document.createElement("canvas");
      source.width = pixels.width;
      source.height = pixels.height;
      source.getContext("2d").putImageData(pixels, 0, 0);
      this.canvases.set(file, source);
    }
    canvas.getContext("2d").drawImage(this.canvases.get(file), 0, 0, canvas.width, canvas.height);
  }
}

// The legend pictures on their picture controls, on the legend's fill.
export function PaintLegends(pictures, made, images) {
  for (const legend of pictures.legends) {
    const canvas = made.get(legend.picture).element;
    const context = canvas.getContext("2d");
    context.fillStyle = Hex(pictures.legendFill);
    context.fillRect(0, 0, canvas.width, canvas.height);
    for (const entry of legend.entries) {
      images.Put(context, entry.file, entry.x, entry.y);
    }
  }
}

// The map picture as the view was asked to draw it: the ground, the grid, and on each cell the
// picture of the kind drawn there (cells column by column).
function PaintMap(map, canvas, cells, pictures, images) {
  const context = canvas.getContext("2d");
  context.fillStyle = Hex(map.ground);
  context.fillRect(0, 0, map.pixels, map.pixels);
  context.fillStyle = Hex(map.grid);
  for (let k = 0; k <= map.cells; ++k) {
    context.fillRect(map.pitch * k, 0, 1, map.pixels);
    context.fillRect(0, map.pitch * k, map.pixels, 1);
  }
  cells.forEach((kind, i) => {
    if (kind === 0) return;
    const col = Math.floor(i / map.cells);
    const row = i % map.cells;
    images.Put(context, pictures.buildings[kind], map.first + map.pitch * col, map.first + map.pitch * row);
  });
}

// As on the desktop: scrolled to its end, a log whose lines do not fill its height exactly would
// show its top line cut in half, so the room under the last line is made up to the rest.
function EndOnWholeLines(memo) {
  const style = getComputedStyle(memo);
  const line = parseFloat(style.lineHeight);
  const top = parseFloat(style.paddingTop);
  const end = memo.scrollHeight - parseFloat(style.paddingBottom); // the last line's bottom
  const height = memo.clientHeight;
  let bottom = top; // as the sides have it
  if (end + bottom > height) {
    // The first line whose top lies low enough for the last one to be seen whole.
    bottom = top + Math.ceil((end - height - top) / line) * line + height - end;
  }
  memo.style.paddingBottom = `${bottom}px`;
}

// The error alert: a short, low beep, as the desktop's.
let audio = null;
function Beep() {
  audio ??= new AudioContext();
  const tone = audio.createOscillator();
  const volume = audio.createGain();
  tone.type = "square";
  tone.frequency.value = 440;
  volume.gain.value = 0.05;
  tone.connect(volume).connect(audio.destination);
  tone.start();
  tone.stop(audio.currentTime + 0.15);
}

let measuring = null; // a canvas to measure the keys with, made at the first drawing

// The keys in the status bar's part, as the desktop chooses them: the fullest text whose line
// fits the part's inside in its own font, else the shortest.
function ShowKeys(part, texts) {
  // The part's size as built, not read back: a read would lay the page out at every drawing.
  const room = part.w - 2;
  measuring ??= document.createElement("canvas").getContext("2d");
  measuring.font = CssFont(part.font);
  const shown = texts.find((text) => measuring.measureText(text).width <= room) ?? texts.at(-1);
  if (part.text.textContent !== shown) part.text.textContent = shown;
}

// The kinds of control whose text the window sets; a panel's or a picture's would wipe what it holds.
const kWithText = new Set(["label", "staticText", "statusPart", "button", "groupBox"]);

// One control of the table as the window shows it: its text, enabled and shown.
function DrawControl(made, { text, enabled, shown }) {
  if (kWithText.has(made.control.kind) && made.text.textContent !== text) made.text.textContent = text;
  if (made.control.kind === "button") made.element.disabled = !enabled;
  made.element.hidden = !shown;
}

// A menu, a menu's item or a command of the bar as the window shows it, its caption too (the
// player's language); a disabled menu closes.
function DrawMenu(element, { text, enabled, shown }) {
  const caption = element.classList.contains("item") ? element : element.firstChild;
  if (caption.textContent !== text) caption.textContent = text;
  element.setAttribute("aria-disabled", String(!enabled));
  if (!enabled) element.classList.remove("open");
  element.hidden = !shown;
}

// Plays `colony` in the window: a press on a control whose row gives a command is that press, a
// press on the map picture its pixel; after each the window is drawn from what the binding says it
// shows, and then `drawn(shown)` with that. `Choose` takes the menus' choices, `Give` the commands
// that only keys give; `Draw` draws it all. The controls
// that show the map, the log, the keys and the pictures are found by what their rows say they show.
export function Play(colony, { controls, menus, pictures, images, map, drawn = () => {} }) {
  const showing = (what) => [...controls.values()].find((made) => made.control.shows === what);
  const picture = showing("map").element;
  const memo = showing("log").element;
  const keys = showing("keys");
  const dialogPicture = showing("dialog.picture").element;
  images.Put(showing("census.picture").element.getContext("2d"), pictures.men, 0, 0);
  let alerts = colony.alerts();

  function Draw() {
    const shown = colony.shown();
    let greeting = ""; // the memo's own text, which it shows while there is no log
    for (const [name, control] of Object.entries(shown.controls)) {
      const made = controls.get(name);
      if (made === keys || made?.element === memo) {
        made.element.hidden = !control.shown;
        if (made.element === memo) greeting = control.text;
      } else if (made) {
        DrawControl(made, control);
      } else {
        DrawMenu(menus.get(name), control);
      }
    }
    // A colony not yet founded, opened over one in play, has no log: the old one goes.
    const log = shown.log !== null ? shown.log.join("\n") : greeting;
    if (shown.log !== null || memo.textContent !== log) {
      // A log that grew gets only its new lines, which a screen reader then reads alone.
      const had = memo.textContent;
      if (had !== "" && log.startsWith(had)) {
        if (log.length > had.length) memo.append(log.slice(had.length));
      } else {
        memo.textContent = log;
      }
      EndOnWholeLines(memo);
      memo.scrollTop = memo.scrollHeight;
    }
    PaintMap(map, picture, shown.map, pictures, images);
    // Stretched to the picture control, whatever the picture's own size.
    if (shown.dialogPicture !== 0) images.Stretch(dialogPicture, pictures.buildings[shown.dialogPicture]);
    ShowKeys(keys, shown.keys);
    const now = colony.alerts();
    if (now > alerts) Beep();
    alerts = now;
    document.body.dataset.alerts = String(alerts);
    drawn(shown);
  }

  function Choose(name) {
    colony.press(name);
    Draw();
  }

  // A command that a key gives and no control of the window, by its verb's name.
  function Give(verb) {
    colony.give(verb);
    Draw();
  }

  for (const made of controls.values()) {
    if (made.control.gives && made.element !== picture) made.element.addEventListener("click", () => Choose(made.control.name));
  }
  // Any button's press counts, each press of a double click too; the picture's pixel is the
  // press's place, its own pixel however scaled the window is shown. A press under an open panel
  // is the rules' to refuse.
  picture.addEventListener("mousedown", (event) => {
    event.preventDefault();
    const box = picture.getBoundingClientRect();
    colony.pressAt(Math.floor(((event.clientX - box.left) * picture.width) / box.width),
                   Math.floor(((event.clientY - box.top) * picture.height) / box.height));
    Draw();
  });
  picture.addEventListener("contextmenu", (event) => event.preventDefault());
  return { Choose, Give, Draw };
}
