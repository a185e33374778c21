// A player's action as the game's one entry point takes it (game.h), and as the journal keeps it.
#pragma once

#include "types.h"

#include <cstdint>
#include <optional>

namespace colony {

enum class Verb : std::uint8_t {
    NewColony,
    ChooseBuilding, // Command::kind: the kind to build
    ChooseDemolish,
    CancelCommand,
    PressMap, // Command::x, Command::y: the picture pixel pressed
    PassYear,
    TakeWorkerOff,
    PutWorkerOn,
    ConfirmDialog,
    OpenCensus,
    PreviousCensusRecord,
    NextCensusRecord,
    CloseCensus,
    Leave, // the player leaves the game: nothing changes, the game is kept
    // Going back through the journal (journal.h): the last command undone, the last undone given
    // again, the colony as it was when a year (Command::x) began.
    Undo,
    Redo,
    ReturnToYear,
};
inline constexpr int kVerbCount = 17;

struct Command {
    Verb verb = Verb::Leave;
    Kind kind = bkNone;
    int x = 0;
    int y = 0;
    bool operator==(const Command&) const = default;

    static constexpr Command Of(Verb verb) { return Command{verb, bkNone, 0, 0}; }
    static constexpr Command Build(Kind kind) { return Command{Verb::ChooseBuilding, kind, 0, 0}; }
    static constexpr Command Press(int x, int y) { return Command{Verb::PressMap, bkNone, x, y}; }
    static constexpr Command Return(std::int32_t year) {
        return Command{Verb::ReturnToYear, bkNone, year, 0};
    }
};

// How the journal keeps a command: its verb's letter, 0 for a verb it never keeps, and its
// figures after it: none, the kind (1) or the point pressed (2).
char JournalLetter(Verb verb);
int JournalFigures(Verb verb);
std::optional<Verb> VerbOfJournalLetter(char letter);

} // namespace colony
