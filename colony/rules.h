// The figures of the rules that concern the colonists and the year: ages, rations, lifespans,
// theft and storage. Each stands here once; the saved game's reader takes its ranges from here.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace colony {

// The last year the year counter can hold: there is no turn from it, so that the counter never
// wraps to a year before the colony.
inline constexpr std::int32_t kLastYear = INT32_MAX;

// The most lines the log keeps; a line beyond them drops the oldest. A year's turn writes far
// fewer (turn.cpp) and a command three at most: only thousands of commands between two turns
// lose their first lines, and only as many make a file of an earlier version too long to read.
inline constexpr std::size_t kLogLimit = 10000;

// From this age a colonist eats as an adult, may work and counts among the parents.
inline constexpr std::int32_t kAdultAge = 16;

inline constexpr std::int32_t kAdultRation = 100;
inline constexpr std::int32_t kChildRation = 50;
inline constexpr std::int32_t kHomelessExtra = 50; // on top of the ration
// What a colonist eats in a year: by age, and more without a home.
constexpr std::int32_t Ration(std::int32_t age, bool homeless) {
    return (age >= kAdultAge ? kAdultRation : kChildRation) + (homeless ? kHomelessExtra : 0);
}
// A colonist left unfed lives this many years less.
inline constexpr std::int32_t kHungerLoss = 10;

inline constexpr std::int32_t kThievesNeeded = 21; // homeless for a theft
inline constexpr std::int32_t kTheftSpread = 250;
inline constexpr std::int32_t kTheftBase = 50;
// A theft takes kTheftBase + Random(kTheftSpread), so at most this.
inline constexpr std::int32_t kHighestTheft = kTheftBase + kTheftSpread - 1;
inline constexpr std::int32_t kFoodPerGranary = 10000;

struct BirthTier {
    std::int32_t minWomen;
    std::int32_t tier;
};
// Highest first: the first row whose minimum the idle women reach.
inline constexpr BirthTier kBirthTiers[] = {{100, 30}, {50, 20}, {30, 10}, {2, 2}};
// The fewest idle women by whom a child can be born.
constexpr std::int32_t FewestMothers() {
    std::int32_t fewest = kBirthTiers[0].minWomen;
    for (const BirthTier& t : kBirthTiers) {
        fewest = std::min(fewest, t.minWomen);
    }
    return fewest;
}

// A lifespan drawn as base + Random(spread).
struct Lifespan {
    std::int32_t spread;
    std::int32_t base;
    constexpr std::int32_t Longest() const { return base + spread - 1; }
};
inline constexpr Lifespan kHousedLifespan{30, 90};
inline constexpr Lifespan kHomelessLifespan{20, 40};
inline constexpr Lifespan kFounderLifespan{20, 80};

// The bounds of every lifespan a record can hold: none is drawn longer, and a living colonist's
// lifespan is above its age, at least 1, before a hungry year takes its loss.
inline constexpr std::int32_t kMaxLifespan =
    std::max({kHousedLifespan.Longest(), kHomelessLifespan.Longest(), kFounderLifespan.Longest()});
inline constexpr std::int32_t kMinLifespan = 1 - kHungerLoss;

} // namespace colony
