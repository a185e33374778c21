// Building and demolishing: the menu commands, the press on the map and the cell itself.
#include "colony.h"
#include "economy.h"

namespace colony {

// Splits building into a choice and a later press on the map. Choosing a building tests the stores
// and leaves its number in pendingCommand; nothing is paid yet. A press is resolved to a cell,
// stored as the selection, and either applies the pending command or, with none pending, opens the
// cell's dialog. Applying first undoes what stood there, then writes the command into the cell's
// Kind, which PlaceBuilding reads to decide between raising a building and emptying the cell.
// PlaceBuilding therefore relies on Kind being set before it is called.
void Colony::PlaceBuilding(int col, int row) {
    TCell& cell = state_.map[col][row];
    const int kind = cell.Kind;
    if (IsBuilding(kind)) {
        const BuildingEntry& entry = Catalogue(kind);
        view_.DrawBuilding(col, row, static_cast<Kind>(kind));
        cell.Title = entry.title;
        cell.Life = entry.life;
        cell.Places = entry.places;
        cell.Occupied = 0;
        AddWrapping(KindCounter(kind), 1);
        if (kind == bkHouse) {
            AddWrapping(state_.housingCapacity, kHouseResidents);
        }
        Append(entry.builtMessage);
        Append(text::kSeparator);
        // Intended: the stores were tested when the command was chosen, so a turn in between can
        // take them below zero.
        if (state_.setupMode == 0) {
            for (const Store store : kStores) {
                SubWrapping(state_.counters[StoreCounter(store)], CostIn(entry.cost, store));
            }
        }
    } else if (kind == cmdDemolish) {
        view_.DrawEmptyCell(col, row);
        // Replacing the whole cell also removes the cmdDemolish that ApplyMapCommand left in Kind.
        state_.map[col][row] = EmptyCell(col, row);
        Append(text::kDemolished);
        Append(text::kSeparator);
    }
    RefreshCounters();
}

void Colony::SetPending(std::int32_t command, std::string_view prompt) {
    state_.pendingCommand = command;
    Append(prompt);
}

void Colony::ChooseBuilding(Kind kind) {
    const Cost& cost = Catalogue(kind).cost;
    for (const Store store : kStores) {
        // A stock equal to the cost is enough: a need of 5 with 5 in store passes, with 4 it
        // fails. The first short store ends the test, so the player gets one report.
        if (ShortOf(CostIn(cost, store), state_.counters[StoreCounter(store)])) {
            ReportShortage();
            return;
        }
    }
    SetPending(kind, Catalogue(kind).prompt);
}

void Colony::ChooseDemolish() {
    SetPending(cmdDemolish, text::kDemolishPrompt);
}

void Colony::CancelCommand() {
    state_.pendingCommand = 0;
    Append(text::kCancelled);
    Append(text::kSeparator);
}

void Colony::ReportShortage() {
    Append(text::kShortage);
    view_.ErrorAlert();
    // Also drops a command chosen earlier and still waiting for its press.
    CancelCommand();
}

void Colony::ReleaseWorkers(const JobString& trade, std::int32_t count) {
    // The first `count` workers of the trade in slot order; stops at the end of the colony.
    std::int32_t released = 0;
    for (const std::int32_t slot : Living()) {
        if (released >= count) {
            break;
        }
        TColonist& c = state_.colonists[slot];
        if (c.Age >= kAdultAge && c.Homeless == 0 && c.Job == trade) {
            c.Job = text::kIdle;
            AddWrapping(state_.counters[CounterId::KChelSV], 1);
            ++released;
        }
    }
}

std::int32_t& Colony::KindCounter(int kind) {
    return state_.counters[Catalogue(kind).counter];
}

void Colony::RemoveWhatStands(const TCell& cell) {
    if (!IsBuilding(cell.Kind)) {
        return;
    }
    SubWrapping(KindCounter(cell.Kind), 1);
    // Intended: the residents stay housed, so HousedCount can exceed HousingCapacity.
    if (cell.Kind == bkHouse) {
        SubWrapping(state_.housingCapacity, kHouseResidents);
    }
    if (IsProducing(cell.Kind)) {
        // Occupied says how many to let go, so this must run while the cell still holds the old
        // building's figures.
        ReleaseWorkers(Catalogue(cell.Kind).trade, cell.Occupied);
    }
}

void Colony::ApplyMapCommand() {
    // Guards against a press outside every cell reaching the cell array at index 0.
    if (state_.selCol == 0 || state_.selRow == 0) {
        return;
    }
    TCell& cell = state_.map[state_.selCol][state_.selRow];
    // A press that doesn't suit the cell changes nothing and leaves the command pending, so the
    // player can press another cell.
    const bool build = cell.Kind == bkNone && state_.pendingCommand != cmdDemolish;
    const bool demolish = cell.Kind != bkNone && state_.pendingCommand == cmdDemolish;
    if (!build && !demolish) {
        return;
    }
    RemoveWhatStands(cell);
    cell.Kind = static_cast<std::uint8_t>(state_.pendingCommand);
    PlaceBuilding(state_.selCol, state_.selRow);
    state_.pendingCommand = 0;
}

void Colony::HandOverPress(int col, int row) {
    // Stored before the branch because ApplyMapCommand takes its cell from the selection, not from
    // arguments.
    state_.selCol = col;
    state_.selRow = row;
    if (state_.pendingCommand != 0) {
        ApplyMapCommand();
    } else if (col != 0 && row != 0) {
        OpenCellDialog(col, row);
    }
}

void Colony::PressMap(int x, int y) {
    int hitCol = 0;
    int hitRow = 0;
    for (int col = 1; col <= kMapSize; ++col) {
        for (int row = 1; row <= kMapSize; ++row) {
            const TCell& cell = Map(col, row);
            // Both edges count as inside and the search runs on after a hit, so a point shared by
            // two cells goes to the later one, by column and then row. With no hit, both indices
            // stay 0.
            if (cell.X <= x && x <= cell.X + kCellSide && cell.Y <= y && y <= cell.Y + kCellSide) {
                hitCol = col;
                hitRow = row;
            }
        }
    }
    HandOverPress(hitCol, hitRow);
}

} // namespace colony
