#!/usr/bin/python3
"""The real binary in English under Xvfb, read as a screen reader reads it: through the
accessibility bus (AT-SPI), on a session bus of its own. It founds a colony, passes a year, opens
the census and reads every text of every window, hidden panels and closed menus too: none holds a
Cyrillic letter, the log and the colonists' names included.

    a11y_english_test.py BINARY

Status 77 (a skip for ctest) where Xvfb, the bus or the accessibility library is missing."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
CYRILLIC = re.compile("[\u0400-\u04FF]")
ON_BUS = "OLMARA_A11Y_ON_BUS"


def skip(why):
    print(f"SKIP: {why}")
    sys.exit(SKIP)


def fail(why):
    print(f"FAIL: {why}")
    sys.exit(1)


def wait_for(what, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = what()
        if found:
            return found
        time.sleep(0.1)
    return None


def start_display(procs):
    """Xvfb on a display it picks itself, so that two runs at once never share one."""
    read, write = os.pipe()
    procs.append(subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24",
                                   "-nolisten", "tcp"], pass_fds=(write,),
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    os.close(write)
    with os.fdopen(read) as f:
        number = f.readline().strip()
    if not number:
        fail("Xvfb did not start")
    return f":{number}"


class Window:
    """The game's application on the accessibility bus."""

    def __init__(self, pyatspi):
        self.pyatspi = pyatspi

    def app(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            a = desktop.getChildAtIndex(i)
            if a is not None and a.name == "olmara":
                return a
        return None

    def nodes(self):
        out = []

        def walk(acc, depth):
            if acc is None or depth > 40:
                return
            try:
                role, name, hint = acc.getRoleName(), acc.name or "", acc.description or ""
            except Exception:
                return
            try:
                text = acc.queryText().getText(0, -1)
            except Exception:
                text = ""
            out.append((role, name, hint, text, acc))
            for i in range(acc.childCount):
                walk(acc.getChildAtIndex(i), depth + 1)

        app = self.app()
        if app is not None:
            walk(app, 0)
        return out

    def press(self, role, name):
        """As a click would, the one of that role and name; false when there is none."""
        for r, n, _, _, acc in self.nodes():
            if r == role and n == name:
                acc.queryAction().doAction(0)
                time.sleep(0.5)
                return True
        return False


def on_own_bus(argv, **extra):
    """Runs argv again on a session bus of its own, with a runtime folder of its own for the
    accessibility bus's socket: without one it lies in HOME, and two tests at once would share it."""
    runtime = tempfile.mkdtemp(prefix="olmara-a11y-run-")
    try:
        env = dict(os.environ, **{ON_BUS: "1", "XDG_RUNTIME_DIR": runtime}, **extra)
        return subprocess.run(["dbus-run-session", "--", sys.executable] + argv, env=env).returncode
    finally:
        shutil.rmtree(runtime, ignore_errors=True)


def check_tools():
    """A skip where the display, the bus or the accessibility library is missing."""
    for tool in ("Xvfb", "dbus-run-session"):
        if shutil.which(tool) is None:
            skip(f"{tool} is missing")
    launcher = "/usr/libexec/at-spi-bus-launcher"
    if not os.access(launcher, os.X_OK):
        skip(f"{launcher} is missing (at-spi2-core)")
    try:
        import pyatspi  # noqa: F401 (only whether it is there, before the bus exists)
    except ImportError:
        skip("the accessibility library is missing (python3-pyatspi)")


def start_game(binary, args, home, procs):
    """The game on the display, its output in HOME/olmara.log."""
    env = dict(os.environ, HOME=home, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    env.pop("QT_QPA_PLATFORM", None)
    env.pop("WAYLAND_DISPLAY", None)
    log = open(os.path.join(home, "olmara.log"), "w+")
    # Plainly started, the game keeps nothing; from its build folder, beside its pictures.
    game = subprocess.Popen([binary] + args + ["--seed", "3"], cwd=os.path.dirname(binary),
                            env=env, stdout=log, stderr=subprocess.STDOUT)
    procs.append(game)
    return game


def wait_for_window(window, game, home):
    if wait_for(lambda: any(n[0] == "push button" for n in window.nodes()), 20) is None:
        with open(os.path.join(home, "olmara.log")) as log:
            fail("the game's window is not on the accessibility bus: " + log.read())


def stop(procs):
    for p in reversed(procs):
        p.terminate()
    for p in procs:
        try:
            p.wait(3)
        except subprocess.TimeoutExpired:
            p.kill()
            p.wait()


def main():
    binary = os.path.abspath(sys.argv[1])
    check_tools()
    if ON_BUS not in os.environ:
        # The accessibility library binds itself to the first session bus it sees: our own.
        sys.exit(on_own_bus(sys.argv))

    procs = []
    home = tempfile.mkdtemp(prefix="olmara-a11y-")
    try:
        os.environ["DISPLAY"] = start_display(procs)
        # The session bus starts the accessibility bus itself when it is first asked for.
        import pyatspi
        window = Window(pyatspi)
        game = start_game(binary, ["--language", "en"], home, procs)
        wait_for_window(window, game, home)
        for role, name in (("menu item", "Game"), ("menu item", "New"), ("push button", "T U R N"),
                           ("menu item", "Census")):
            if not window.press(role, name):
                fail(f"no {role} '{name}' on the bus")
        def card():
            nodes = window.nodes()
            return nodes if any(n[1].startswith("Age: ") for n in nodes) else None
        nodes = wait_for(card, 10)
        if nodes is None:
            fail("the census card is not on the bus")
        russian = []
        for role, name, hint, text, _ in nodes:
            for said in (name, hint, text):
                if CYRILLIC.search(said):
                    russian.append(f"[{role}] {said!r}")
        if russian:
            fail("Russian on the accessibility bus:\n" + "\n".join(russian))
        print(f"a11y: {len(nodes)} accessible objects of the English window, none Russian")
    finally:
        stop(procs)
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main()
