// The adviser, "Советы старейшине": what threatens the colony, worked out from its state alone.
// Nothing here draws a random number or changes the state, so asking never changes a game.
#pragma once

#include "economy.h"
#include "state.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace colony {

enum class AdviceKind : std::uint8_t {
    StoreLost, // a store nothing fills any more, and what can never be built again for it
    Hunger,    // the year's food falls short of what the colony eats
    Spoilage,  // food beyond what the granaries hold will be lost
    Wear,      // buildings of a kind that wear out soon
    NoBirths,  // nobody can be born
    Homes,     // the next children will be homeless for life
    Homeless,  // what the homeless eat and steal
};

struct Advice {
    AdviceKind kind;
    std::string text; // one sentence with its figures
    bool operator==(const Advice&) const = default;
};

// Buildings with at most this many years of service left are told of.
inline constexpr std::int32_t kWearWarningYears = 3;

// Every warning that holds for the state, in the order of AdviceKind; none before the first
// colony or when nobody lives. It reads every record once.
std::vector<Advice> Advise(const ColonyState& state,
                           const BuildingCatalogue& catalogue = kCatalogue);
// The same, reading only the records of the living: their slots, ascending, as the rules keep
// them (Colony::LivingSlots).
std::vector<Advice> Advise(const ColonyState& state, std::span<const std::int32_t> living,
                           const BuildingCatalogue& catalogue = kCatalogue);

// The heading over the warnings: no colony yet, nothing threatens, or how many warnings stand.
std::string AdviceHeading(bool colonyStarted, std::size_t warnings);

// The keys in the status bar's second part, in one line of the window's own font: from the
// fullest to the shortest, the count of warnings first, so that the part shows the fullest that
// fits its width and never the keys without the count.
std::vector<std::string> KeysTexts(std::size_t warnings);

} // namespace colony
