#include "game.h"

#include <algorithm>
#include <array>

namespace colony {

namespace {

// What must be so for a command to run.
enum class Gate : std::uint8_t {
    Always,
    NoPanel,      // nothing lies over the map
    Turn,         // the enabling's turn
    GameMenu,     // the enabling's game menu
    BuildMenu,    // the enabling's building menu
    CensusMenu,   // the enabling's census
    Dialog,       // the building dialog is open
    DialogArrows, // the building dialog is open with its arrows enabled
    Census,       // the census is open
};

struct VerbRow {
    Verb verb;
    std::string_view name; // as the page and the tests spell it
    Gate gate;
    bool saves; // a save point: the game is kept once the command has run
    // Between two turns, what the colonists do may change: workers put on or taken off, or let
    // go by a building a press pulls down.
    bool colonists;
    // What the command does to the colony; false when it turned out to do nothing.
    bool (*run)(Colony&, const Command&);
};

} // namespace

// The one caller of the player's operations, which skip the enabling: the verb table's deeds.
struct Deeds {
    template <void (Colony::*Does)()> static bool Plain(Colony& colony, const Command&) {
        (colony.*Does)();
        return true;
    }

    // Every command's name, gate, save point and deed, in the order of Verb. The presses inside an
    // open panel are no save points: a kept game reopens the panel, and the next save point
    // keeps them.
    static constexpr std::array<VerbRow, kVerbCount> Table() {
        return {{
            {Verb::NewColony, "NewColony", Gate::GameMenu, true, false, Plain<&Colony::NewColony>},
            {Verb::ChooseBuilding, "ChooseBuilding", Gate::BuildMenu, true, false,
             [](Colony& colony, const Command& c) {
                 colony.ChooseBuilding(c.kind);
                 return true;
             }},
            {Verb::ChooseDemolish, "ChooseDemolish", Gate::BuildMenu, true, false,
             Plain<&Colony::ChooseDemolish>},
            {Verb::CancelCommand, "CancelCommand", Gate::BuildMenu, true, false,
             Plain<&Colony::CancelCommand>},
            {Verb::PressMap, "PressMap", Gate::NoPanel, true, true,
             [](Colony& colony, const Command& c) {
                 colony.PressMap(c.x, c.y);
                 return true;
             }},
            {Verb::PassYear, "PassYear", Gate::Turn, true, false, Plain<&Colony::PassYear>},
            {Verb::TakeWorkerOff, "TakeWorkerOff", Gate::DialogArrows, false, true,
             Plain<&Colony::TakeWorkerOff>},
            {Verb::PutWorkerOn, "PutWorkerOn", Gate::DialogArrows, false, true,
             Plain<&Colony::PutWorkerOn>},
            {Verb::ConfirmDialog, "ConfirmDialog", Gate::Dialog, true, false,
             Plain<&Colony::ConfirmDialog>},
            {Verb::OpenCensus, "OpenCensus", Gate::CensusMenu, true, false,
             [](Colony& colony, const Command&) { return colony.OpenCensus(); }},
            {Verb::PreviousCensusRecord, "PreviousCensusRecord", Gate::Census, false, false,
             Plain<&Colony::PreviousCensusRecord>},
            {Verb::NextCensusRecord, "NextCensusRecord", Gate::Census, false, false,
             Plain<&Colony::NextCensusRecord>},
            {Verb::CloseCensus, "CloseCensus", Gate::Census, true, false,
             Plain<&Colony::CloseCensus>},
            {Verb::Leave, "Leave", Gate::Always, true, false,
             [](Colony&, const Command&) { return true; }},
        }};
    }

    // Runs the command's deed; the colony keeps the random numbers' state it leaves.
    static bool Apply(Colony& colony, const VerbRow& row, const Command& command) {
        const bool did = row.run(colony, command);
        colony.KeepRandomState();
        return did;
    }
};

namespace {

constexpr std::array<VerbRow, kVerbCount> kVerbs = Deeds::Table();

constexpr bool InVerbOrder() {
    for (std::size_t i = 0; i < kVerbs.size(); ++i) {
        if (static_cast<std::size_t>(kVerbs[i].verb) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InVerbOrder());

const VerbRow& RowOf(Verb verb) {
    return kVerbs[static_cast<std::size_t>(verb)];
}

bool Open(const ColonyState& state, Gate gate) {
    const Enabling e = Enabled(state);
    switch (gate) {
    case Gate::Always:
        return true;
    case Gate::NoPanel:
        return state.panel == Panel::None;
    case Gate::Turn:
        return e.turn;
    case Gate::GameMenu:
        return e.gameMenu;
    case Gate::BuildMenu:
        return e.buildMenu;
    case Gate::CensusMenu:
        return e.census;
    case Gate::Dialog:
        return state.panel == Panel::Dialog;
    case Gate::DialogArrows:
        return state.panel == Panel::Dialog && e.arrows;
    case Gate::Census:
        return state.panel == Panel::Census;
    }
    return false;
}

} // namespace

Enabling Enabled(const ColonyState& state) {
    // Before the first colony only a new one can be started; a panel over the map holds back
    // everything but its own buttons. The last year has no turn.
    const bool noPanel = state.panel == Panel::None;
    const bool started = state.GameStarted();
    Enabling e;
    e.turn = started && noPanel && state.counters[CounterId::God] < kLastYear;
    e.gameMenu = noPanel;
    e.buildMenu = started && noPanel;
    e.census = started && noPanel;
    e.arrows = ArrowsEnabled(state);
    return e;
}

bool Allowed(const ColonyState& state, const Command& command) {
    if (static_cast<std::size_t>(command.verb) >= kVerbs.size()) {
        return false;
    }
    if (command.verb == Verb::ChooseBuilding && !IsBuilding(command.kind)) {
        return false;
    }
    return Open(state, RowOf(command.verb).gate);
}

bool SavesAfter(Verb verb) {
    return static_cast<std::size_t>(verb) < kVerbs.size() && RowOf(verb).saves;
}

std::string_view VerbName(Verb verb) {
    return static_cast<std::size_t>(verb) < kVerbs.size() ? RowOf(verb).name : std::string_view{};
}

bool LivedToKeepAside(const ColonyState& state) {
    return state.GameStarted() && state.counters[CounterId::God] >= kYearsKeptAside;
}

bool KeepsAsideBefore(const ColonyState& state, const Command& command) {
    return command.verb == Verb::NewColony && LivedToKeepAside(state);
}

Game::Game(ColonyView& view, RandomSource& random, GameStore* store)
    : views_(view), random_(random), colony_(views_, random_), store_(store) {}

Outcome Game::Run(const Command& command) {
    Outcome outcome;
    const Panel before = colony_.State().panel;
    bool allowed = Allowed(colony_.State(), command);
    if (allowed && store_ != nullptr && KeepsAsideBefore(colony_.State(), command)) {
        allowed = store_->KeepAside(colony_.State());
    }
    outcome.ran = allowed && Deeds::Apply(colony_, RowOf(command.verb), command);
    outcome.panelChanged = colony_.State().panel != before;
    outcome.colonistsChanged = outcome.ran && RowOf(command.verb).colonists;
    if (outcome.ran) {
        for (GameListener* listener : listeners_) {
            if (command.verb == Verb::NewColony) {
                listener->ColonyReplaced();
            } else if (command.verb == Verb::PassYear) {
                listener->YearAdded();
            }
        }
        if (SavesAfter(command.verb) ||
            (store_ != nullptr && store_->When() == Keeping::AfterEveryCommand)) {
            Save();
            outcome.saved = store_ != nullptr;
        }
    }
    for (GameListener* listener : listeners_) {
        listener->CommandRun(command, outcome);
    }
    return outcome;
}

void Game::Load(ColonyState&& state) {
    random_.SetState(state.randomState);
    colony_.Restore(std::move(state));
    for (GameListener* listener : listeners_) {
        listener->ColonyReplaced();
    }
}

bool Game::Open(ColonyState&& state) {
    if (store_ != nullptr && LivedToKeepAside(colony_.State()) &&
        !store_->KeepAside(colony_.State())) {
        return false;
    }
    Load(std::move(state));
    Save();
    return true;
}

void Game::Save() {
    if (store_ != nullptr) {
        store_->Save(colony_.State());
    }
}

void Game::AddListener(GameListener* listener) {
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) {
        listeners_.push_back(listener);
    }
}

void Game::RemoveListener(GameListener* listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void Game::AddView(ColonyView* view) {
    views_.Add(view);
}

void Game::RemoveView(ColonyView* view) {
    views_.Remove(view);
}

void Game::Views::Add(ColonyView* view) {
    if (std::find(views_.begin(), views_.end(), view) == views_.end()) {
        views_.push_back(view);
    }
}

void Game::Views::Remove(ColonyView* view) {
    // The game's own view stays.
    if (!views_.empty() && view != views_.front()) {
        views_.erase(std::remove(views_.begin(), views_.end(), view), views_.end());
    }
}

} // namespace colony
