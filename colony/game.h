// The one way in for a front end: every player action is a Command run by Game, which asks the
// enabling first, runs the rule, tells its listeners (the chronicle, the adviser) and keeps the
// game at the save points. A front end gives the game its view and its random numbers, turns
// input into commands and draws the state and the view requests.
#pragma once

#include "colony.h"
#include "random.h"
#include "state.h"
#include "view.h"

#include <cstdint>
#include <vector>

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
};
inline constexpr int kVerbCount = 14;

struct Command {
    Verb verb = Verb::Leave;
    Kind kind = bkNone;
    int x = 0;
    int y = 0;
    bool operator==(const Command&) const = default;

    static constexpr Command Of(Verb verb) { return Command{verb, bkNone, 0, 0}; }
    static constexpr Command Build(Kind kind) { return Command{Verb::ChooseBuilding, kind, 0, 0}; }
    static constexpr Command Press(int x, int y) { return Command{Verb::PressMap, bkNone, x, y}; }
};

// Which commands the player can give now, as the window shows them.
struct Enabling {
    bool turn = false;      // the year turn
    bool gameMenu = false;  // a new colony
    bool buildMenu = false; // the building commands, demolish and cancel
    bool census = false;    // opening the census
    bool arrows = false;    // taking workers off and putting them on, in the building dialog
    bool operator==(const Enabling&) const = default;
};
Enabling Enabled(const ColonyState& state);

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
// Whether the store keeps the colony aside before the command runs.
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
};

} // namespace colony
