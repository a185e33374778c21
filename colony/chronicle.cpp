#include "chronicle.h"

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
    row.buildings = {c.KHoom, c.KZakroma, c.KPole, c.KStorogka, c.KLesopilka, c.KKamenolomny};
    return row;
}

} // namespace colony
