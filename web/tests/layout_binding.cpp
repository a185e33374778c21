// For the page's tests only: the controls that show the counters, in the order of the counters'
// ids, to read the counters back from the page. Linked into the test build's module alone.
#include "colony/state.h"
#include "layout/controls.h"
#include "val_texts.h"

#include <emscripten/bind.h>

#include <array>
#include <string_view>

namespace {

namespace layout = olmara::layout;

emscripten::val CounterControls() {
    std::array<std::string_view, colony::kCounterCount> counters{};
    for (const layout::Control& c : layout::Controls()) {
        if (c.role.shows == layout::Shows::Counter) {
            counters[static_cast<std::size_t>(c.role.counter)] = c.name;
        }
    }
    return Texts(counters);
}

} // namespace

EMSCRIPTEN_BINDINGS(olmara_test_layout) {
    emscripten::function("layoutCounterControls", &CounterControls);
}
