// A new colony: founders, stores, the four free starting buildings and the greeting.
#include "colony.h"

namespace colony {

namespace {

constexpr std::int32_t kFounders = 15;

struct StartingBuilding {
    int col;
    int row;
    Kind kind;
};
constexpr StartingBuilding kStartingBuildings[] = {
    {3, 3, bkHouse},
    {4, 2, bkHouse},
    {3, 2, bkField},
    {2, 2, bkGranary},
};

} // namespace

void Colony::NewClick() {
    view_.EnablePlay();
    counters_.God = 0;
    counters_.KChelovek = kFounders;

    colonists_.clear();
    colonists_.resize(static_cast<std::size_t>(counters_.KChelovek) + 1);
    colonistCount_ = kFounders;
    living_.clear();
    housingCapacity_ = 0;
    housedCount_ = colonistCount_;

    censusIndex_ = 1;
    counters_.Deti = 0;
    pendingCommand_ = 0;

    for (std::int32_t k = 1; k <= counters_.KChelovek; ++k) {
        NameColonist(k);
        TColonist& founder = colonists_[k];
        founder.Age = 20 + random_.Random(10);
        founder.Lifespan = 80 + random_.Random(20);
        founder.Job = text::kIdle;
        founder.Homeless = 0;
        founder.Alive = 1;
        founder.BuriedYear = 0;
        living_.push_back(k);
    }

    counters_.KFood = 10000;
    counters_.KDerevo = 400;
    counters_.KKamen = 100;
    counters_.KShkura = 150;
    counters_.KHoom = counters_.KZakroma = counters_.KPole = 0;
    counters_.KStorogka = counters_.KLesopilka = counters_.KKamenolomny = 0;
    counters_.KChelSV = counters_.KChelovek;
    counters_.KBOMG = 0;

    ClearLog();
    Append(text::kNewGame);
    Append(text::kSeparator);
    RefreshCounters();

    view_.PaintEmptyMap();
    for (int col = 1; col <= kMapSize; ++col) {
        for (int row = 1; row <= kMapSize; ++row) {
            ResetCell(col, row);
            PlaceBuilding(col, row);
        }
    }

    setupMode_ = 1;
    for (const StartingBuilding& b : kStartingBuildings) {
        map_[b.col][b.row].Kind = b.kind;
        PlaceBuilding(b.col, b.row);
    }
    setupMode_ = 0;

    Append(text::kGreeting1);
    Append(text::kGreeting2);
    Append(text::kSeparator);

    chronicle_.Clear();
    chronicle_.Append(MakeChronicleRow(counters_, YearTally{}));
}

void Colony::NameColonist(std::int32_t slot) {
    const std::uint8_t sex = random_.Random(2) == 0 ? 1 : 0;
    colonists_[slot].Name = PickName(sex);
    colonists_[slot].Sex = sex;
}

NameString Colony::PickName(std::uint8_t sex) {
    const std::int32_t k = random_.Random(8) + 1;
    const auto& table = sex == 1 ? text::MenNames : text::WomenNames;
    return table[static_cast<std::size_t>(k - 1)];
}

} // namespace colony
