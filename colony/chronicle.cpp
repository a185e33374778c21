/*
 * Turns the colony's counters and one turn's tally into a year's row, and finds a stored row by
 * its year.
 */
#include "chronicle.h"

#include <algorithm>

#include "catalogue.h"

namespace colony {

ChronicleRow MakeChronicleRow(const ColonyCounters& c, const YearTally& tally) {
    ChronicleRow row;
    row.year = c[CounterId::God];
    row.living = c[CounterId::KChelovek];
    row.children = c[CounterId::Deti];
    row.free = c[CounterId::KChelSV];
    row.homeless = c[CounterId::KBOMG];
    row.births = tally.births;
    row.oldAgeDeaths = tally.oldAgeDeaths;
    row.hungerDeaths = tally.hungerDeaths;
    row.food = c[CounterId::KFood];
    row.wood = c[CounterId::KDerevo];
    row.stone = c[CounterId::KKamen];
    row.hides = c[CounterId::KShkura];
    for (const Kind kind : kBuildingKinds) {
        row.buildings[static_cast<std::size_t>(kind - bkHouse)] = c[Catalogue(kind).counter];
    }
    return row;
}

// The pointer leads into rows_, so a later Append or Clear can invalidate it.
const ChronicleRow* Chronicle::RowOf(std::int32_t year) const {
    if (rows_.empty()) {
        return nullptr;
    }
    // The years follow one another, from where the chronicle began.
    const std::int64_t i = std::int64_t{year} - rows_.front().year;
    // With a first row of year 5, year 8 gives i = 3. The row's own year is still compared,
    // because a gap would shift later positions.
    if (i >= 0 && i < static_cast<std::int64_t>(rows_.size()) &&
        rows_[static_cast<std::size_t>(i)].year == year) {
        return &rows_[static_cast<std::size_t>(i)];
    }
    // Binary search needs rows ascending by year; it stops at the first year not below the one
    // asked, hence the equality test.
    const auto it =
        std::lower_bound(rows_.begin(), rows_.end(), year,
                         [](const ChronicleRow& r, std::int32_t y) { return r.year < y; });
    return it != rows_.end() && it->year == year ? &*it : nullptr;
}

} // namespace colony
