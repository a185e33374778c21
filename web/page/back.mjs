// Going back, under the window: a button for each command that a key of the window gives and no
// control does (the binding's window keys that give a verb), which the mouse and a finger
// cannot reach otherwise; enabled as the binding says the game takes the command now. The keys
// themselves are access.mjs's.
import { Element } from "./window.mjs";
import { OLMARA_TR, Translated } from "./language.mjs";

// Short, as a button under the window is; the keys' own rows say it in full.
const kCaptions = Translated({
  undo: OLMARA_TR("page", "Отменить"),
  redo: OLMARA_TR("page", "Вернуть"),
});

// The key as the accessibility tree spells a shortcut: "Control+Shift+Z".
const Shortcut = (spelt) => spelt.replace(/^Ctrl\+/, "Control+");

// The buttons in `parent`, first in it, in the order of their keys' rows, each giving its command
// through `play` (window.mjs's Play). `Draw(shown)` with what the binding says the window shows.
export function BackButtons(keys, play, parent) {
  const group = Element("div", "", null);
  group.id = "backButtons";
  parent.prepend(group);
  const made = new Map(); // by verb: the button and its keys
  for (const key of keys.filter((k) => k.gives !== "")) {
    if (!made.has(key.gives)) {
      const button = Element("button", "", group, kCaptions[key.does]);
      button.type = "button";
      button.dataset.gives = key.gives;
      button.addEventListener("click", () => play.Give(key.gives));
      made.set(key.gives, { button, keys: [] });
    }
    const { button, keys: spelt } = made.get(key.gives);
    spelt.push(key.spelt);
    button.title = spelt.join(", ");
    button.setAttribute("aria-keyshortcuts", spelt.map(Shortcut).join(" "));
  }
  function Draw(shown) {
    for (const [verb, { button }] of made) button.disabled = !shown.gives[verb];
  }
  return { Draw };
}
