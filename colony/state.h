// Everything a colony holds between two actions, as a save keeps it; the rules (colony.h) change
// it, the saved game (savegame.h) writes and reads it.
#pragma once

#include "chronicle.h"
#include "command.h"
#include "types.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace colony {

// [column][row], 1 to 12; row and column 0 are never used.
using ColonyMap = std::array<std::array<TCell, kMapSize + 1>, kMapSize + 1>;

// An empty cell at its fixed position on the map picture.
TCell EmptyCell(int col, int row);
// Every cell empty.
ColonyMap EmptyMap();

// What lies over the map: nothing, the building dialog on the selected cell, or the census.
enum class Panel : std::uint8_t { None, Dialog, Census };

// What of the state before a colony's founding the founding leaves as it was, with the random
// numbers' state then: from it and the commands since, the colony replays exactly.
struct Founding {
    std::uint64_t randomState = 0;
    int selCol = 0;
    int selRow = 0;
    std::int32_t dialogOccupied = 0;
    std::int32_t dialogIncome = 0;
    bool operator==(const Founding&) const = default;
};

// Every command that ran since the journal's start, in order, panel presses included: the
// founding, or, for a colony from a file that kept no journal, the state loaded. Undo, redo and
// a return go no further back than its start.
struct Journal {
    bool founded = false; // else it starts at a state loaded
    Founding founding;    // when founded
    std::int32_t startYear = -1; // the colony's year at the start
    std::vector<Command> commands;
    // What undo and a return took back, the latest last, for redo until a new command; only
    // while the game runs, never kept in a file.
    std::vector<Command> undone;
    // The commands' year turns: the colony's year after the journal.
    std::int32_t Years() const;
};

// As made, the state before the first colony: no year, no colonists, an empty map.
struct ColonyState {
    ColonyCounters counters;
    std::vector<TColonist> colonists; // slot 0 never used; empty before the first colony
    ColonyMap map = EmptyMap();
    std::int32_t housingCapacity = 0;
    std::int32_t housedCount = 0;
    int selCol = 0;
    int selRow = 0;
    std::int32_t pendingCommand = 0;
    std::int32_t setupMode = 0;
    std::int32_t censusIndex = 1;
    std::int32_t dialogOccupied = 0;
    std::int32_t dialogIncome = 0;
    Panel panel = Panel::None;
    // The random numbers' state: drawn on from here, the game goes on as it would have.
    std::uint64_t randomState = 0;
    std::vector<std::string> log;
    Chronicle chronicle;
    Journal journal;

    // The slots in use: the array less slot 0.
    std::int32_t ColonistCount() const {
        return colonists.empty() ? 0 : static_cast<std::int32_t>(colonists.size()) - 1;
    }
    bool GameStarted() const { return counters[CounterId::God] >= 0; }
};

// Whether "<<<" and ">>>" of the building dialog are enabled: always but in the dialog of a house
// or a granary, which has no workplaces.
bool ArrowsEnabled(const ColonyState& state);

// The records in the colony's slots: slot 0, there once anyone is, is never a colonist.
inline std::span<const TColonist> SlotRecords(const std::vector<TColonist>& colonists) {
    return colonists.empty() ? std::span<const TColonist>{}
                             : std::span<const TColonist>(colonists).subspan(1);
}

} // namespace colony
