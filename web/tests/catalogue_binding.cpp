// For the page's tests only: a building's title and cost as the rules' catalogue has them, to
// check the guide against. Linked into the test build's module alone.
#include "colony/catalogue.h"

#include <emscripten/bind.h>

namespace {

emscripten::val CatalogueEntry(int kind) {
    const colony::BuildingEntry& entry = colony::kCatalogue.at(static_cast<std::size_t>(kind));
    emscripten::val e = emscripten::val::object();
    e.set("title", entry.title.Utf8());
    e.set("wood", entry.cost.wood);
    e.set("stone", entry.cost.stone);
    e.set("hides", entry.cost.hides);
    e.set("food", entry.cost.food);
    return e;
}

} // namespace

EMSCRIPTEN_BINDINGS(olmara_test_catalogue) {
    emscripten::function("catalogueEntryForTests", &CatalogueEntry);
}
