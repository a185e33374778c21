// The colony's chronicle: one row of figures for every year since the colony was founded.
#pragma once

#include "types.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace colony {

// The building kinds a row counts, in the order of their codes.
inline constexpr int kBuildingKinds = bkQuarry - bkHouse + 1;

// The births and deaths of one year turn.
struct YearTally {
    std::int32_t births = 0;
    std::int32_t oldAgeDeaths = 0;
    std::int32_t hungerDeaths = 0;
};

// One year as the counters show it after its turn, with that turn's births and deaths.
struct ChronicleRow {
    std::int32_t year = 0;
    std::int32_t living = 0;
    std::int32_t children = 0;
    std::int32_t free = 0; // idle adults with a home
    std::int32_t homeless = 0;
    std::int32_t births = 0;
    std::int32_t oldAgeDeaths = 0;
    std::int32_t hungerDeaths = 0;
    std::int32_t food = 0;
    std::int32_t wood = 0;
    std::int32_t stone = 0;
    std::int32_t hides = 0;
    std::array<std::int32_t, kBuildingKinds> buildings{}; // by kind, bkHouse first

    std::int32_t Deaths() const { return WrapAdd(oldAgeDeaths, hungerDeaths); }
    std::int32_t Buildings(Kind kind) const {
        return buildings[static_cast<std::size_t>(kind - bkHouse)];
    }
    bool operator==(const ChronicleRow&) const = default;
};

ChronicleRow MakeChronicleRow(const ColonyCounters& counters, const YearTally& tally);

// The rows in the order they were written; a new colony clears them, a loaded one restores them.
class Chronicle {
public:
    const std::vector<ChronicleRow>& Rows() const { return rows_; }
    std::size_t Size() const { return rows_.size(); }
    bool Empty() const { return rows_.empty(); }
    const ChronicleRow& Last() const { return rows_.back(); }

    void Clear() { rows_.clear(); }
    void Append(const ChronicleRow& row) { rows_.push_back(row); }
    void Reserve(std::size_t rows) { rows_.reserve(rows); }

private:
    std::vector<ChronicleRow> rows_;
};

} // namespace colony
