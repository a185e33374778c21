// The year turn on the saves' large colony, as the native rules benchmark and the page's
// WebAssembly benchmark (web/bench/) both time it, so that their figures stand side by side:
// the same colony, a fresh copy of it for each turn so that it never starves away, and the same
// random numbers, turn after turn.
#pragma once

#include "colony/colony.h"
#include "large_colony.h"

#include <chrono>
#include <cstdint>

namespace colony::bench {

inline constexpr std::int32_t kTurnRecords = 100000;
// Rounds of turns; each figure is the median of the rounds' mean turns.
inline constexpr int kTurnRounds = 7;
inline constexpr int kTurnsPerRound = 200;

class YearTurns {
public:
    explicit YearTurns(std::int32_t records) : world_(LargeColony(records, 20261222)) {}

    // One year on a fresh copy of the colony; the copy is not timed.
    double Turn() {
        colony_.Restore(ColonyState(world_));
        const auto t0 = std::chrono::steady_clock::now();
        colony_.PassYear();
        const auto t1 = std::chrono::steady_clock::now();
        check_ += colony_.State().counters[CounterId::KChelovek];
        return std::chrono::duration<double>(t1 - t0).count();
    }

    // The living after each turn so far, summed: two builds that ran the same turns agree on it.
    std::int64_t Check() const { return check_; }

private:
    NullView view_;
    Pcg32Random random_{7};
    Colony colony_{view_, random_};
    ColonyState world_;
    std::int64_t check_ = 0;
};

} // namespace colony::bench
