// Writing the colony's text at a save point, on the saves' large colony, as the native rules
// benchmark and the page's WebAssembly benchmark (web/bench/) both time it, so that their figures
// stand side by side: the same colony and the same bytes, into a fresh text each time, as a save
// point writes it.
#pragma once

#include "colony/savegame.h"
#include "large_colony.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace colony::bench {

inline constexpr std::int32_t kSaveRecords = 100000;
// Rounds of writes; each figure is the median of the rounds' mean writes.
inline constexpr int kSaveRounds = 7;
inline constexpr int kSavesPerRound = 20;

class SaveTexts {
public:
    explicit SaveTexts(std::int32_t records) : state_(LargeColony(records, 20261222)) {}

    // The text written, then handed to `take` as a save point hands it on; both timed.
    template <class Take> double Write(Take&& take) {
        const auto t0 = std::chrono::steady_clock::now();
        std::string text;
        WriteSaveText(state_, SaveExtras{.randomState = 42}, text);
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
