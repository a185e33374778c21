#include "chronicle.h"

#include "catalogue.h"

namespace colony {

ChronicleRow MakeChronicleRow(const ColonyCounters& c, const YearTally& tally) {
    ChronicleRow row;
    row.year = c.God;
    row.living = c.KChelovek;
    row.children = c.Deti;
    row.free = c.KChelSV;
    row.homeless = c.KBOMG;
    row.births = tally.births;
    row.oldAgeDeaths = tally.oldAgeDeaths;
    row.hungerDeaths = tally.hungerDeaths;
    row.food = c.KFood;
    row.wood = c.KDerevo;
    row.stone = c.KKamen;
    row.hides = c.KShkura;
    for (int kind = bkHouse; kind <= bkQuarry; ++kind) {
        row.buildings[static_cast<std::size_t>(kind - bkHouse)] = c.Get(Catalogue(kind).counter);
    }
    return row;
}

} // namespace colony
