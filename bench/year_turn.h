// The year turn and the colony's text at a save point, on the saves' large colony, as the native
// rules benchmark and the page's WebAssembly benchmark (bench/web/) both time them, so that their
// figures stand side by side: the same colony, a fresh copy of it for each turn so that it never
// starves away, the same random numbers turn after turn, and the same bytes written into a fresh
// text each time, as a save point writes it.
#pragma once

#include "colony/game.h"
#include "colony/savegame.h"
#include "large_colony.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace colony::bench {

inline constexpr std::uint64_t kColonySeed = 20261222;
inline constexpr std::int32_t kTurnRecords = 100000;
// Rounds of turns; each figure is the median of the rounds' mean turns.
inline constexpr int kTurnRounds = 7;
inline constexpr int kTurnsPerRound = 200;

class YearTurns {
public:
    explicit YearTurns(std::int32_t records) : world_(LargeColony(records, kColonySeed)) {}

    // One year on a fresh copy of the colony; the copy is not timed.
    double Turn() {
        game_.Load(ColonyState(world_));
        const auto t0 = std::chrono::steady_clock::now();
        game_.Run(Command::Of(Verb::PassYear));
        const auto t1 = std::chrono::steady_clock::now();
        check_ += game_.State().counters[CounterId::KChelovek];
        return std::chrono::duration<double>(t1 - t0).count();
    }

    // The living after each turn so far, summed: two builds that ran the same turns agree on it.
    std::int64_t Check() const { return check_; }

private:
    NullView view_;
    Pcg32Random random_{7};
    Game game_{view_, random_};
    ColonyState world_;
    std::int64_t check_ = 0;
};

inline constexpr std::int32_t kSaveRecords = kTurnRecords;
// Rounds of writes; each figure is the median of the rounds' mean writes.
inline constexpr int kSaveRounds = 7;
inline constexpr int kSavesPerRound = 20;

class SaveTexts {
public:
    explicit SaveTexts(std::int32_t records) : state_(LargeColony(records, kColonySeed)) {
        state_.randomState = 42;
    }

    // The text written, then handed to `take` as a save point hands it on; both timed.
    template <class Take> double Write(Take&& take) {
        const auto t0 = std::chrono::steady_clock::now();
        std::string text;
        WriteSaveText(state_, text);
        take(text);
        const auto t1 = std::chrono::steady_clock::now();
        // The checksum line ends the text: its eight digits stand for all its bytes.
        check_ = std::stoll(text.substr(text.size() - 9, 8), nullptr, 16);
        return std::chrono::duration<double>(t1 - t0).count();
    }

    // The last text's checksum: two builds that wrote the same bytes agree on it.
    std::int64_t Check() const { return check_; }

private:
    ColonyState state_;
    std::int64_t check_ = 0;
};

} // namespace colony::bench
