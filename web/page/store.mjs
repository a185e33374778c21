// The colony kept in the browser: the text of the desktop's file, written to IndexedDB at every
// save point the rules make, read back at start-up; under the window, the colony kept as a file,
// opened from one, or started again. One tab holds the colony through a Web Lock, as the desktop
// holds its file through a lock file; another tab says so and writes nothing. Nothing here
// decides what is kept or when: the binding calls Keep at the save points.

// The database, its store and the lock are the head's (start.js), which opens them first.
const { records: kRecords, kept: kKept } = globalThis.olmaraStart.names;
const kPutAside = "colony.unreadable"; // a kept text that could not be read, never written over
const kFileName = "colony.olmara";

const kTexts = {
  keepFile: "Сохранить колонию в файл",
  openFile: "Открыть колонию из файла",
  startAgain: "Начать заново",
  confirmStartAgain: "Начать заново? Колония, сохранённая в браузере, будет удалена.",
  otherTab: "Эта колония уже открыта в другой вкладке. Здесь игра не сохраняется.",
  startAgainInOtherTab: "Колония открыта в другой вкладке: начать заново можно там.",
  noStorage: (why) => `Хранилище браузера недоступно: ${why}. Игра идёт дальше, но колония не ` +
                      "сохраняется; её можно сохранить в файл.",
  saveFailed: (why) => `Не удалось сохранить колонию в хранилище браузера: ${why}. Игра идёт ` +
                       "дальше, последняя сохранённая колония цела; сохранение будет повторено.",
  badFile: (name, fault) => `Не удалось прочитать колонию из файла ${name}, строка ${fault.line}: ` +
                            `${fault.reason}. Сохранённая колония не изменилась.`,
  badKept: (fault, fate) => "Не удалось прочитать колонию, сохранённую в браузере, строка " +
                            `${fault.line}: ${fault.reason}. ${fate}`,
  putAside: `Она отложена в хранилище браузера под именем «${kPutAside}», игра начинается без неё.`,
  notPutAside: "Её не удалось отложить, и она не будет перезаписана; игра начинается без неё.",
};

// Why storage said no, in the player's words where we know them.
function Why(error) {
  switch (error?.name) {
    case "QuotaExceededError": return "в хранилище нет места";
    case "SecurityError":
    case "InvalidStateError": return "браузер не даёт хранить данные этой странице";
    default: return error?.message || error?.name || "запись не удалась";
  }
}

function Committed(transaction) {
  return new Promise((resolve, reject) => {
    transaction.oncomplete = () => resolve();
    transaction.onabort = () => reject(transaction.error ?? new DOMException("aborted", "AbortError"));
  });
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
    this.inFlight = 0;
    this.notices = null;
    this.colony = null;
    this.redraw = () => {};
    this.Keep = this.Keep.bind(this);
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

  // The binding's keep(text), at every save point. The write is not awaited by the game: the
  // transaction is committed at once, so a reload or a crash of the tab loses at most this one.
  Keep(text) {
    if (!this.writable || this.db === null) return;
    this.Counting(1);
    let done;
    try {
      const transaction = this.db.transaction(kRecords, "readwrite", { durability: "relaxed" });
      done = Committed(transaction);
      transaction.objectStore(kRecords).put(text, kKept);
      transaction.commit();
    } catch (error) {
      done = Promise.reject(error);
    }
    done.then(() => {
      this.failing = false;
    }, (error) => {
      if (!this.failing) this.Tell(kTexts.saveFailed(Why(error)));
      this.failing = true;
    }).finally(() => this.Counting(-1));
  }

  async Write(key, text) {
    const transaction = this.db.transaction(kRecords, "readwrite");
    const done = Committed(transaction);
    if (text === null) {
      transaction.objectStore(kRecords).delete(key);
    } else {
      transaction.objectStore(kRecords).put(text, key);
    }
    await done;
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
    const text = opened.text;
    if (typeof text !== "string") return; // made at the first save point
    const fault = colony.load(text);
    if (fault === null) return;
    let fate = kTexts.putAside;
    if (this.writable) {
      try {
        await this.Write(kPutAside, text);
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
    input.accept = ".olmara";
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
    this.notices = document.createElement("div");
    this.notices.id = "notices";
    this.notices.setAttribute("role", "status");
    document.getElementById("window").after(bar, this.notices);
  }

  KeepFile() {
    const url = URL.createObjectURL(new Blob([this.colony.saveText()], { type: "application/octet-stream" }));
    const a = document.createElement("a");
    a.href = url;
    a.download = kFileName;
    a.click();
    setTimeout(() => URL.revokeObjectURL(url), 0);
  }

  // The file's bytes as they are, so that a damaged one is named as the desktop names it.
  async OpenFile(file) {
    const fault = this.colony.open(new Uint8Array(await file.arrayBuffer()));
    if (fault !== null) {
      this.Tell(kTexts.badFile(file.name, fault));
      return;
    }
    this.redraw();
  }

  async StartAgain() {
    if (!confirm(kTexts.confirmStartAgain)) return;
    if (this.writable && this.db !== null) {
      try {
        await this.Write(kKept, null);
      } catch (error) {
        this.Tell(kTexts.saveFailed(Why(error)));
        return;
      }
    }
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
