// The adviser, "Советы старейшине": what threatens the colony, worked out from its state alone.
// Nothing here draws a random number or changes the state, so asking never changes a game.
#pragma once

#include "economy.h"
#include "state.h"
#include "yearaccount.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace colony {

enum class AdviceKind : std::uint8_t {
    Shortage,    // the build just refused: which stores are short, and by how much
    Extinct,     // nobody lives any more
    StoreLost,   // a store nothing fills any more: what to build first, or what never can be
    Hunger,      // some will go unfed this very year
    FoodRunsOut, // fewer rations made than eaten: the years the food lasts
    Spoilage,    // food beyond what the granaries hold will be lost
    Wear,        // buildings of a kind that wear out soon
    NoBirths,    // nobody can be born
    Homes,       // the next children may be homeless for life
    Homeless,    // what the homeless eat and steal
};

struct Advice {
    AdviceKind kind;
    std::string text; // one sentence with its figures
    bool operator==(const Advice&) const = default;
};

// Buildings with at most this many years of service left are told of.
inline constexpr std::int32_t kWearWarningYears = 3;

// Every warning that holds for the state, in the order of AdviceKind; none before the first
// colony. It reads every record of the living once. What it says of this year follows the year
// turn's steps in their order; where the turn draws a number (a theft, the births), it says the
// range.
std::vector<Advice> Advise(const ColonyState& state,
                           const BuildingCatalogue& catalogue = kCatalogue);
// The same, reading only the records of the living: their slots, ascending, as the rules keep
// them (Colony::LivingSlots).
std::vector<Advice> Advise(const ColonyState& state, std::span<const std::int32_t> living,
                           const BuildingCatalogue& catalogue = kCatalogue);

// Why a build of the kind is refused now: each store short of its cost, with what it needs and
// has; none when nothing is short.
std::optional<Advice> Shortage(const ColonyState& state, Kind kind,
                               const BuildingCatalogue& catalogue = kCatalogue);

// The year's account: a heading and a few short lines.
std::vector<std::string> YearAccountLines(const YearAccount& account);

// The heading over the warnings: no colony yet, nothing threatens, or how many warnings stand.
std::string AdviceHeading(bool colonyStarted, std::size_t warnings);


} // namespace colony
