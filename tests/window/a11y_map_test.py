#!/usr/bin/python3
"""The real binary under Xvfb as a screen reader reads it over the accessibility bus (AT-SPI), in
Russian and in English. A colony founded from the keyboard (xdotool): the map is a table of 12 x 12
cells, each named by what stands in it, its column and row, every counter by what it counts and its
value, the log a named text of its lines; as the arrows move the map's cursor, the focus goes from
cell to cell; and each year passed (Ctrl+Return) is told as the year counter's new description.

    a11y_map_test.py BINARY

Status 77 (a skip for ctest) where Xvfb, the bus or the accessibility library is missing."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import a11y_english_test as bus  # noqa: E402 (the display, the bus and the walk of the tree)

SIZE = 12
# What a new colony has, by (column, row).
STARTING = {(3, 3): "house", (4, 2): "house", (3, 2): "field", (2, 2): "granary"}
LANGUAGES = {
    "ru": {
        "args": [],
        "map": "Карта колонии",
        "log": "Журнал колонии",
        "built": r"{what}, столбец {col}, ряд {row}, ещё \d+ (год|года|лет)",
        "empty": "пусто, столбец {col}, ряд {row}",
        "kinds": {"house": "Дом", "field": "Поле", "granary": "Закрома"},
        "counters": {"численность населения": r"\d+", "еда": "10000", "дерево": "400",
                     "камень": "100", "шкуры": "150", "количество домов": "2", "закрома": "1",
                     "количество полей": "1", "сторожки": "0", "количество лесопилок": "0",
                     "каменоломни": "0"},
    },
    "en": {
        "args": ["--language", "en"],
        "map": "Colony map",
        "log": "Colony log",
        "built": r"{what}, column {col}, row {row}, \d+ years? left",
        "empty": "empty, column {col}, row {row}",
        "kinds": {"house": "House", "field": "Field", "granary": "Granary"},
        "counters": {"population": r"\d+", "food": "10000", "wood": "400", "stone": "100",
                     "hides": "150", "houses": "2", "granaries": "1", "fields": "1",
                     "lodges": "0", "sawmills": "0", "quarries": "0"},
    },
}


# The keys that found a colony (the first item of the first menu), then the cursor's way from the
# top left and the cells its focus goes to.
FOUND = ("F10", "Down", "Return")
WAY = (("Right", (2, 1)), ("Right", (3, 1)), ("Down", (3, 2)))
YEARS = 3


def cell_name(lang, col, row):
    kind = STARTING.get((col, row))
    return (lang["built"].format(what=lang["kinds"][kind], col=col, row=row) if kind
            else re.escape(lang["empty"].format(col=col, row=row)))


def keys(game, *names):
    """Keys to the game's window, focused first: the display has no window manager."""
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(game.pid)],
                         capture_output=True, text=True).stdout.split()
    if not ids:
        bus.fail("the game's window is not on the display")
    subprocess.run(["xdotool", "windowfocus", "--sync", ids[-1]], capture_output=True)
    for name in names:
        subprocess.run(["xdotool", "key", name], check=True)
        time.sleep(0.2)


def events(pyatspi, kind, role, game, *names):
    """What the events of that kind from objects of that role say while the keys are pressed:
    the source's name for a focus, its description for a change of it."""
    from gi.repository import GLib
    seen = []

    def on(event):
        if event.source is not None and event.source.getRoleName() == role:
            said = event.source.description if "description" in kind else event.source.name
            if said:
                seen.append(said)
    pyatspi.Registry.registerEventListener(on, kind)
    try:
        keys(game, *names)
        context = GLib.MainContext.default()
        end = time.monotonic() + 1
        while time.monotonic() < end:
            while context.iteration(False):
                pass
            time.sleep(0.02)
    finally:
        pyatspi.Registry.deregisterEventListener(on, kind)
    return seen


def cursor_and_year_faults(pyatspi, game, lang):
    """The focus goes from cell to cell with the cursor, and every year passed is told."""
    faults = []
    seen = events(pyatspi, "focus:", "table cell", game, *(key for key, _ in WAY))
    wanted = [cell_name(lang, *cell) for _, cell in WAY]
    if len(seen) != len(wanted) or not all(re.fullmatch(w, n) for w, n in zip(wanted, seen)):
        faults.append(f"the focus went to {seen!r}, not to {wanted!r}")
    told = events(pyatspi, "object:property-change:accessible-description", "label", game,
                  *(["ctrl+Return"] * YEARS))
    if len(told) != YEARS:
        faults.append(f"{YEARS} years passed, {len(told)} told: {told!r}")
    return faults


def faults_of(window, lang):
    """What the bus says wrongly of the founded colony in that language."""
    faults = []
    nodes = window.nodes()
    tables = [acc for role, name, _, _, acc in nodes if role == "table" and name == lang["map"]]
    if len(tables) != 1:
        return [f"{len(tables)} tables named '{lang['map']}' on the bus"]
    table = tables[0].queryTable()
    if (table.nRows, table.nColumns) != (SIZE, SIZE):
        faults.append(f"the map is a table of {table.nRows} x {table.nColumns}")
    for row in range(1, SIZE + 1):
        for col in range(1, SIZE + 1):
            cell = table.getAccessibleAt(row - 1, col - 1)
            name = cell.name if cell is not None else None
            wanted = cell_name(lang, col, row)
            if name is None or not re.fullmatch(wanted, name) or cell.getRoleName() != "table cell":
                faults.append(f"cell {col},{row}: {name!r}, not {wanted!r}")
    logs = [text for role, name, _, text, _ in nodes if role == "text" and name == lang["log"]]
    if len(logs) != 1 or not logs[0].strip():
        faults.append(f"the log is not one text named '{lang['log']}' with lines: {logs!r}")
    names = [name for role, name, _, _, _ in nodes if role == "label"]
    for meaning, value in lang["counters"].items():
        if not any(re.fullmatch(re.escape(meaning) + ": " + value, n) for n in names):
            faults.append(f"no counter named '{meaning}: {value}'")
    return faults


LANGUAGE = "OLMARA_A11Y_LANGUAGE"


def main():
    binary = os.path.abspath(sys.argv[1])
    bus.check_tools()
    if shutil.which("xdotool") is None:
        bus.skip("xdotool is missing")
    if bus.ON_BUS not in os.environ:
        # Each language on a display and a session bus of its own, as a player's session is.
        for code in LANGUAGES:
            status = bus.on_own_bus(sys.argv, **{LANGUAGE: code})
            if status != 0:
                sys.exit(status)
        sys.exit(0)
    code = os.environ[LANGUAGE]
    lang = LANGUAGES[code]
    procs = []
    home = tempfile.mkdtemp(prefix="olmara-a11y-")
    try:
        os.environ["DISPLAY"] = bus.start_display(procs)
        import pyatspi
        game = bus.start_game(binary, lang["args"], home, procs)
        window = bus.Window(pyatspi)
        bus.wait_for_window(window, game, home)
        keys(game, *FOUND)
        faults = []
        if bus.wait_for(lambda: not faults_of(window, lang), 10) is None:
            faults += faults_of(window, lang)
        faults += cursor_and_year_faults(pyatspi, game, lang)
        if faults:
            bus.fail(f"{code}: the map or the counters on the accessibility bus:\n" + "\n".join(faults))
        print(f"a11y {code}: {SIZE * SIZE} cells and every counter named, the cursor's cells "
              f"focused, {YEARS} years told")
    finally:
        bus.stop(procs)
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main()
