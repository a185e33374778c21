/*
 * Runs the colony's rule checker and turns its findings into one test result with a line for each
 * broken rule.
 */
#include "invariants.h"

#include <cstdint>
#include <string>

namespace colony {

::testing::AssertionResult ColonyIsConsistent(const Colony& colony,
                                              std::optional<OpenDialog> dialog) {
    // The limit is the largest possible, so no finding is cut off.
    const std::vector<BrokenRule> broken = BrokenRules(colony.State(), dialog, SIZE_MAX);
    if (broken.empty()) {
        return ::testing::AssertionSuccess();
    }
    auto failure = ::testing::AssertionFailure() << "colony out of step:";
    for (const BrokenRule& rule : broken) {
        failure << "\n  " << BrokenRuleText(rule);
    }
    return failure;
}

} // namespace colony
