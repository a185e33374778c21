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

// Puts a fresh game into state_ in a fixed order: people, stores, zeroed building counts, log,
// blank map, starting buildings, and last the chronicle's first row, which copies the counters as
// all the earlier steps leave them.
void Colony::NewColony() {
    state_.counters[CounterId::God] = 0;
    state_.counters[CounterId::KChelovek] = kFounders;

    state_.colonists.clear();
    // Slot 0 holds no colonist, so founder k sits at index k and 15 founders take 16 records. The
    // clear() before it makes resize build new records instead of keeping those of the previous
    // game.
    state_.colonists.resize(static_cast<std::size_t>(state_.counters[CounterId::KChelovek]) + 1);
    living_.clear();
    state_.housingCapacity = 0;
    state_.housedCount = kFounders;

    state_.censusIndex = 1;
    state_.counters[CounterId::Deti] = 0;
    state_.pendingCommand = 0;

    for (std::int32_t k = 1; k <= state_.counters[CounterId::KChelovek]; ++k) {
        NameColonist(k);
        TColonist& founder = state_.colonists[k];
        // Ages run from 20 to 29 and lifespans from 80 to 99, so each founder starts as an adult,
        // which agrees with Deti at 0, and well short of its lifespan.
        founder.Age = 20 + random_.Random(10);
        founder.Lifespan = kFounderLifespan.base + random_.Random(kFounderLifespan.spread);
        founder.Job = text::kIdle;
        founder.Homeless = 0;
        founder.Alive = 1;
        founder.BuriedYear = 0;
        living_.push_back(k);
    }

    state_.counters[CounterId::KFood] = 10000;
    state_.counters[CounterId::KDerevo] = 400;
    state_.counters[CounterId::KKamen] = 100;
    state_.counters[CounterId::KShkura] = 150;
    for (const Kind kind : kBuildingKinds) {
        KindCounter(kind) = 0;
    }
    state_.counters[CounterId::KChelSV] = state_.counters[CounterId::KChelovek];
    state_.counters[CounterId::KBOMG] = 0;

    ClearLog();
    Append(text::kNewGame);
    Append(text::kSeparator);
    RefreshCounters();

    view_.PaintEmptyMap();
    for (int col = 1; col <= kMapSize; ++col) {
        for (int row = 1; row <= kMapSize; ++row) {
            state_.map[col][row] = EmptyCell(col, row);
            PlaceBuilding(col, row);
        }
    }

    // The mode is on for this loop alone. It must be back at 0 afterwards, as a kept file accepts
    // no other value for it.
    state_.setupMode = 1;
    for (const StartingBuilding& b : kStartingBuildings) {
        // PlaceBuilding is given only the coordinates, so the kind has to be in the cell before
        // the call.
        state_.map[b.col][b.row].Kind = b.kind;
        PlaceBuilding(b.col, b.row);
    }
    state_.setupMode = 0;

    Append(text::kGreeting1);
    Append(text::kGreeting2);
    Append(text::kSeparator);

    state_.chronicle.Clear();
    // Row of year 0, with an empty tally for births and deaths. A started game whose chronicle is
    // empty is refused on loading.
    state_.chronicle.Append(MakeChronicleRow(state_.counters, YearTally{}));
}

void Colony::NameColonist(std::int32_t slot) {
    // The sex is drawn before the name, and the founder's age and lifespan after both; another
    // order would give a different colony from the same seed.
    const std::uint8_t sex = random_.Random(2) == 0 ? 1 : 0;
    state_.colonists[slot].Name = PickName(sex);
    state_.colonists[slot].Sex = sex;
}

NameString Colony::PickName(std::uint8_t sex) {
    // k runs from 1 to 8 and the index from 0 to 7, so both tables need at least eight names.
    const std::int32_t k = random_.Random(8) + 1;
    const auto& table = sex == 1 ? text::MenNames : text::WomenNames;
    return table[static_cast<std::size_t>(k - 1)];
}

} // namespace colony
