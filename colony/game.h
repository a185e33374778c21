// The one way in for a front end: every player action is a Command run by Game, which asks the
// enabling first, runs the rule, tells its listeners (the chronicle) and keeps the game at the
// save points. A front end turns input into commands and draws the state and the view requests.
#pragma once

#include "adviser.h"
#include "colony.h"
#include "random.h"
#include "state.h"
#include "view.h"

#include <cstdint>
#include <optional>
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
};

// When a store keeps the game. A file written whole is kept at the save points; a store that
// may be closed at any moment without a word (a browser's tab) keeps after every command that
// ran, the presses inside a panel included.
enum class Keeping : std::uint8_t { AtSavePoints, AfterEveryCommand };

// Where a game is kept. The front end writes it and tells the player of a failure.
class GameStore {
public:
    virtual ~GameStore() = default;
    virtual void Save(const ColonyState& state, std::uint64_t randomState) = 0;
    // A colony about to be replaced, to be kept apart from the game's own record; false when it
    // could not be, and nothing replaces it. Every store says what it does with it.
    virtual bool KeepAside(const ColonyState& state, std::uint64_t randomState) = 0;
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
    // Without a store nothing is kept.
    Game(ColonyView& view, std::uint64_t seed, GameStore* store = nullptr);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Outcome Run(const Command& command);
    // A kept game in place of the whole state and the random numbers; the front end draws it
    // from the state.
    void Load(ColonyState&& state, std::uint64_t randomState);
    // A game from elsewhere (a file) in place of this one, and kept at once. A lived colony is
    // kept aside first; false when it could not be, and nothing has changed.
    bool Open(ColonyState&& state, std::uint64_t randomState);
    // Keeps the game now, as a save point does.
    void Save();
    // Asks the view for every counter's text, as the rules do after a change.
    void ShowCounters() { colony_.RefreshCounters(); }
    // Asks the view for the whole state, as a front end draws a loaded game.
    void ShowState() { colony_.ShowAll(); }

    void AddListener(GameListener* listener);
    void RemoveListener(GameListener* listener);

    const Colony& Rules() const { return colony_; }
    const ColonyState& State() const { return colony_.State(); }
    Enabling Enabled() const { return colony::Enabled(colony_.State()); }
    std::uint64_t RandomState() const { return random_.State(); }
    // What threatens the colony, worked out anew after every command that ran and every load;
    // first, after a build refused, what it is short of.
    const std::vector<Advice>& Warnings() const { return warnings_; }
    // What the last year turn did, until the next one; after a load only what the chronicle's
    // last row tells, and nothing before the first turn of a colony.
    const std::optional<YearAccount>& LastYear() const { return lastYear_; }

private:
    bool Apply(const Command& command); // false: nothing to do

    Pcg32Random random_;
    Colony colony_;
    GameStore* store_;
    std::vector<GameListener*> listeners_;
    std::vector<Advice> warnings_;
    std::optional<YearAccount> lastYear_;
};

} // namespace colony
