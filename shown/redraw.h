// A replaced colony drawn through a view's requests, as the rules would ask them: what a front
// end draws when the game tells it the colony was replaced.
#pragma once

#include "colony/state.h"
#include "colony/view.h"

namespace colony {

// Every counter and, once a colony is founded, the map with its buildings and the log. Before
// the first colony the view keeps what it shows at start-up.
void Redraw(const ColonyState& state, ColonyView& view);
// Every counter's text, as the labels show them before the first colony.
void RedrawCounters(const ColonyState& state, ColonyView& view);

} // namespace colony
