// Book-keeping that must hold after every action of the player and every year turn. A long or
// random game checks it step by step, so a drift shows at the action that caused it.
#pragma once

#include "colony/colony.h"
#include "colony/consistency.h"

#include <gtest/gtest.h>

#include <optional>

namespace colony {

// Every broken rule of BrokenRules (colony/consistency.h) is named in the failure message, not
// just the first.
::testing::AssertionResult ColonyIsConsistent(const Colony& colony,
                                              std::optional<OpenDialog> dialog = std::nullopt);

} // namespace colony
