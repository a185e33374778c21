// Building and demolishing: the menu commands, the press on the map and the cell itself.
#include "colony.h"

namespace colony {

void Colony::PlaceBuilding(int col, int row) {
    TCell& cell = map_[col][row];
    const int kind = cell.Kind;
    if (IsBuilding(kind)) {
        const BuildingSpec& entry = Catalogue(kind);
        view_.DrawBuilding(col, row, static_cast<Kind>(kind));
        cell.Title = entry.title;
        cell.Life = entry.life;
        cell.Places = entry.places;
        cell.Occupied = 0;
        AddWrapping(KindCounter(kind), 1);
        if (kind == bkHouse) {
            AddWrapping(housingCapacity_, kHouseResidents);
        }
        Append(entry.builtMessage);
        Append(text::kSeparator);
        // Intended: the stores were tested when the command was chosen, so a turn in between can
        // take them below zero.
        if (setupMode_ == 0) {
            SubWrapping(counters_.KDerevo, entry.cost.wood);
            SubWrapping(counters_.KKamen, entry.cost.stone);
            SubWrapping(counters_.KShkura, entry.cost.hides);
            SubWrapping(counters_.KFood, entry.cost.food);
        }
    } else if (kind == cmdDemolish) {
        view_.DrawEmptyCell(col, row);
        ResetCell(col, row);
        Append(text::kDemolished);
        Append(text::kSeparator);
    }
    RefreshCounters();
}

void Colony::SetPending(std::int32_t command, std::string_view prompt) {
    pendingCommand_ = command;
    Append(prompt);
}

void Colony::BuildCommand(Kind kind) {
    const Cost& cost = Catalogue(kind).cost;
    // Tested in this order; a resource that costs nothing is not tested.
    const std::pair<std::int32_t, std::int32_t> tests[] = {
        {counters_.KDerevo, cost.wood},
        {counters_.KKamen, cost.stone},
        {counters_.KShkura, cost.hides},
        {counters_.KFood, cost.food},
    };
    for (const auto& [have, need] : tests) {
        if (need != 0 && have < need) {
            ReportShortage();
            return;
        }
    }
    SetPending(kind, Catalogue(kind).prompt);
}

void Colony::DomClick() {
    BuildCommand(bkHouse);
}
void Colony::ZakromClick() {
    BuildCommand(bkGranary);
}
void Colony::PolleClick() {
    BuildCommand(bkField);
}
void Colony::StorogkaClick() {
    BuildCommand(bkLodge);
}
void Colony::LesopilkaaClick() {
    BuildCommand(bkSawmill);
}
void Colony::KamenolomnyyClick() {
    BuildCommand(bkQuarry);
}

void Colony::UnichtogitClick() {
    SetPending(cmdDemolish, text::kDemolishPrompt);
}

void Colony::N1Click() {
    pendingCommand_ = 0;
    Append(text::kCancelled);
    Append(text::kSeparator);
}

void Colony::ReportShortage() {
    Append(text::kShortage);
    view_.ErrorAlert();
    N1Click();
}

void Colony::ReleaseWorkers(const JobString& trade, std::int32_t count) {
    // The first `count` workers of the trade in slot order; stops at the end of the colony.
    std::int32_t released = 0;
    for (const std::int32_t slot : Living()) {
        if (released >= count) {
            break;
        }
        TColonist& c = colonists_[slot];
        if (c.Age >= 16 && c.Homeless == 0 && c.Job == trade) {
            c.Job = text::kIdle;
            AddWrapping(counters_.KChelSV, 1);
            ++released;
        }
    }
}

std::int32_t& Colony::KindCounter(int kind) {
    std::int32_t ColonyCounters::*const counters[] = {
        &ColonyCounters::KHoom,     &ColonyCounters::KZakroma,   &ColonyCounters::KPole,
        &ColonyCounters::KStorogka, &ColonyCounters::KLesopilka, &ColonyCounters::KKamenolomny,
    };
    return counters_.*counters[kind - bkHouse];
}

void Colony::RemoveWhatStands(const TCell& cell) {
    if (!IsBuilding(cell.Kind)) {
        return;
    }
    SubWrapping(KindCounter(cell.Kind), 1);
    // Intended: the residents stay housed, so HousedCount can exceed HousingCapacity.
    if (cell.Kind == bkHouse) {
        SubWrapping(housingCapacity_, kHouseResidents);
    }
    if (IsProducing(cell.Kind)) {
        ReleaseWorkers(Catalogue(cell.Kind).trade, cell.Occupied);
    }
}

void Colony::ApplyMapCommand() {
    // Guards against a press outside every cell reaching the cell array at index 0.
    if (selCol_ == 0 || selRow_ == 0) {
        return;
    }
    TCell& cell = map_[selCol_][selRow_];
    const bool build = cell.Kind == bkNone && pendingCommand_ != cmdDemolish;
    const bool demolish = cell.Kind != bkNone && pendingCommand_ == cmdDemolish;
    if (!build && !demolish) {
        return;
    }
    RemoveWhatStands(cell);
    cell.Kind = static_cast<std::uint8_t>(pendingCommand_);
    PlaceBuilding(selCol_, selRow_);
    pendingCommand_ = 0;
}

void Colony::HandOverPress(int col, int row) {
    selCol_ = col;
    selRow_ = row;
    if (pendingCommand_ != 0) {
        ApplyMapCommand();
    } else if (col != 0 && row != 0) {
        view_.OpenCellDialog(col, row);
    }
}

void Colony::MapPress(int x, int y) {
    int hitCol = 0;
    int hitRow = 0;
    for (int col = 1; col <= kMapSize; ++col) {
        for (int row = 1; row <= kMapSize; ++row) {
            const TCell& cell = Map(col, row);
            if (cell.X <= x && x <= cell.X + kCellSide && cell.Y <= y && y <= cell.Y + kCellSide) {
                hitCol = col;
                hitRow = row;
            }
        }
    }
    HandOverPress(hitCol, hitRow);
}

} // namespace colony
