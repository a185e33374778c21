#include "game.h"

#include <algorithm>
#include <array>
#include <iterator>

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
    Undo,         // the enabling's undo
    Redo,         // the enabling's redo
    Return,       // the year is one a return can go to
};

// How the journal keeps a command: its verb's letter, then its figures.
enum class Figures : std::uint8_t { None, Kind, Point };

struct VerbRow {
    Verb verb;
    std::string_view name; // as the page and the tests spell it
    Gate gate;
    bool saves; // a save point: the game is kept once the command has run
    // Between two turns, what the colonists do may change: workers put on or taken off, or let
    // go by a building a press pulls down.
    bool colonists;
    // What the command does to the colony; false when it turned out to do nothing. None for the
    // verbs that go back through the journal, which the game runs itself.
    bool (*run)(Colony&, const Command&);
    char letter = 0; // in the journal; 0: never kept there
    Figures figures = Figures::None;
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
             },
             'B', Figures::Kind},
            {Verb::ChooseDemolish, "ChooseDemolish", Gate::BuildMenu, true, false,
             Plain<&Colony::ChooseDemolish>, 'D'},
            {Verb::CancelCommand, "CancelCommand", Gate::BuildMenu, true, false,
             Plain<&Colony::CancelCommand>, 'C'},
            {Verb::PressMap, "PressMap", Gate::NoPanel, true, true,
             [](Colony& colony, const Command& c) {
                 colony.PressMap(c.x, c.y);
                 return true;
             },
             'P', Figures::Point},
            {Verb::PassYear, "PassYear", Gate::Turn, true, false, Plain<&Colony::PassYear>, 'Y'},
            {Verb::TakeWorkerOff, "TakeWorkerOff", Gate::DialogArrows, false, true,
             Plain<&Colony::TakeWorkerOff>, '<'},
            {Verb::PutWorkerOn, "PutWorkerOn", Gate::DialogArrows, false, true,
             Plain<&Colony::PutWorkerOn>, '>'},
            {Verb::ConfirmDialog, "ConfirmDialog", Gate::Dialog, true, false,
             Plain<&Colony::ConfirmDialog>, 'K'},
            {Verb::OpenCensus, "OpenCensus", Gate::CensusMenu, true, false,
             [](Colony& colony, const Command&) { return colony.OpenCensus(); }, 'O'},
            {Verb::PreviousCensusRecord, "PreviousCensusRecord", Gate::Census, false, false,
             Plain<&Colony::PreviousCensusRecord>, '-'},
            {Verb::NextCensusRecord, "NextCensusRecord", Gate::Census, false, false,
             Plain<&Colony::NextCensusRecord>, '+'},
            {Verb::CloseCensus, "CloseCensus", Gate::Census, true, false,
             Plain<&Colony::CloseCensus>, 'X'},
            {Verb::Leave, "Leave", Gate::Always, true, false,
             [](Colony&, const Command&) { return true; }},
            // The colony goes back and the colonists with it, as when a colony is loaded.
            {Verb::Undo, "Undo", Gate::Undo, true, false, nullptr},
            {Verb::Redo, "Redo", Gate::Redo, true, false, nullptr},
            {Verb::ReturnToYear, "ReturnToYear", Gate::Return, true, false, nullptr},
        }};
    }

    // A new journal from a colony's founding.
    static void Found(Colony& colony, const Founding& founding) {
        colony.state_.journal = colony::Journal{true, founding, 0, {}, {}};
    }
    static std::vector<Command>& Journal(Colony& colony) { return colony.state_.journal.commands; }
    static std::vector<Command>& Undone(Colony& colony) { return colony.state_.journal.undone; }

    // Runs the command's deed; the colony keeps the random numbers' state it leaves.
    static bool Apply(Colony& colony, const VerbRow& row, const Command& command) {
        const bool did = row.run(colony, command);
        colony.KeepRandomState();
        return did;
    }
};

namespace {

constexpr std::array<VerbRow, kVerbCount> kVerbs = Deeds::Table();

// RowOf indexes the table by the verb's value, so row i must hold verb i. A swapped row stops the
// build, and so does a forgotten last one: it would be zero-filled and read as NewColony, value 0,
// at index 13.
constexpr bool InVerbOrder() {
    for (std::size_t i = 0; i < kVerbs.size(); ++i) {
        if (static_cast<std::size_t>(kVerbs[i].verb) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InVerbOrder());

// Does no range check; callers test the verb against the table size first.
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
    case Gate::Undo:
        return e.undo;
    case Gate::Redo:
        return e.redo;
    case Gate::Return:
        return ReturnableYears(state).first <= ReturnableYears(state).last;
    }
    return false;
}

// A snapshot is taken after so many commands, or so many year turns, since the last one; the
// oldest are thinned out beyond so many, so that a long colony's keep little memory.
constexpr std::size_t kSnapshotCommands = 64;
constexpr std::int32_t kSnapshotYears = 4;
constexpr std::size_t kMostSnapshots = 96;
constexpr std::size_t kNewestKept = 32; // thinned out last
// What the snapshots may hold at most, their colonists' records counted: a colony of 100 000
// records keeps a dozen, a small one the most.
constexpr std::size_t kSnapshotBytes = std::size_t{64} << 20;

// The game's view while it replays: nothing is drawn of the states on the way.
NullView& QuietView() {
    static NullView view;
    return view;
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
    e.undo = started && !state.journal.commands.empty();
    e.redo = started && !state.journal.undone.empty();
    return e;
}

std::int32_t Journal::Years() const {
    std::int32_t years = startYear;
    for (const Command& c : commands) {
        years += c.verb == Verb::PassYear ? 1 : 0;
    }
    return years;
}

ReturnYears ReturnableYears(const ColonyState& state) {
    if (!state.GameStarted() || state.journal.startYear < 0) {
        return {};
    }
    return {state.journal.startYear, state.counters[CounterId::God]};
}

char JournalLetter(Verb verb) {
    return static_cast<std::size_t>(verb) < kVerbs.size() ? RowOf(verb).letter : '\0';
}

int JournalFigures(Verb verb) {
    if (static_cast<std::size_t>(verb) >= kVerbs.size()) {
        return 0;
    }
    switch (RowOf(verb).figures) {
    case Figures::None:
        return 0;
    case Figures::Kind:
        return 1;
    case Figures::Point:
        return 2;
    }
    return 0;
}

std::optional<Verb> VerbOfJournalLetter(char letter) {
    for (const VerbRow& row : kVerbs) {
        if (row.letter != 0 && row.letter == letter) {
            return row.verb;
        }
    }
    return std::nullopt;
}

bool Allowed(const ColonyState& state, const Command& command) {
    if (static_cast<std::size_t>(command.verb) >= kVerbs.size()) {
        return false;
    }
    if (command.verb == Verb::ChooseBuilding && !IsBuilding(command.kind)) {
        return false;
    }
    if (command.verb == Verb::ReturnToYear && !ReturnableYears(state).Holds(command.x)) {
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
    return (command.verb == Verb::NewColony || command.verb == Verb::ReturnToYear) &&
           LivedToKeepAside(state);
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
    if (allowed) {
        switch (command.verb) {
        case Verb::Undo:
            outcome.ran = outcome.replaced = Undo();
            break;
        case Verb::Redo:
            outcome.ran = outcome.replaced = Redo();
            break;
        case Verb::ReturnToYear:
            outcome.ran = outcome.replaced = ReturnTo(command.x);
            break;
        default: {
            const ColonyState& s = colony_.State();
            const Founding founding{s.randomState, s.selCol, s.selRow, s.dialogOccupied,
                                    s.dialogIncome};
            outcome.ran = Deeds::Apply(colony_, RowOf(command.verb), command);
            if (outcome.ran && command.verb == Verb::NewColony) {
                Deeds::Found(colony_, founding);
                ResetSnapshots();
            } else if (outcome.ran) {
                Record(command);
            }
        }
        }
    }
    outcome.panelChanged = colony_.State().panel != before;
    outcome.colonistsChanged = outcome.ran && RowOf(command.verb).colonists;
    if (outcome.ran) {
        for (GameListener* listener : listeners_) {
            if (command.verb == Verb::NewColony || outcome.replaced) {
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
    const Journal& journal = state.journal;
    if (state.GameStarted() &&
        (journal.startYear < 0 || (!journal.founded && !journal.commands.empty()) ||
         journal.Years() != state.counters[CounterId::God])) {
        // Nothing to replay its commands from, or a journal not of this colony's years: the
        // journal starts at the state loaded.
        state.journal = Journal{false, {}, state.counters[CounterId::God], {}, {}};
    } else if (!state.GameStarted()) {
        state.journal = Journal{};
    }
    colony_.Restore(std::move(state));
    ResetSnapshots();
    for (GameListener* listener : listeners_) {
        listener->ColonyReplaced();
    }
}

void Game::ResetSnapshots() {
    snapshots_.clear();
    const ColonyState& s = colony_.State();
    if (!s.GameStarted() || s.journal.startYear < 0) {
        return;
    }
    if (s.journal.commands.empty()) {
        snapshots_.push_back(SnapshotOf(s));
    }
}

Game::Snapshot Game::SnapshotOf(const ColonyState& state) {
    Snapshot snapshot{state.journal.commands.size(), state.chronicle.Size(), state};
    snapshot.state.chronicle = Chronicle{};
    snapshot.state.journal = Journal{};
    return snapshot;
}

void Game::Record(const Command& command) {
    const ColonyState& now = colony_.State();
    if (RowOf(command.verb).letter == 0 || !now.GameStarted() || now.journal.startYear < 0) {
        return;
    }
    Deeds::Journal(colony_).push_back(command);
    Deeds::Undone(colony_).clear();
    const ColonyState& s = colony_.State();
    if (snapshots_.empty()) {
        return; // the start is made when first needed (Replayed)
    }
    const Snapshot& last = snapshots_.back();
    const bool due = s.journal.commands.size() - last.at >= kSnapshotCommands ||
                     (command.verb == Verb::PassYear &&
                      s.chronicle.Size() - last.chronicleRows >= kSnapshotYears);
    if (!due) {
        return;
    }
    snapshots_.push_back(SnapshotOf(s));
    Thin();
}

ColonyState Game::Replay(const ColonyState& from, std::span<const Command> commands,
                         RandomSource& random, const ReplayStep& step) {
    Colony scratch(QuietView(), random);
    scratch.Restore(ColonyState(from));
    random.SetState(from.randomState);
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const Command& c = commands[i];
        const bool ran = Allowed(scratch.State(), c) && RowOf(c.verb).run != nullptr &&
                         RowOf(c.verb).letter != 0 &&
                         Deeds::Apply(scratch, RowOf(c.verb), c);
        if (step && !step(i, ran, scratch.State())) {
            break;
        }
    }
    return scratch.TakeState();
}

ColonyState Game::Founded(const Founding& founding, RandomSource& random) {
    Colony scratch(QuietView(), random);
    ColonyState before;
    before.randomState = founding.randomState;
    before.selCol = founding.selCol;
    before.selRow = founding.selRow;
    before.dialogOccupied = founding.dialogOccupied;
    before.dialogIncome = founding.dialogIncome;
    scratch.Restore(std::move(before));
    random.SetState(founding.randomState);
    Deeds::Apply(scratch, RowOf(Verb::NewColony), Command::Of(Verb::NewColony));
    Deeds::Found(scratch, founding);
    return scratch.TakeState();
}

ColonyState Game::Replayed(std::size_t at) {
    const ColonyState& now = colony_.State();
    const std::vector<Command>& commands = now.journal.commands;
    if (snapshots_.empty() || snapshots_.front().at != 0) {
        // A colony loaded with its journal: its start is replayed once, and the snapshots taken
        // on the way as if it had been played here.
        if (!now.journal.founded) {
            return ColonyState(now); // no start to replay from: the journal holds no command
        }
        ColonyState start = Founded(now.journal.founding, random_);
        snapshots_.clear();
        snapshots_.push_back(SnapshotOf(start));
        std::size_t years = 0;
        std::size_t last = 0;
        Replay(start, commands, random_, [&](std::size_t i, bool, const ColonyState& s) {
            years += commands[i].verb == Verb::PassYear ? 1 : 0;
            if (i + 1 - last >= kSnapshotCommands || years >= kSnapshotYears) {
                Snapshot snapshot = SnapshotOf(s);
                snapshot.at = i + 1;
                snapshots_.push_back(std::move(snapshot));
                last = i + 1;
                years = 0;
            }
            return true;
        });
        Thin();
    }
    auto from = std::upper_bound(snapshots_.begin(), snapshots_.end(), at,
                                 [](std::size_t a, const Snapshot& s) { return a < s.at; });
    const Snapshot& snapshot = *std::prev(from);
    ColonyState start = snapshot.state;
    const auto& rows = now.chronicle.Rows();
    start.chronicle.Reserve(snapshot.chronicleRows);
    for (std::size_t r = 0; r < snapshot.chronicleRows; ++r) {
        start.chronicle.Append(rows[r]);
    }
    ColonyState replayed = Replay(
        start,
        std::span<const Command>(commands).subspan(snapshot.at, at - snapshot.at),
        random_, {});
    replayed.journal = now.journal;
    replayed.journal.commands.resize(at);
    return replayed;
}

void Game::Thin() {
    const auto bytes = [this] {
        std::size_t total = 0;
        for (const Snapshot& snapshot : snapshots_) {
            total += snapshot.state.colonists.capacity() * sizeof(TColonist);
        }
        return total;
    };
    // Every second of the older ones goes, the start kept: the older a year, the farther apart
    // its snapshots.
    while ((snapshots_.size() > kMostSnapshots || bytes() > kSnapshotBytes) &&
           snapshots_.size() > 2) {
        const std::size_t older = snapshots_.size() - std::min(kNewestKept, snapshots_.size() / 2);
        std::vector<Snapshot> thinned;
        thinned.reserve(snapshots_.size());
        for (std::size_t i = 0; i < snapshots_.size(); ++i) {
            if (i >= older || i % 2 == 0) {
                thinned.push_back(std::move(snapshots_[i]));
            }
        }
        snapshots_ = std::move(thinned);
    }
}

void Game::GoBackTo(std::size_t at) {
    const std::vector<Command>& commands = colony_.State().journal.commands;
    ColonyState back = Replayed(at);
    for (std::size_t i = commands.size(); i > at; --i) {
        back.journal.undone.push_back(commands[i - 1]);
    }
    while (!snapshots_.empty() && snapshots_.back().at > at) {
        snapshots_.pop_back();
    }
    random_.SetState(back.randomState);
    colony_.Restore(std::move(back));
}

bool Game::Undo() {
    const std::size_t size = colony_.State().journal.commands.size();
    if (size == 0) {
        return false;
    }
    GoBackTo(size - 1);
    return true;
}

bool Game::Redo() {
    std::vector<Command>& undone = Deeds::Undone(colony_);
    if (undone.empty()) {
        return false;
    }
    const Command command = undone.back();
    std::vector<Command> rest(undone.begin(), undone.end() - 1);
    if (!Allowed(colony_.State(), command) ||
        !Deeds::Apply(colony_, RowOf(command.verb), command)) {
        return false;
    }
    Record(command);
    Deeds::Undone(colony_) = std::move(rest);
    return true;
}

bool Game::ReturnTo(std::int32_t year) {
    // The year begins after its turn: after the journal's (year - start)-th.
    const Journal& journal = colony_.State().journal;
    std::size_t at = 0;
    for (std::int32_t y = journal.startYear; y < year && at < journal.commands.size(); ++at) {
        y += journal.commands[at].verb == Verb::PassYear ? 1 : 0;
    }
    GoBackTo(at);
    return true;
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

// Listeners are not owned, and adding one twice has no effect, so it is told once. Neither adding
// nor removing may happen inside a callback: the loops walk this vector directly.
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
