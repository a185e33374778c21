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
    Gate gate;
    bool saves; // a save point: the game is kept once the command has run
    // What the command does to the colony; false when it turned out to do nothing.
    bool (*run)(Colony&, const Command&);
};

template <void (Colony::*Does)()> bool Plain(Colony& colony, const Command&) {
    (colony.*Does)();
    return true;
}

// Every command's gate, save point and deed, in the order of Verb. The presses inside an open
// panel are no save points: a kept game reopens the panel, and the next save point keeps them.
constexpr std::array<VerbRow, kVerbCount> kVerbs{{
    {Verb::NewColony, Gate::GameMenu, true, Plain<&Colony::NewColony>},
    {Verb::ChooseBuilding, Gate::BuildMenu, true,
     [](Colony& colony, const Command& c) {
         colony.ChooseBuilding(c.kind);
         return true;
     }},
    {Verb::ChooseDemolish, Gate::BuildMenu, true, Plain<&Colony::ChooseDemolish>},
    {Verb::CancelCommand, Gate::BuildMenu, true, Plain<&Colony::CancelCommand>},
    {Verb::PressMap, Gate::NoPanel, true,
     [](Colony& colony, const Command& c) {
         colony.PressMap(c.x, c.y);
         return true;
     }},
    {Verb::PassYear, Gate::Turn, true, Plain<&Colony::PassYear>},
    {Verb::TakeWorkerOff, Gate::DialogArrows, false, Plain<&Colony::TakeWorkerOff>},
    {Verb::PutWorkerOn, Gate::DialogArrows, false, Plain<&Colony::PutWorkerOn>},
    {Verb::ConfirmDialog, Gate::Dialog, true, Plain<&Colony::ConfirmDialog>},
    {Verb::OpenCensus, Gate::CensusMenu, true,
     [](Colony& colony, const Command&) { return colony.OpenCensus(); }},
    {Verb::PreviousCensusRecord, Gate::Census, false, Plain<&Colony::PreviousCensusRecord>},
    {Verb::NextCensusRecord, Gate::Census, false, Plain<&Colony::NextCensusRecord>},
    {Verb::CloseCensus, Gate::Census, true, Plain<&Colony::CloseCensus>},
    {Verb::Leave, Gate::Always, true, [](Colony&, const Command&) { return true; }},
}};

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

// The last turn's births and deaths as the chronicle's last row keeps them; none before the
// first turn.
std::optional<YearAccount> FromChronicle(const ColonyState& state) {
    const std::vector<ChronicleRow>& rows = state.chronicle.Rows();
    if (!state.GameStarted() || rows.empty() ||
        rows.back().year != state.counters[CounterId::God] || state.counters[CounterId::God] == 0) {
        return std::nullopt;
    }
    YearAccount account;
    account.year = rows.back().year;
    account.fromChronicle = true;
    account.tally = {rows.back().births, rows.back().oldAgeDeaths, rows.back().hungerDeaths};
    return account;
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
    e.arrows = state.arrowsEnabled;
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

bool LivedToKeepAside(const ColonyState& state) {
    return state.GameStarted() && state.counters[CounterId::God] >= kYearsKeptAside;
}

bool KeepsAsideBefore(const ColonyState& state, const Command& command) {
    return command.verb == Verb::NewColony && LivedToKeepAside(state);
}

Game::Game(ColonyView& view, std::uint64_t seed, GameStore* store)
    : random_(seed), colony_(view, random_), store_(store) {}

bool Game::Apply(const Command& c) {
    return RowOf(c.verb).run(colony_, c);
}

Outcome Game::Run(const Command& command) {
    Outcome outcome;
    const Panel before = colony_.State().panel;
    bool allowed = Allowed(colony_.State(), command);
    if (allowed && store_ != nullptr && KeepsAsideBefore(colony_.State(), command)) {
        allowed = store_->KeepAside(colony_.State(), random_.State());
    }
    outcome.ran = allowed && Apply(command);
    outcome.panelChanged = colony_.State().panel != before;
    if (outcome.ran) {
        if (command.verb == Verb::PassYear) {
            lastYear_ = colony_.LastTurn();
        } else if (command.verb == Verb::NewColony) {
            lastYear_.reset();
        }
        warnings_ = Advise(colony_.State(), colony_.LivingSlots());
        // A refused build leaves no command pending: say at once what it lacks.
        if (command.verb == Verb::ChooseBuilding &&
            colony_.State().pendingCommand != command.kind) {
            if (std::optional<Advice> short_ = Shortage(colony_.State(), command.kind)) {
                warnings_.insert(warnings_.begin(), std::move(*short_));
            }
        }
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

void Game::Load(ColonyState&& state, std::uint64_t randomState) {
    random_.SetState(randomState);
    colony_.Restore(std::move(state));
    lastYear_ = FromChronicle(colony_.State());
    warnings_ = Advise(colony_.State(), colony_.LivingSlots());
    for (GameListener* listener : listeners_) {
        listener->ColonyReplaced();
    }
}

bool Game::Open(ColonyState&& state, std::uint64_t randomState) {
    if (store_ != nullptr && LivedToKeepAside(colony_.State()) &&
        !store_->KeepAside(colony_.State(), random_.State())) {
        return false;
    }
    Load(std::move(state), randomState);
    Save();
    return true;
}

void Game::Save() {
    if (store_ != nullptr) {
        store_->Save(colony_.State(), random_.State());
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

} // namespace colony
