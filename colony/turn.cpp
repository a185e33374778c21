// The year turn: production, feeding, theft, storage, wear, ageing, deaths and births.
#include "colony.h"

#include <string>

namespace colony {

namespace {

constexpr std::int32_t kAdultAge = 16;
constexpr std::int32_t kAdultRation = 100;
constexpr std::int32_t kChildRation = 50;
constexpr std::int32_t kHomelessExtra = 50;
constexpr std::int32_t kHungerLoss = 10;
constexpr std::int32_t kThievesNeeded = 21;
constexpr std::int32_t kTheftSpread = 250;
constexpr std::int32_t kTheftBase = 50;
constexpr std::int32_t kFoodPerGranary = 10000;

struct BirthTier {
    std::int32_t minWomen;
    std::int32_t tier;
};
// Highest first: the first row whose minimum the idle women reach.
constexpr BirthTier kBirthTiers[] = {{100, 30}, {50, 20}, {30, 10}, {2, 2}};

struct Lifespan {
    std::int32_t spread;
    std::int32_t base;
};
constexpr Lifespan kHousedLifespan{30, 90};
constexpr Lifespan kHomelessLifespan{20, 40};

std::string PeopleLine(std::string_view prefix, std::int32_t count) {
    return std::string(prefix) + std::to_string(count) + std::string(text::kPeopleSuffix);
}

} // namespace

void Colony::Button5Click() {
    ClearLog();
    tally_ = YearTally{};
    Produce();
    std::int32_t homeless = 0;
    Feed(homeless);
    Theft(homeless);
    StorageCap();
    Wear();
    AddWrapping(counters_.God, 1);
    const Survivors survivors = AgeAndDie();
    Births(survivors);
    ExtinctionCheck();
    RefreshCounters();
    chronicle_.Append(MakeChronicleRow(counters_, tally_));
}

void Colony::Produce() {
    for (int col = 1; col <= kMapSize; ++col) {
        for (int row = 1; row <= kMapSize; ++row) {
            const TCell& cell = Map(col, row);
            switch (cell.Kind) {
            case bkField:
                AddWrapping(counters_.KFood, cell.Income);
                break;
            case bkLodge:
                AddWrapping(counters_.KFood, kLodgeFood);
                AddWrapping(counters_.KShkura, cell.Income);
                break;
            case bkSawmill:
                AddWrapping(counters_.KDerevo, cell.Income);
                break;
            case bkQuarry:
                AddWrapping(counters_.KKamen, cell.Income);
                break;
            default:
                break;
            }
        }
    }
}

void Colony::Feed(std::int32_t& homeless) {
    bool hunger = false;
    unfed_.clear();
    for (const std::int32_t slot : Living()) {
        TColonist& c = colonists_[slot];
        std::int32_t ration = c.Age >= kAdultAge ? kAdultRation : kChildRation;
        if (c.Homeless == 1) {
            ration += kHomelessExtra;
            ++homeless;
        }
        if (counters_.KFood >= ration) {
            counters_.KFood -= ration;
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
    if (homeless >= kThievesNeeded && counters_.KFood >= amount) {
        counters_.KFood -= amount;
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
    if (counters_.KFood > cap) {
        counters_.KFood = cap;
        Append(text::kSpoiled);
    }
}

// A worn-out building goes through the map command's demolition (SelCol, SelRow,
// PendingCommand) on purpose, so that it is removed exactly as the player's demolition removes it.
void Colony::Wear() {
    for (int col = 1; col <= kMapSize; ++col) {
        for (int row = 1; row <= kMapSize; ++row) {
            selCol_ = col;
            selRow_ = row;
            TCell& cell = map_[col][row];
            if (cell.Life > 0) {
                --cell.Life;
                if (cell.Life == 0) {
                    // Intended: a command the player had pending is dropped here.
                    pendingCommand_ = cmdDemolish;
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
        TColonist& c = colonists_[slot];
        AddWrapping(c.Age, 1);
        if (c.Age == kAdultAge) {
            c.Job = text::kIdle;
            if (c.Homeless == 0) {
                AddWrapping(counters_.KChelSV, 1);
            }
            SubWrapping(counters_.Deti, 1);
        }
        if (c.Age < c.Lifespan) {
            CountSurvivor(c, survivors);
            living[kept++] = slot;
            continue;
        }
        if (c.Age < kAdultAge) {
            SubWrapping(counters_.Deti, 1);
        }
        if (c.Homeless == 1) {
            SubWrapping(counters_.KBOMG, 1);
        } else {
            SubWrapping(housedCount_, 1);
            if (c.Job == text::kIdle) {
                SubWrapping(counters_.KChelSV, 1);
            } else {
                for (int kind = bkField; kind <= bkQuarry; ++kind) {
                    if (c.Job == Catalogue(kind).trade) {
                        GiveUpWorkplace(static_cast<Kind>(kind));
                    }
                }
            }
        }
        c.Job = text::kDead;
        c.Alive = 0;
        c.BuriedYear = counters_.God;
        ++deaths;
        // Of hunger: unfed this year, and fed they would have lived on.
        while (unfed != unfed_.cend() && *unfed < slot) {
            ++unfed;
        }
        const bool starved = unfed != unfed_.cend() && *unfed == slot &&
                             std::int64_t{c.Age} < std::int64_t{c.Lifespan} + kHungerLoss;
        ++(starved ? tally_.hungerDeaths : tally_.oldAgeDeaths);
    }
    living.resize(kept);
    SubWrapping(counters_.KChelovek, deaths);
    Append(PeopleLine(text::kDeathsPrefix, deaths));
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
    TCell& cell = map_[foundCol][foundRow];
    --cell.Occupied;
    dialogOccupied_ = cell.Occupied;
    selCol_ = foundCol;
    selRow_ = foundRow;
    UpdateIncome();
    cell.Income = dialogIncome_;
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
    Append(PeopleLine(text::kBirthsPrefix, births));
    tally_.births = births;
    AddWrapping(counters_.Deti, births);
    const std::int32_t first = colonistCount_ + 1;
    colonists_.resize(static_cast<std::size_t>(colonistCount_) + 1 + births);
    colonistCount_ += births;
    AddWrapping(counters_.KChelovek, births);
    for (std::int32_t slot = first; slot <= colonistCount_; ++slot) {
        NameColonist(slot);
        TColonist& baby = colonists_[slot];
        baby.Age = 0;
        baby.Lifespan = random_.Random(kHousedLifespan.spread) + kHousedLifespan.base;
        baby.Job = text::kChild;
        if (housingCapacity_ > housedCount_) {
            baby.Homeless = 0;
            AddWrapping(housedCount_, 1);
        } else {
            baby.Homeless = 1;
            baby.Lifespan = random_.Random(kHomelessLifespan.spread) + kHomelessLifespan.base;
            AddWrapping(counters_.KBOMG, 1);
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
