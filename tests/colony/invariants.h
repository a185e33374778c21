// Book-keeping that must hold after every action of the player and every year turn. A long or
// random game checks it step by step, so a drift shows at the action that caused it.
#pragma once

#include "colony/colony.h"

#include <gtest/gtest.h>

#include <optional>

namespace colony {

// The cell whose copy the building dialog holds while it is open.
struct OpenDialog {
    int col = 0;
    int row = 0;
};

// Every broken equality is named in the failure message, not just the first.
//  - KChelSV equals the idle candidates (idle, 16 or older, with a home);
//  - for each producing kind, the places taken on its cells (the dialog's copy in place of
//    its cell while it is open) equal the living workers of that trade, all adult and housed;
//  - with no dialog open, every producing cell's Income is Occupied times its rate;
//  - population, children, homeless, housing and the six building counters match the records
//    and the map; houses and granaries count no workers.
::testing::AssertionResult ColonyIsConsistent(const Colony& colony,
                                              std::optional<OpenDialog> dialog = std::nullopt);

} // namespace colony
