// The year turn: production, feeding, theft, storage, wear, ageing, deaths and births.
#include "colony.h"
#include "economy.h"

#include <string>

namespace colony {

namespace {

// The most lines a turn writes: hunger, theft and spoiled food, two for each building worn out,
// the deaths, the births, the extinction and the last year.
constexpr std::size_t kMostTurnLines = 3 + 2 * kMapSize * kMapSize + 4;
static_assert(kMostTurnLines <= kLogLimit, "the log keeps every line of a year's turn");

} // namespace

// Never from the last year: the turn is not enabled there (game.cpp).
void Colony::PassYear() {
    ClearLog();
    account_ = YearAccount{};
    Produce();
    std::int32_t homeless = 0;
    Feed(homeless);
    Theft(homeless);
    StorageCap();
    Wear();
    AddWrapping(state_.counters[CounterId::God], 1);
    account_.year = state_.counters[CounterId::God];
    const Survivors survivors = AgeAndDie();
    Births(survivors);
    ExtinctionCheck();
    if (state_.counters[CounterId::God] == kLastYear) {
        Append(text::kLastYearLine);
    }
    RefreshCounters();
    state_.chronicle.Append(MakeChronicleRow(state_.counters, account_.tally));
}

void Colony::Produce() {
    for (int col = 1; col <= kMapSize; ++col) {
        for (int row = 1; row <= kMapSize; ++row) {
            const TCell& cell = Map(col, row);
            if (!IsProducing(cell.Kind)) {
                continue;
            }
            if (cell.Kind == bkLodge) {
                AddWrapping(state_.counters[CounterId::KFood], kLodgeFood);
                account_.hunt += kLodgeFood;
            }
            AddWrapping(state_.counters[StoreCounter(Catalogue(cell.Kind).yield)], cell.Income);
            account_.made[static_cast<std::size_t>(Catalogue(cell.Kind).yield)] += cell.Income;
        }
    }
}

void Colony::Feed(std::int32_t& homeless) {
    bool hunger = false;
    unfed_.clear();
    for (const std::int32_t slot : Living()) {
        TColonist& c = state_.colonists[slot];
        const std::int32_t ration = Ration(c.Age, c.Homeless == 1);
        if (c.Homeless == 1) {
            ++homeless;
        }
        if (state_.counters[CounterId::KFood] >= ration) {
            state_.counters[CounterId::KFood] -= ration;
            account_.eaten += ration;
        } else {
            SubWrapping(c.Lifespan, kHungerLoss);
            hunger = true;
            unfed_.push_back(slot);
        }
    }
    if (hunger) {
        Append(text::kHunger);
    }
}

void Colony::Theft(std::int32_t homeless) {
    // Drawn every year, thieves or not, on purpose: the draws of a game stay as they always were.
    const std::int32_t amount = random_.Random(kTheftSpread) + kTheftBase;
    if (homeless >= kThievesNeeded && state_.counters[CounterId::KFood] >= amount) {
        state_.counters[CounterId::KFood] -= amount;
        account_.stolen = amount;
        Append(text::kTheft);
    }
}

void Colony::StorageCap() {
    std::int32_t granaries = 0;
    for (int col = 1; col <= kMapSize; ++col) {
        for (int row = 1; row <= kMapSize; ++row) {
            if (Map(col, row).Kind == bkGranary) {
                ++granaries;
            }
        }
    }
    // Intended: with no granary the cap is 0 and all food is lost.
    const std::int32_t cap = granaries * kFoodPerGranary;
    if (state_.counters[CounterId::KFood] > cap) {
        account_.spoiled = std::int64_t{state_.counters[CounterId::KFood]} - cap;
        state_.counters[CounterId::KFood] = cap;
        Append(text::kSpoiled);
    }
}

// A worn-out building goes through the map command's demolition (SelCol, SelRow,
// PendingCommand) on purpose, so that it is removed exactly as the player's demolition removes it.
void Colony::Wear() {
    for (int col = 1; col <= kMapSize; ++col) {
        for (int row = 1; row <= kMapSize; ++row) {
            state_.selCol = col;
            state_.selRow = row;
            TCell& cell = state_.map[col][row];
            if (cell.Life > 0) {
                --cell.Life;
                if (cell.Life == 0) {
                    account_.fallen.push_back({static_cast<Kind>(cell.Kind), col, row});
                    // Intended: a command the player had pending is dropped here.
                    state_.pendingCommand = cmdDemolish;
                    ApplyMapCommand();
                }
            }
        }
    }
}

// A record's part in the births is settled once the walk has passed it, so the same walk counts
// the possible parents and no further walk is needed.
void Colony::CountSurvivor(const TColonist& c, Survivors& s) {
    if (c.Age < kAdultAge) {
        return;
    }
    if (c.Sex == 1) {
        ++s.men;
    } else if (c.Sex == 0 && c.Job == text::kIdle) {
        ++s.women;
    }
}

Colony::Survivors Colony::AgeAndDie() {
    Survivors survivors;
    std::int32_t deaths = 0;
    auto unfed = unfed_.cbegin(); // both walks go up the slots
    // The dead leave the list of the living as the walk passes them.
    std::vector<std::int32_t>& living = Living();
    std::size_t kept = 0;
    for (const std::int32_t slot : living) {
        TColonist& c = state_.colonists[slot];
        AddWrapping(c.Age, 1);
        if (c.Age == kAdultAge) {
            c.Job = text::kIdle;
            if (c.Homeless == 0) {
                AddWrapping(state_.counters[CounterId::KChelSV], 1);
            }
            SubWrapping(state_.counters[CounterId::Deti], 1);
        }
        if (c.Age < c.Lifespan) {
            CountSurvivor(c, survivors);
            living[kept++] = slot;
            continue;
        }
        if (c.Age < kAdultAge) {
            SubWrapping(state_.counters[CounterId::Deti], 1);
        }
        if (c.Homeless == 1) {
            SubWrapping(state_.counters[CounterId::KBOMG], 1);
        } else {
            SubWrapping(state_.housedCount, 1);
            if (c.Job == text::kIdle) {
                SubWrapping(state_.counters[CounterId::KChelSV], 1);
            } else {
                for (const Kind kind : kProducingKinds) {
                    if (c.Job == Catalogue(kind).trade) {
                        GiveUpWorkplace(kind);
                    }
                }
            }
        }
        c.Job = text::kDead;
        c.Alive = 0;
        c.BuriedYear = state_.counters[CounterId::God];
        ++deaths;
        // Of hunger: unfed this year, and fed they would have lived on.
        while (unfed != unfed_.cend() && *unfed < slot) {
            ++unfed;
        }
        const bool starved = unfed != unfed_.cend() && *unfed == slot &&
                             std::int64_t{c.Age} < std::int64_t{c.Lifespan} + kHungerLoss;
        ++(starved ? account_.tally.hungerDeaths : account_.tally.oldAgeDeaths);
    }
    living.resize(kept);
    SubWrapping(state_.counters[CounterId::KChelovek], deaths);
    Append(text::CountLine(text::kDeathsLine, deaths));
    return survivors;
}

void Colony::GiveUpWorkplace(Kind kind) {
    int foundCol = 0;
    int foundRow = 0;
    for (int col = 1; col <= kMapSize; ++col) {
        for (int row = 1; row <= kMapSize; ++row) {
            const TCell& cell = Map(col, row);
            if (cell.Kind == kind && cell.Occupied > 0) {
                foundCol = col;
                foundRow = row;
            }
        }
    }
    // No workplace of the kind counts a worker: no cell is changed.
    if (foundCol == 0) {
        return;
    }
    TCell& cell = state_.map[foundCol][foundRow];
    --cell.Occupied;
    state_.dialogOccupied = cell.Occupied;
    state_.selCol = foundCol;
    state_.selRow = foundRow;
    UpdateIncome();
    cell.Income = state_.dialogIncome;
}

void Colony::Births(const Survivors& parents) {
    std::int32_t births = 0;
    if (parents.men > 0) {
        for (const BirthTier& t : kBirthTiers) {
            if (parents.women >= t.minWomen) {
                births = random_.Random(t.tier) + 1;
                break;
            }
        }
    }
    Append(text::CountLine(text::kBirthsLine, births));
    account_.tally.births = births;
    AddWrapping(state_.counters[CounterId::Deti], births);
    const std::int32_t first = state_.ColonistCount() + 1;
    state_.colonists.resize(static_cast<std::size_t>(first) + births);
    AddWrapping(state_.counters[CounterId::KChelovek], births);
    for (std::int32_t slot = first; slot <= state_.ColonistCount(); ++slot) {
        NameColonist(slot);
        TColonist& baby = state_.colonists[slot];
        baby.Age = 0;
        baby.Lifespan = random_.Random(kHousedLifespan.spread) + kHousedLifespan.base;
        baby.Job = text::kChild;
        if (state_.housingCapacity > state_.housedCount) {
            baby.Homeless = 0;
            AddWrapping(state_.housedCount, 1);
        } else {
            baby.Homeless = 1;
            baby.Lifespan = random_.Random(kHomelessLifespan.spread) + kHomelessLifespan.base;
            AddWrapping(state_.counters[CounterId::KBOMG], 1);
        }
        baby.Alive = 1;
        baby.BuriedYear = 0;
        Living().push_back(slot);
    }
}

void Colony::ExtinctionCheck() {
    if (Living().empty()) {
        Append(text::kExtinct);
    }
}

} // namespace colony
