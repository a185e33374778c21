// Loads the empty module and is ready, as the page is once it has drawn its window.
import EmptyModule from "./empty-module.mjs";

await EmptyModule();
document.body.dataset.ready = "1";
