// A first cut of the page: it only shows that the rules run here. It turns the two buttons into
// calls of the binding and writes out what the rules asked the view to show.
import OlmaraModule from "./olmara.mjs";

const kSeedLimit = (1n << 64n) - 1n;

// ?seed=N as the desktop's --seed N; without it the milliseconds since midnight, UTC.
function ChosenSeed() {
  const text = new URLSearchParams(location.search).get("seed");
  if (text !== null && /^[0-9]+$/.test(text) && BigInt(text) <= kSeedLimit) {
    return BigInt(text).toString();
  }
  return String(Date.now() % 86400000);
}

function Show(colony) {
  const counters = document.getElementById("counters");
  counters.replaceChildren(...colony.counterTexts().map((text, id) => {
    const item = document.createElement("li");
    item.dataset.counter = String(id);
    item.textContent = text;
    return item;
  }));
  document.getElementById("log").textContent = colony.log().join("\n");
  document.getElementById("year").disabled = !colony.playEnabled();
}

const module = await OlmaraModule();
const seed = ChosenSeed();
console.log(`seed ${seed}`);
const colony = new module.Colony(seed);
for (const [id, act] of [["new", () => colony.newColony()], ["year", () => colony.passYear()]]) {
  document.getElementById(id).addEventListener("click", () => {
    act();
    Show(colony);
  });
}
Show(colony);
document.getElementById("new").disabled = false;
document.getElementById("status").textContent = "ready";
document.body.dataset.ready = "1";
