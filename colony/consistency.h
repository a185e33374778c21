// The book-keeping that must hold between any two actions of the player: what the tests check
// after every action and what a loaded game must satisfy before it is played on.
#pragma once

#include "state.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace colony {

// The cell whose copy the building dialog holds while it is open.
struct OpenDialog {
    int col = 0;
    int row = 0;
};

// The rules broken, in the order checked, at most `limit` of them:
//  - KChelSV equals the idle candidates (idle, adult, with a home);
//  - for each producing kind, the places taken on its cells (the dialog's copy in place of
//    its cell while it is open) equal the living workers of that trade, all adult and housed;
//  - with no dialog open, every producing cell's Income is Occupied times its rate;
//  - population, children, homeless, housing and the six building counters match the records
//    and the map; houses and granaries count no workers.
std::vector<std::string> BrokenRules(const ColonyState& state, std::optional<OpenDialog> dialog,
                                     std::size_t limit);

// The first broken rule, or nothing when the state is in step.
std::optional<std::string> FirstBrokenRule(const ColonyState& state,
                                           std::optional<OpenDialog> dialog = std::nullopt);

} // namespace colony
