/*
 * Repaints a view from a colony's state: the counters first, then, for a started game only, the
 * map with its buildings and the log line by line.
 */
#include "redraw.h"

#include "colony/catalogue.h"
#include "colony/colony.h"

namespace colony {

void RedrawCounters(const ColonyState& state, ColonyView& view) {
    for (int i = 0; i < kCounterCount; ++i) {
        const auto id = static_cast<CounterId>(i);
        view.SetCounterText(id, CounterText(id, state.counters[id]));
    }
}

void Redraw(const ColonyState& state, ColonyView& view) {
    RedrawCounters(state, view);
    if (!state.GameStarted()) {
        return;
    }
    // Emptied first, since the loop draws only cells with a building and skips the others.
    view.PaintEmptyMap();
    for (int col = 1; col <= kMapSize; ++col) {
        for (int row = 1; row <= kMapSize; ++row) {
            const int kind = state.map[col][row].Kind;
            if (IsBuilding(kind)) {
                view.DrawBuilding(col, row, static_cast<Kind>(kind));
            }
        }
    }
    view.ClearLog();
    for (const std::string& line : state.log) {
        view.AppendLog(line);
    }
}

} // namespace colony
