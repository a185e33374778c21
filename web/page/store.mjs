// The colony kept in the browser: the text of the desktop's file, written to IndexedDB as its bytes
// (a string, as earlier pages kept it, is read as well) after every command that ran (the tab may
// go at any moment, with no word of it), read back at start-up; under the window, the colony kept
// as a file, opened from one, or started again, the colonies kept aside and the kept texts that
// could not be read. One tab holds the colony through a Web Lock, as the desktop holds its file
// through a lock file; another tab says so and writes nothing. Nothing here decides what is kept
// or when: the binding calls keep and keepAside as the rules say.
//
// A colony kept aside is held here at once (listed under the window, to be saved as a file) and
// written in the one transaction that writes the colony that replaced it: the browser's storage
// has both or neither, so until that transaction lands the old colony is still the kept one. A
// transaction that fails is told, and the next one carries the colony kept aside again.

import { OLMARA_TR, OLMARA_TR_N, Tr, Translated } from "./language.mjs";

// The database, its store and the lock are the head's (start.js), which opens them first.
// A kept text that could not be read goes to kUnreadable, then .1, .2 and on: never written over.
const { records: kRecords, kept: kKept, asidePrefix: kAsidePrefix, unreadable: kUnreadable } =
  globalThis.olmaraStart.names;
const kExtension = ".olmara"; // of the desktop's files, and of each one the page saves
const kFileName = `colony${kExtension}`;
// Says that a colony was kept in this browser, beside the database: a database found empty under
// it was evicted or cleared. Kept twice, as browsers evict storage differently: Chromium evicts
// IndexedDB without localStorage, Firefox the whole origin's storage without its cookies.
const kMarker = "olmara-kept";
const kMarkerAge = 400 * 24 * 3600; // the longest a browser keeps a cookie

// A text with the years a colony lived, %n, as the module renders it in the player's language;
// UseCounting hands the module over.
let yearsLived = (text) => text;

export function UseCounting(module) {
  yearsLived = (text, years) => module.yearsLived(text, years);
}

// A colony kept aside holds its years as a number; an earlier page kept them as its Russian words
// ("3 года"), which begin with the number.
function Lived(text, aside, ...values) {
  const years = typeof aside.years === "number" ? aside.years : Number.parseInt(aside.years, 10);
  return Tr(yearsLived(text, Number.isInteger(years) ? years : 0), ...values);
}

// The page's texts under the window; a text with %1, %2 takes the values given to Tr. Read through
// Translated, each in the player's language.
const kTexts = Translated({
  keepFile: OLMARA_TR("page", "Сохранить колонию в файл"),
  fileRefused: (why) => Tr(OLMARA_TR("page", "Не удалось сохранить колонию в файл %1: %2. Файл не скачан, " +
    "игра идёт дальше."), kFileName, why),
  openFile: OLMARA_TR("page", "Открыть колонию из файла"),
  startAgain: OLMARA_TR("page", "Начать заново"),
  confirmStartAgain: OLMARA_TR("page", "Начать заново? Колония, сохранённая в браузере, будет удалена."),
  otherTab: OLMARA_TR("page", "Эта колония уже открыта в другой вкладке. Здесь игра не сохраняется."),
  startAgainInOtherTab: OLMARA_TR("page", "Колония открыта в другой вкладке: начать заново можно там."),
  noStorage: (why) => Tr(OLMARA_TR("page", "Хранилище браузера недоступно: %1. Игра идёт дальше, но колония не " +
    "сохраняется; её можно сохранить в файл."), why),
  saveFailed: (why) => Tr(OLMARA_TR("page", "Не удалось сохранить колонию в хранилище браузера: %1. Игра идёт " +
    "дальше, последняя сохранённая колония цела; сохранение будет повторено."), why),
  badFile: (name, fault) => Tr(OLMARA_TR("page", "Не удалось прочитать колонию из файла %1, строка %2: " +
    "%3. Сохранённая колония не изменилась."), name, fault.line, fault.reason),
  badAside: (name, fault) => Tr(OLMARA_TR("page", "Не удалось прочитать отложенную колонию «%1», строка %2: " +
    "%3. Колония в игре не изменилась."), name, fault.line, fault.reason),
  badKept: (fault, fate) => Tr(OLMARA_TR("page", "Не удалось прочитать колонию, сохранённую в браузере, строка " +
    "%1: %2. %3"), fault.line, fault.reason, fate),
  putAside: (name) => Tr(OLMARA_TR("page", "Она отложена в хранилище браузера под именем «%1», игра начинается без неё."),
    name),
  notPutAside: OLMARA_TR("page", "Её не удалось отложить, и она не будет перезаписана; игра начинается без неё."),
  evicted: OLMARA_TR("page", "Колония, сохранённая в этом браузере, пропала из его хранилища: браузер удалил данные " +
    "страницы (так бывает, когда на диске мало места) или их очистили. Игра начинается без неё."),
  asides: OLMARA_TR("page", "Отложенные колонии"),
  aside: (aside) => Lived(OLMARA_TR_N("page", "%1 — прожила %n лет, отложена %2"), aside, aside.name,
    // The date as the player's language writes it, by that language's name for it.
    new Date(aside.at).toLocaleString(Tr(OLMARA_TR("page", "ru-RU")), { dateStyle: "short", timeStyle: "short" })),
  openAside: OLMARA_TR("page", "Открыть"),
  downloadAside: OLMARA_TR("page", "Сохранить в файл"),
  deleteAside: OLMARA_TR("page", "Удалить"),
  deleteInOtherTab: OLMARA_TR("page", "Колония открыта в другой вкладке: удалить отложенную можно там."),
  keptAside: (aside) => Lived(OLMARA_TR_N("page", "Прежняя колония, прожившая %n лет, отложена в хранилище " +
    "браузера под именем «%1»: её можно открыть, сохранить в файл или удалить " +
    "в списке «Отложенные колонии» под окном."), aside, aside.name),
  keptInTab: (aside, why) => Lived(OLMARA_TR_N("page", "Прежняя колония, прожившая %n лет, отложена под именем " +
    "«%1» только в этой вкладке: %2. Закрыв вкладку, её не " +
    "вернуть; сохраните её в файл в списке «Отложенные колонии» под окном."),
    aside, aside.name, why),
  inOtherTab: OLMARA_TR("page", "колония открыта в другой вкладке"),
  noStorageHere: OLMARA_TR("page", "хранилище браузера недоступно"),
  notKeptAside: (why) => Tr(OLMARA_TR("page", "Прежнюю колонию не удалось отложить (%1), поэтому она не заменена " +
    "и осталась в игре."), why),
  confirmDelete: (name) => Tr(OLMARA_TR("page", "Удалить отложенную колонию «%1»? Вернуть её будет нельзя."), name),
  deleteFailed: (name, why) => Tr(OLMARA_TR("page", "Не удалось удалить отложенную колонию «%1»: %2. Она " +
    "осталась в списке."), name, why),
  unreadables: OLMARA_TR("page", "Колонии, которые не удалось прочитать"),
  unreadable: ({ name, fault }) => (fault === null ? Tr(OLMARA_TR("page", "%1 — не прочитана"), name)
    : Tr(OLMARA_TR("page", "%1 — не прочитана, строка %2: %3"), name, fault.line, fault.reason)),
  deleteUnreadableInOtherTab: OLMARA_TR("page", "Колония открыта в другой вкладке: удалить эту колонию можно там."),
  confirmDeleteUnreadable: (name) => Tr(OLMARA_TR("page", "Удалить колонию «%1», которую не удалось прочитать? Вернуть " +
    "её будет нельзя."), name),
  deleteUnreadableFailed: (name, why) => Tr(OLMARA_TR("page", "Не удалось удалить колонию «%1»: %2. Она осталась в " +
    "списке."), name, why),
  noMemory: OLMARA_TR("page", "не хватило памяти"),
  pageFault: OLMARA_TR("page", "ошибка страницы"),
});

// Why storage said no, in the player's words; the browser's own go to the console.
function Why(error) {
  console.warn("olmara: storage:", error);
  switch (error?.name) {
    case "QuotaExceededError": return Tr(OLMARA_TR("page", "в хранилище нет места"));
    case "SecurityError":
    case "InvalidStateError": return Tr(OLMARA_TR("page", "браузер не даёт хранить данные этой странице"));
    // Chromium's answer when the settings block site data, and to a broken database alike.
    case "UnknownError":
      return Tr(OLMARA_TR("page", "данные сайтов запрещены в настройках браузера, или его хранилище повреждено"));
    case "VersionError": return Tr(OLMARA_TR("page", "хранилище сделано более новой версией игры"));
    case "AbortError": return Tr(OLMARA_TR("page", "запись прервана"));
    default: return Tr(OLMARA_TR("page", "хранилище ответило ошибкой"));
  }
}

function Committed(transaction) {
  return new Promise((resolve, reject) => {
    transaction.oncomplete = () => resolve();
    transaction.onabort = () => reject(transaction.error ?? new DOMException("aborted", "AbortError"));
  });
}

// A colony's text as the store holds it: the file's bytes, or the string an earlier page kept.
const IsText = (text) => typeof text === "string" || text instanceof Uint8Array;

// The number in a key between head and tail, as the numbered names here have it; 0 for any other
// key (a record's key may be of any type).
function NumberIn(key, head, tail) {
  const name = String(key);
  const number = name.startsWith(head) && name.endsWith(tail)
    ? name.slice(head.length, name.length - tail.length) : "";
  return /^[1-9][0-9]*$/.test(number) ? Number(number) : 0;
}

const AsideName = (number) => `${kAsidePrefix}${number}${kExtension}`;
// The number of a colony kept aside, from its name; 0 for any other key.
const AsideNumber = (name) => NumberIn(name, kAsidePrefix, kExtension);

// The number of a text that could not be read, from its key: 0 for the first; -1 for any other key.
const UnreadableNumber = (name) => (name === kUnreadable ? 0 : NumberIn(name, `${kUnreadable}.`, "") || -1);

// A row of a list under the window: its label and its buttons, each [action, text, act].
function ListRow(name, label, buttons) {
  const row = document.createElement("div");
  row.className = "aside";
  row.dataset.aside = name;
  const span = document.createElement("span");
  span.textContent = label;
  row.append(span);
  const made = buttons.map(([action, text, act]) => {
    const b = document.createElement("button");
    b.type = "button";
    b.dataset.action = action;
    b.textContent = text;
    // The rows have the same buttons: a screen reader names the colony too.
    b.setAttribute("aria-label", `${text} ${name}`);
    b.addEventListener("click", act);
    row.append(b);
    return b;
  });
  return { row, buttons: made };
}

// A list under the window with its heading, hidden while it has no rows.
function ShowList(section, heading, rows) {
  const h = document.createElement("h2");
  h.textContent = heading;
  section.replaceChildren(h, ...rows);
  section.hidden = rows.length === 0;
}

const Download = (text, name) => {
  const url = URL.createObjectURL(new Blob([text], { type: "application/octet-stream" }));
  const a = document.createElement("a");
  a.href = url;
  a.download = name;
  a.click();
  setTimeout(() => URL.revokeObjectURL(url), 0);
};

function Marked() {
  try {
    if (localStorage.getItem(kMarker) !== null) return true;
  } catch {}
  return document.cookie.split("; ").includes(`${kMarker}=1`);
}

function Mark(on) {
  try {
    if (on) localStorage.setItem(kMarker, "1");
    else localStorage.removeItem(kMarker);
  } catch {}
  document.cookie = `${kMarker}=1; max-age=${on ? kMarkerAge : 0}; SameSite=Strict`;
}

class Store {
  constructor(locking, opening) {
    // The lock, and the database with the kept text, asked for while the page starts.
    this.locking = locking;
    this.opening = opening;
    this.lock = "none";
    this.db = null;
    this.writable = false; // until the lock is known
    this.failing = false; // the last write failed: told once until one succeeds
    this.marked = false; // the marker is set in this page's life
    this.persisting = false; // the browser was asked to keep the storage
    this.inFlight = 0;
    this.notices = null;
    this.list = null;
    this.unreadableList = null;
    this.colony = null;
    this.redraw = () => {};
    this.keys = new Set(); // every record's key, as the database had them at start-up
    this.asides = new Map(); // name: { name, text, years, at }
    this.unlanded = new Set(); // kept aside here, not yet in the database
    this.onlyHere = new Set(); // kept aside in a tab that writes nothing
    this.unreadable = new Map(); // name: { name, text, fault }, the kept texts that could not be read
    this.lastAside = 0;
  }

  Tell(text) {
    const p = document.createElement("p");
    p.textContent = text;
    this.notices.append(p);
    console.log(`olmara: ${text}`);
  }

  Counting(delta) {
    this.inFlight += delta;
    document.body.dataset.keeping = String(this.inFlight);
  }

  Stores() {
    return this.writable && this.db !== null;
  }

  // One transaction: fill(records) puts and deletes, and it is committed at once. Its end, or why
  // it failed.
  Transact(fill, options) {
    this.Counting(1);
    let transaction = null;
    let done;
    try {
      transaction = this.db.transaction(kRecords, "readwrite", options);
      done = Committed(transaction);
      fill(transaction.objectStore(kRecords));
      transaction.commit();
    } catch (error) {
      // Nothing of it may land: a put that went before the one that failed is undone.
      done?.catch(() => {});
      try {
        transaction?.abort();
      } catch {}
      done = Promise.reject(error);
    }
    return done.finally(() => this.Counting(-1));
  }

  // The binding's keep(text), after every command that ran. The write is not awaited by the game:
  // the transaction is committed at once, so a reload or a crash of the tab loses at most this
  // one. The colonies kept aside that have not landed yet go with it.
  keep(text) {
    if (!this.Stores()) return;
    const asides = [...this.unlanded];
    this.Transact((records) => {
      for (const name of asides) records.put(this.asides.get(name), name);
      records.put(text, kKept);
    }, { durability: "relaxed" }).then(() => {
      this.failing = false;
      this.Landed();
      for (const name of asides) {
        if (this.unlanded.delete(name)) this.Tell(kTexts.keptAside(this.asides.get(name)));
      }
    }, (error) => {
      if (!this.failing) this.Tell(kTexts.saveFailed(Why(error)));
      this.failing = true;
    });
  }

  // The binding's refused(why, aside): the game writes no text of this colony (it grew larger
  // than a start reads back); what was kept before stays as it was.
  refused(why, aside) {
    if (aside) {
      this.Tell(kTexts.notKeptAside(why));
      return;
    }
    if (!this.failing) this.Tell(kTexts.saveFailed(why));
    this.failing = true;
  }

  // The binding's keepAside(text, years): a lived colony about to be replaced, held here under the
  // next free name and written with the colony that replaces it. False when it is not held, and
  // nothing replaces it.
  keepAside(text, years) {
    try {
      this.lastAside = Math.max(this.lastAside, ...[...this.keys, ...this.asides.keys()].map(AsideNumber));
      const aside = { name: AsideName(this.lastAside + 1), text, years, at: Date.now() };
      this.asides.set(aside.name, aside);
      this.lastAside += 1;
      if (this.Stores()) {
        this.unlanded.add(aside.name);
      } else {
        this.onlyHere.add(aside.name);
        this.Tell(kTexts.keptInTab(aside, this.lock === "other" ? kTexts.inOtherTab : kTexts.noStorageHere));
      }
      this.ShowAsides();
      return true;
    } catch (error) {
      console.warn("olmara: keeping aside:", error);
      this.Tell(kTexts.notKeptAside(error?.name === "RangeError" ? kTexts.noMemory : kTexts.pageFault));
      return false;
    }
  }

  // A colony is kept here: said beside the database, and the browser asked to keep it.
  Landed() {
    if (!this.marked) Mark(true);
    this.marked = true;
    this.Persist();
  }

  async Persist() {
    if (this.persisting || !navigator.storage?.persist) return;
    this.persisting = true;
    try {
      const granted = (await navigator.storage.persisted()) || (await navigator.storage.persist());
      console.log(`olmara: persistent storage ${granted ? "granted" : "not granted"}`);
    } catch (error) {
      console.warn("olmara: persistent storage:", error);
    }
  }

  async Write(key, text) {
    await this.Transact((records) => {
      if (text === null) records.delete(key);
      else records.put(text, key);
    });
  }

  // The kept colony into the game, before the page's first drawing.
  async Start(colony, redraw) {
    this.colony = colony;
    this.redraw = redraw;
    this.lock = await this.locking;
    this.writable = this.lock !== "other";
    this.BuildActions();
    if (this.lock === "other") this.Tell(kTexts.otherTab);
    const opened = await this.opening;
    if (opened.error !== undefined) {
      this.Tell(kTexts.noStorage(Why(opened.error)));
      return;
    }
    this.db = opened.db;
    this.keys = new Set(opened.keys);
    for (const aside of opened.asides) {
      if (IsText(aside?.text) && AsideNumber(aside.name) > 0) this.asides.set(aside.name, aside);
    }
    for (const { name, text } of opened.unreadable) {
      if (IsText(text) && UnreadableNumber(name) >= 0) {
        this.unreadable.set(name, { name, text, fault: colony.fault(text) });
      }
    }
    this.ShowAsides();
    const text = opened.text;
    if (!IsText(text)) {
      // None kept: made at the first command, unless one was kept and is gone.
      if (this.writable && Marked()) {
        this.Tell(kTexts.evicted);
        Mark(false);
      }
      return;
    }
    if (this.writable) this.Persist();
    const fault = colony.load(text);
    if (fault === null) return;
    let fate = kTexts.notPutAside;
    if (this.writable) {
      let name = kUnreadable;
      for (let n = 1; this.keys.has(name); ++n) name = `${kUnreadable}.${n}`;
      fate = kTexts.putAside(name);
      try {
        // Moved, not copied: a reload before the next keep finds nothing to put aside again.
        await this.Transact((records) => {
          records.put(text, name);
          records.delete(kKept);
        });
        this.keys.add(name);
        this.unreadable.set(name, { name, text, fault });
        this.ShowAsides();
        Mark(false);
      } catch {
        fate = kTexts.notPutAside;
        this.writable = false;
      }
    }
    this.Tell(kTexts.badKept(fault, fate));
  }

  BuildActions() {
    const bar = document.createElement("div");
    bar.id = "store";
    const button = (id, text, action) => {
      const b = document.createElement("button");
      b.id = id;
      b.type = "button";
      b.textContent = text;
      b.addEventListener("click", action);
      bar.append(b);
      return b;
    };
    button("keepFile", kTexts.keepFile, () => this.KeepFile());
    const input = document.createElement("input");
    input.type = "file";
    input.id = "openFileInput";
    input.accept = kExtension;
    input.hidden = true;
    input.addEventListener("change", async () => {
      const [file] = input.files;
      input.value = "";
      if (file) await this.OpenFile(file);
      document.body.dataset.opened = String(Number(document.body.dataset.opened ?? 0) + 1);
    });
    button("openFile", kTexts.openFile, () => input.click());
    bar.append(input);
    const again = button("startAgain", kTexts.startAgain, () => this.StartAgain());
    if (this.lock === "other") {
      again.disabled = true;
      again.title = kTexts.startAgainInOtherTab;
    }
    this.list = document.createElement("section");
    this.list.id = "asides";
    this.list.hidden = true;
    this.unreadableList = document.createElement("section");
    this.unreadableList.id = "unreadable";
    this.unreadableList.hidden = true;
    this.notices = document.createElement("div");
    this.notices.id = "notices";
    this.notices.setAttribute("role", "status");
    document.getElementById("window").after(bar, this.notices, this.list, this.unreadableList);
  }

  // The colony as a file, unless the game writes none of it: then why.
  KeepFile() {
    const { text, refusal } = this.colony.saveFile();
    if (refusal === null) Download(text, kFileName);
    else this.Tell(kTexts.fileRefused(refusal));
  }

  // The colonies kept aside, in the order they were, each to be opened, saved as a file or deleted;
  // and the kept texts that could not be read, each to be saved as a file or deleted.
  ShowAsides() {
    // Its last button deletes: a record of the database, deleted only by the tab that writes.
    const row = (name, label, buttons, inOtherTab) => {
      const made = ListRow(name, label, buttons);
      if (!this.Stores() && !this.onlyHere.has(name) && this.db !== null) {
        made.buttons.at(-1).disabled = true;
        made.buttons.at(-1).title = inOtherTab;
      }
      return made.row;
    };
    const asides = [...this.asides.values()].sort((a, b) => AsideNumber(a.name) - AsideNumber(b.name))
      .map((aside) => row(aside.name, kTexts.aside(aside), [
        ["open", kTexts.openAside, () => this.OpenAside(aside.name)],
        ["download", kTexts.downloadAside, () => Download(aside.text, aside.name)],
        ["delete", kTexts.deleteAside, () => this.DeleteAside(aside.name)]], kTexts.deleteInOtherTab));
    ShowList(this.list, kTexts.asides, asides);
    const unreadable = [...this.unreadable.values()]
      .sort((a, b) => UnreadableNumber(a.name) - UnreadableNumber(b.name))
      .map((u) => row(u.name, kTexts.unreadable(u), [
        ["download", kTexts.downloadAside, () => Download(u.text, `${u.name}${kExtension}`)],
        ["delete", kTexts.deleteAside, () => this.DeleteUnreadable(u.name)]], kTexts.deleteUnreadableInOtherTab));
    ShowList(this.unreadableList, kTexts.unreadables, unreadable);
  }

  // A colony's text in place of the one in play; the binding keeps the one in play aside first
  // when it has lived. Null once opened, or what kept it from being opened.
  Open(text) {
    const fault = this.colony.open(text);
    if (fault === null) this.redraw();
    return fault === false ? null : fault;
  }

  // The file's bytes as they are, so that a damaged one is named as the desktop names it.
  async OpenFile(file) {
    const fault = this.Open(new Uint8Array(await file.arrayBuffer()));
    if (fault !== null) this.Tell(kTexts.badFile(file.name, fault));
  }

  OpenAside(name) {
    const fault = this.Open(this.asides.get(name).text);
    if (fault !== null) this.Tell(kTexts.badAside(name, fault));
  }

  // A record of a list deleted once the player says so: gone from the database first, where it is
  // there, then from the list; what kept it is told, and it stays listed.
  async Delete(name, asked, failed, forget) {
    if (!confirm(asked(name))) return;
    if (this.Stores()) {
      try {
        await this.Write(name, null);
      } catch (error) {
        this.Tell(failed(name, Why(error)));
        return;
      }
    }
    forget();
    this.ShowAsides();
  }

  DeleteAside(name) {
    return this.Delete(name, kTexts.confirmDelete, kTexts.deleteFailed, () => {
      this.asides.delete(name);
      this.unlanded.delete(name);
      this.onlyHere.delete(name);
    });
  }

  DeleteUnreadable(name) {
    return this.Delete(name, kTexts.confirmDeleteUnreadable, kTexts.deleteUnreadableFailed,
                       () => this.unreadable.delete(name));
  }

  async StartAgain() {
    if (!confirm(kTexts.confirmStartAgain)) return;
    if (this.Stores()) {
      try {
        await this.Write(kKept, null);
      } catch (error) {
        this.Tell(kTexts.saveFailed(Why(error)));
        return;
      }
    }
    Mark(false); // cleared by the player: nothing was evicted
    location.reload();
  }
}

// The lock, and the database with the kept text read, as the head asked for them; Start waits for
// them, the lock first: a second tab must know it writes nothing before the game can save.
export function OpenStore({ locking, opening }) {
  const store = new Store(locking, opening);
  document.body.dataset.keeping = "0";
  return store;
}
