// The one way in for a front end: every player action is a Command run by Game, which asks the
// enabling first, runs the rule, tells its listeners (the chronicle, the adviser) and keeps the
// game at the save points. A front end gives the game its view and its random numbers, turns
// input into commands and draws the state and the view requests.
//
// Going back. Every command that ran is kept in the state's journal (ColonyState::journal), and
// three verbs go back through it, run by Run like any other, each a save point:
//   Verb::Undo          takes back the last command            gate: Enabling::undo
//   Verb::Redo          gives again the last one taken back,   gate: Enabling::redo
//                       until a new command is given
//   Verb::ReturnToYear  the colony as it was when year         gate: ReturnableYears(state)
//                       Command::x began, its chronicle cut         .Holds(year)
//                       there (Command::Return(year))
// A return replaces the colony as a new one does: KeepsAsideBefore says so, and the store keeps
// the colony left behind aside first (GameStore::KeepAside), a refusal leaving it as it was.
// After any of the three, Outcome::replaced is set and the listeners are told ColonyReplaced: the
// front end draws the whole state again. Whether a kept file replays to itself: verify.h.
#pragma once

#include "colony.h"
#include "command.h"
#include "random.h"
#include "state.h"
#include "view.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace colony {

// Which commands the player can give now, as the window shows them.
struct Enabling {
    bool turn = false;      // the year turn
    bool gameMenu = false;  // a new colony
    bool buildMenu = false; // the building commands, demolish and cancel
    bool census = false;    // opening the census
    bool arrows = false;    // taking workers off and putting them on, in the building dialog
    bool undo = false;      // the journal has a command to take back
    bool redo = false;      // a command taken back can be given again
    bool operator==(const Enabling&) const = default;
};
Enabling Enabled(const ColonyState& state);

// The years a return can go to now, the colony's own year last; an empty range (first > last)
// before the first colony. A return to the colony's year takes back the commands given in it.
struct ReturnYears {
    std::int32_t first = 0;
    std::int32_t last = -1;
    bool Holds(std::int32_t year) const { return year >= first && year <= last; }
};
ReturnYears ReturnableYears(const ColonyState& state);

// Whether a command can run in this state: its control is enabled and, for the controls of a
// panel, that panel is open. A map press under an open panel is refused, as are the buttons of
// a panel that is not open.
bool Allowed(const ColonyState& state, const Command& command);

// Whether a command that ran is followed by a save: a save point. The presses inside an open
// panel are not: they are kept with the next command that is, unless the store keeps after
// every command (Keeping).
bool SavesAfter(Verb verb);

// A verb's name, as the page and the tests spell it.
std::string_view VerbName(Verb verb);

// A kept colony that has lived this many years is never lost to a new one or to one opened in
// its place: the store keeps it aside first.
inline constexpr std::int32_t kYearsKeptAside = 1;
bool LivedToKeepAside(const ColonyState& state);
// Whether the store keeps the colony aside before the command runs: before a new colony, and
// before a return to a year, which replaces the colony as a new one does.
bool KeepsAsideBefore(const ColonyState& state, const Command& command);

// What a command did.
struct Outcome {
    bool ran = false;          // false: refused or with nothing to do; nothing changed
    bool panelChanged = false; // a panel opened or closed
    bool saved = false;        // handed to the store
    // Between two turns, what the colonists do may have changed: workers put on or taken off, or
    // let go by a building a press pulled down. A year and a new colony are told on their own
    // (GameListener::YearAdded, ColonyReplaced).
    bool colonistsChanged = false;
    // Undo, redo or a return put another state in place of the colony: the listeners are told
    // (GameListener::ColonyReplaced) and the front end draws it from the state.
    bool replaced = false;
};

// When a store keeps the game. A file written whole is kept at the save points; a store that
// may be closed at any moment without a word (a browser's tab) keeps after every command that
// ran, the presses inside a panel included.
enum class Keeping : std::uint8_t { AtSavePoints, AfterEveryCommand };

// Where a game is kept. The front end writes it and tells the player of a failure.
class GameStore {
public:
    virtual ~GameStore() = default;
    virtual void Save(const ColonyState& state) = 0;
    // A colony about to be replaced, to be kept apart from the game's own record; false when it
    // could not be, and nothing replaces it. Every store says what it does with it.
    virtual bool KeepAside(const ColonyState& state) = 0;
    // Asked at every command that ran.
    virtual Keeping When() const { return Keeping::AtSavePoints; }
};

// Told of what changed: of the colony and its years after the rules have run and before the
// save, of the command after its save.
class GameListener {
public:
    virtual ~GameListener() = default;
    // A new colony or a loaded one: every year's figures are new.
    virtual void ColonyReplaced() {}
    // The year turn added a year to the chronicle.
    virtual void YearAdded() {}
    // After every command, refused ones included.
    virtual void CommandRun(const Command& /*command*/, const Outcome& /*outcome*/) {}
};

class Game {
public:
    // Told of each command a replay gives: its index, whether it ran, the state after it; false
    // stops the replay.
    using ReplayStep = std::function<bool(std::size_t, bool, const ColonyState&)>;
    // The state `from` with `commands` given to it, each under its gate, nothing drawn; `random`
    // set to the state's first.
    static ColonyState Replay(const ColonyState& from, std::span<const Command> commands,
                              RandomSource& random, const ReplayStep& step);
    // The colony a founding gives, its journal started.
    static ColonyState Founded(const Founding& founding, RandomSource& random);

    // The rules draw through `random` and ask `view` to draw; both outlive the game. The random
    // numbers' state is the colony's (ColonyState::randomState) from here on. Without a store
    // nothing is kept.
    Game(ColonyView& view, RandomSource& random, GameStore* store = nullptr);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Outcome Run(const Command& command);
    // A kept game in place of the whole state, the random numbers' included; the listeners are
    // told (ColonyReplaced) and the front end draws it from the state.
    void Load(ColonyState&& state);
    // A game from elsewhere (a file) in place of this one, and kept at once. A lived colony is
    // kept aside first; false when it could not be, and nothing has changed.
    bool Open(ColonyState&& state);
    // Keeps the game now, as a save point does.
    void Save();

    void AddListener(GameListener* listener);
    void RemoveListener(GameListener* listener);
    // Another view that is asked what the rules ask of the game's own, after it: a second front
    // end's, or a test's watching the requests.
    void AddView(ColonyView* view);
    void RemoveView(ColonyView* view);

    const Colony& Rules() const { return colony_; }
    const ColonyState& State() const { return colony_.State(); }
    Enabling Enabled() const { return colony::Enabled(colony_.State()); }

private:
    friend struct Deeds;

    // The state after the journal's first `at` commands, with neither chronicle nor journal: the
    // chronicle is the colony's own up to that year, and is cut from it when the snapshot is used.
    struct Snapshot {
        std::size_t at = 0;
        std::size_t chronicleRows = 0;
        ColonyState state;
    };
    static Snapshot SnapshotOf(const ColonyState& state);
    // The colony after the first `at` commands of its journal, replayed from the nearest snapshot.
    ColonyState Replayed(std::size_t at);
    // The colony put back to the first `at` commands of its journal, the rest for redo.
    void GoBackTo(std::size_t at);
    void Thin();
    // What going back does; false when there was nothing to do.
    bool Undo();
    bool Redo();
    bool ReturnTo(std::int32_t year);
    // The journal and the snapshots after a command that ran.
    void Record(const Command& command);
    // The snapshots of a state put in place of the game's (Load).
    void ResetSnapshots();

    // Hands each of the rules' requests to every view, the game's own first.
    class Views final : public ColonyView {
    public:
        explicit Views(ColonyView& first) : views_{&first} {}
        void Add(ColonyView* view);
        void Remove(ColonyView* view);

        void PaintEmptyMap() override {
            Each([](ColonyView& v) { v.PaintEmptyMap(); });
        }
        void DrawBuilding(int col, int row, Kind kind) override {
            Each([&](ColonyView& v) { v.DrawBuilding(col, row, kind); });
        }
        void DrawEmptyCell(int col, int row) override {
            Each([&](ColonyView& v) { v.DrawEmptyCell(col, row); });
        }
        void SetCounterText(CounterId counter, const std::string& text) override {
            Each([&](ColonyView& v) { v.SetCounterText(counter, text); });
        }
        void SetDialogText(DialogLabel label, const std::string& text) override {
            Each([&](ColonyView& v) { v.SetDialogText(label, text); });
        }
        void AppendLog(const std::string& line) override {
            Each([&](ColonyView& v) { v.AppendLog(line); });
        }
        void ClearLog() override {
            Each([](ColonyView& v) { v.ClearLog(); });
        }
        void ErrorAlert() override {
            Each([](ColonyView& v) { v.ErrorAlert(); });
        }

    private:
        template <class Request> void Each(const Request& request) {
            for (ColonyView* view : views_) {
                request(*view);
            }
        }
        std::vector<ColonyView*> views_;
    };

    Views views_;
    RandomSource& random_;
    Colony colony_;
    GameStore* store_;
    std::vector<GameListener*> listeners_;
    std::vector<Snapshot> snapshots_; // by `at`, ascending; the journal's start first
};

} // namespace colony
