// Hands the benchmark module to the driver, which calls it through window.turnBench.
import TurnModule from "./turn-module.mjs";

window.turnBench = await TurnModule();
document.body.dataset.ready = "1";
