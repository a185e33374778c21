// The entry point: which commands run in which state, the enabling the window draws, the save
// points and what the chronicle is told.
#include "colony/game.h"
#include "colony/random.h"
#include "colony/savegame.h"
#include "fake_view.h"
#include "scripted_random.h"
#include "shown/adviser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace colony {
namespace {

// Every save and every notice, in the order they came.
struct Events {
    // Store and listener append to this same list, so a test can compare the order of saves and
    // notices, for example "replaced" before "save".
    std::vector<std::string> lines;
    std::vector<std::string> saves;  // the saved text of each save
    std::vector<std::string> asides; // and of each colony kept aside
};

class RecordingStore final : public GameStore {
public:
    explicit RecordingStore(Events& events) : events_(events) {}
    void Save(const ColonyState& state) override {
        events_.lines.emplace_back("save");
        events_.saves.push_back(SaveText(state));
    }
    bool KeepAside(const ColonyState& state) override {
        events_.lines.emplace_back("aside");
        events_.asides.push_back(SaveText(state));
        return !failAside;
    }
    Keeping When() const override { return keeping; }
    bool failAside = false;
    Keeping keeping = Keeping::AtSavePoints;

private:
    Events& events_;
};

// Turns notices into short lines. A command becomes its verb's number and its outcome: a year that
// ran and was saved gives "command 5 ran saved", a refused one "command 5 refused".
class RecordingListener final : public GameListener {
public:
    explicit RecordingListener(Events& events) : events_(events) {}
    void ColonyReplaced() override { events_.lines.emplace_back("replaced"); }
    void YearAdded() override { events_.lines.emplace_back("year"); }
    void CommandRun(const Command& command, const Outcome& outcome) override {
        events_.lines.push_back("command " + std::to_string(static_cast<int>(command.verb)) +
                                (outcome.ran ? " ran" : " refused") +
                                (outcome.saved ? " saved" : ""));
    }

private:
    Events& events_;
};

// Where the player can be when a command comes.
enum class Situation {
    BeforeFirstColony,
    InPlay,
    DialogOnField,
    DialogOnHouse,
    Census,
    AYearOn, // in play, a year after the colony was founded
    CensusAYearOn,
    AtTheLastYear, // in play in the last year the counter holds
};

// Turns a cell into the coordinates that a press carries: 15 past the cell's origin on both axes,
// so tests can name cells instead of positions on the window.
Command PressOn(int col, int row) {
    return Command::Press(CellOrigin(col) + 15, CellOrigin(row) + 15);
}

class GameTest : public ::testing::Test {
protected:
    GameTest() { game.AddListener(&listener); }

    void Reach(Situation situation) {
        if (situation != Situation::BeforeFirstColony) {
            game.Run(Command::Of(Verb::NewColony));
        }
        switch (situation) {
        case Situation::DialogOnField:
            game.Run(PressOn(3, 2)); // the starting field
            break;
        case Situation::DialogOnHouse:
            game.Run(PressOn(3, 3)); // a starting house
            break;
        case Situation::Census:
            game.Run(Command::Of(Verb::OpenCensus));
            break;
        case Situation::AYearOn:
            game.Run(Command::Of(Verb::PassYear));
            break;
        case Situation::CensusAYearOn:
            game.Run(Command::Of(Verb::PassYear));
            game.Run(Command::Of(Verb::OpenCensus));
            break;
        case Situation::AtTheLastYear:
            LoadInTheYear(kLastYear);
            break;
        default:
            break;
        }
        events = Events{};
    }
    // The colony as it is, moved to another year with its chronicle.
    void LoadInTheYear(std::int32_t year) {
        ColonyState moved = game.State();
        moved.counters[CounterId::God] = year;
        moved.chronicle.Clear();
        moved.chronicle.Append(MakeChronicleRow(moved.counters, YearTally{}));
        game.Load(std::move(moved));
    }
    std::string Kept() const { return SaveText(game.State()); }

    Events events;
    RecordingView view;
    RecordingStore store{events};
    RecordingListener listener{events};
    Pcg32Random random{20261225};
    Game game{view, random, &store};
};

// One command of each verb; the building is a house.
constexpr std::array<Command, kVerbCount> kCommands{{
    Command::Of(Verb::NewColony),
    Command::Build(bkHouse),
    Command::Of(Verb::ChooseDemolish),
    Command::Of(Verb::CancelCommand),
    Command::Press(200, 200),
    Command::Of(Verb::PassYear),
    Command::Of(Verb::TakeWorkerOff),
    Command::Of(Verb::PutWorkerOn),
    Command::Of(Verb::ConfirmDialog),
    Command::Of(Verb::OpenCensus),
    Command::Of(Verb::PreviousCensusRecord),
    Command::Of(Verb::NextCensusRecord),
    Command::Of(Verb::CloseCensus),
    Command::Of(Verb::Leave),
    Command::Of(Verb::Undo),
    Command::Of(Verb::Redo),
    Command::Return(0),
}};

// One situation and the expected answer to each command in it. The letters are matched to
// kCommands by position, so a new verb needs a letter in every row and in kSavePoints.
struct GuardRow {
    // Becomes part of the test's name, so it may hold only letters and digits, and no two rows may
    // share it.
    const char* name;
    Situation situation;
    // One letter a command, in the order of kCommands: y runs, n is refused.
    const char* runs;
};

// New, build, demolish, cancel, press, year, off, on, Ок!, census, <<<, >>>, ok, leave, undo,
// redo, return to year 0. Going back needs a command since the journal's start; a colony loaded
// in its last year starts its journal there.
const GuardRow kGuards[] = {
    {"BeforeFirstColony", Situation::BeforeFirstColony, "ynnnynnnnnnnnynnn"},
    {"InPlay", Situation::InPlay, "yyyyyynnnynnnynny"},
    {"DialogOnField", Situation::DialogOnField, "nnnnnnyyynnnnyyny"},
    {"DialogOnHouse", Situation::DialogOnHouse, "nnnnnnnnynnnnyyny"},
    {"Census", Situation::Census, "nnnnnnnnnnyyyyyny"},
    {"AtTheLastYear", Situation::AtTheLastYear, "yyyyynnnnynnnynnn"},
};

// Saved once the command has run: y, or not: n. The presses inside a panel are not.
constexpr const char* kSavePoints = "yyyyyynnyynnyyyyy";

class Guards : public GameTest, public ::testing::WithParamInterface<GuardRow> {};

// A store that keeps after every command is handed every command that ran; the save points stay
// the same for one that keeps at them.
TEST_P(Guards, EachCommandRunsOrIsRefusedWithNothingChangedAndNothingSaved) {
    const GuardRow& g = GetParam();
    for (const Keeping keeping : {Keeping::AtSavePoints, Keeping::AfterEveryCommand}) {
        store.keeping = keeping;
        for (std::size_t i = 0; i < kCommands.size(); ++i) {
            SCOPED_TRACE("command " + std::to_string(i) + " keeping " +
                         std::to_string(static_cast<int>(keeping)));
            Reach(g.situation);
            const std::string before = Kept();
            const bool runs = g.runs[i] == 'y';
            EXPECT_EQ(Allowed(game.State(), kCommands[i]), runs);
            const Outcome outcome = game.Run(kCommands[i]);
            EXPECT_EQ(outcome.ran, runs);
            const bool saves =
                runs && (keeping == Keeping::AfterEveryCommand || kSavePoints[i] == 'y');
            EXPECT_EQ(outcome.saved, saves);
            ASSERT_EQ(events.saves.size(), saves ? 1U : 0U);
            if (saves) {
                EXPECT_EQ(events.saves.front(), Kept()); // the state after the command
            }
            if (!runs) {
                EXPECT_EQ(Kept(), before);
                EXPECT_FALSE(outcome.panelChanged);
            }
            // A fresh game for the next command.
            game.Load(ColonyState{});
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Situations, Guards, ::testing::ValuesIn(kGuards),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, OnlyBuildingsCanBeChosenToBuild) {
    Reach(Situation::InPlay);
    for (const Kind kind : {bkNone, cmdDemolish, static_cast<Kind>(9)}) {
        EXPECT_FALSE(game.Run(Command::Build(kind)).ran) << int{kind};
    }
    // The refusals left no pending command behind and wrote nothing. The quarry accepted next
    // shows that it was the kinds that were refused, not the moment.
    EXPECT_EQ(game.State().pendingCommand, 0);
    EXPECT_TRUE(events.saves.empty());
    EXPECT_TRUE(game.Run(Command::Build(bkQuarry)).ran);
    EXPECT_EQ(game.State().pendingCommand, bkQuarry);
}

// The selection tells which cell the open dialog belongs to; Reach set it to column 3, row 2. A
// press that got through would move it away from under the dialog.
TEST_F(GameTest, AMapPressUnderAPanelKeepsTheSelectionOfIt) {
    Reach(Situation::DialogOnField);
    game.Run(PressOn(12, 12)); // outside the dialog, on the strip of cells around it
    EXPECT_EQ(game.State().selCol, 3);
    EXPECT_EQ(game.State().selRow, 2);
    EXPECT_EQ(game.State().panel, Panel::Dialog);
}

TEST_F(GameTest, ACensusWithNobodyToShowStaysClosedAndIsNotSaved) {
    ColonyState founded;
    founded.counters[CounterId::God] = 0; // a colony year, but no records
    game.Load(std::move(founded));
    events = Events{};
    const Outcome outcome = game.Run(Command::Of(Verb::OpenCensus));
    EXPECT_FALSE(outcome.ran);
    EXPECT_EQ(game.State().panel, Panel::None);
    EXPECT_TRUE(events.saves.empty());
}

TEST_F(GameTest, ThePanelsOpenAndCloseInTheState) {
    Reach(Situation::InPlay);
    Outcome o = game.Run(PressOn(3, 2));
    EXPECT_TRUE(o.panelChanged);
    EXPECT_EQ(game.State().panel, Panel::Dialog);
    EXPECT_FALSE(game.Run(Command::Of(Verb::PutWorkerOn)).panelChanged);
    o = game.Run(Command::Of(Verb::ConfirmDialog));
    EXPECT_TRUE(o.panelChanged);
    EXPECT_EQ(game.State().panel, Panel::None);
    o = game.Run(Command::Of(Verb::OpenCensus));
    EXPECT_TRUE(o.panelChanged);
    EXPECT_EQ(game.State().panel, Panel::Census);
    EXPECT_EQ(game.Rules().ShowCensusRecord().index, "1");
    o = game.Run(Command::Of(Verb::CloseCensus));
    EXPECT_TRUE(o.panelChanged);
    EXPECT_EQ(game.State().panel, Panel::None);
}

// --- The enabling, event by event, from the start of the window on.

struct EnablingStep {
    const char* event;
    Command command;
    Enabling enabled; // turn, game menu, building menu, census, arrows, undo, redo
};

constexpr Enabling kFounded{true, true, true, true, true, false, false}; // nothing to undo yet
constexpr Enabling kPlay{true, true, true, true, true, true, false};
constexpr Enabling kHeld{false, false, false, false, true, true, false}; // a panel over the map

const EnablingStep kEnablingSteps[] = {
    {"new colony", Command::Of(Verb::NewColony), kFounded},
    {"a command waits", Command::Build(bkHouse), kPlay},
    {"the command placed", PressOn(8, 8), kPlay},
    {"dialog on a house", PressOn(3, 3), {false, false, false, false, false, true, false}},
    {"Ок! of the house", Command::Of(Verb::ConfirmDialog), kPlay},
    {"dialog on a field", PressOn(3, 2), kHeld},
    {"Ок! of the field", Command::Of(Verb::ConfirmDialog), kPlay},
    {"census opened", Command::Of(Verb::OpenCensus), kHeld},
    {"census browsed", Command::Of(Verb::NextCensusRecord), kHeld},
    {"census closed", Command::Of(Verb::CloseCensus), kPlay},
    {"a year turn", Command::Of(Verb::PassYear), kPlay},
    {"undo of the turn", Command::Of(Verb::Undo), {true, true, true, true, true, true, true}},
    {"redo of the turn", Command::Of(Verb::Redo), kPlay},
    {"a new colony again", Command::Of(Verb::NewColony), kFounded},
};

TEST_F(GameTest, EnablingFollowsEveryEventOfTheWindow) {
    EXPECT_EQ(game.Enabled(), (Enabling{false, true, false, false, true})) << "as made";
    for (const EnablingStep& step : kEnablingSteps) {
        SCOPED_TRACE(step.event);
        EXPECT_TRUE(game.Run(step.command).ran);
        EXPECT_EQ(game.Enabled(), step.enabled);
    }
}

TEST_F(GameTest, AColonyThatDiedOutKeepsPlayEnabled) {
    Reach(Situation::InPlay);
    ColonyState dead = game.State();
    for (std::size_t slot = 1; slot < dead.colonists.size(); ++slot) {
        dead.colonists[slot].Alive = 0;
        dead.colonists[slot].Job = text::kDead;
        dead.colonists[slot].BuriedYear = 1;
    }
    dead.counters[CounterId::KChelovek] = 0;
    dead.counters[CounterId::KChelSV] = 0;
    game.Load(std::move(dead));
    EXPECT_TRUE(game.Run(Command::Of(Verb::PassYear)).ran);
    EXPECT_EQ(game.Enabled(), kPlay);
}

TEST_F(GameTest, TheTurnIntoTheLastYearKeepsAFileThatLoadsAndIsTheLastTurn) {
    Reach(Situation::InPlay);
    LoadInTheYear(kLastYear - 1);
    ASSERT_TRUE(game.Run(Command::Of(Verb::PassYear)).ran);
    EXPECT_EQ(game.State().counters[CounterId::God], kLastYear);
    EXPECT_EQ(game.State().log.back(), "Колония дожила до последнего года, который может счесть "
                                       "игра: ходов больше не будет.");
    ASSERT_EQ(events.saves.size(), 1U);
    const LoadResult loaded = ReadSave(events.saves.back());
    ASSERT_FALSE(loaded.error) << loaded.error->line << ": " << LoadErrorReason(*loaded.error);
    EXPECT_EQ(loaded.game.state.counters[CounterId::God], kLastYear);
    EXPECT_FALSE(game.Enabled().turn);
}

// --- What the listeners are told, and when.

struct NoticeRow {
    const char* name;
    Situation situation;
    Command command;
    std::vector<std::string> lines; // "command V ..." is always last
};

// The number in a "command" line is the verb's value: 0 new colony, 1 build, 5 year, 7 worker on,
// 13 leave. Where a command ran and was saved, the expected order is the keeping aside if there is
// any, then the notice of the change, then the save, and the command's own notice last.
const NoticeRow kNotices[] = {
    {"NewColony",
     Situation::InPlay,
     Command::Of(Verb::NewColony),
     {"replaced", "save", "command 0 ran saved"}},
    {"FirstColony",
     Situation::BeforeFirstColony,
     Command::Of(Verb::NewColony),
     {"replaced", "save", "command 0 ran saved"}},
    {"Year",
     Situation::InPlay,
     Command::Of(Verb::PassYear),
     {"year", "save", "command 5 ran saved"}},
    {"RefusedYear",
     Situation::BeforeFirstColony,
     Command::Of(Verb::PassYear),
     {"command 5 refused"}},
    {"RefusedNewColony", Situation::Census, Command::Of(Verb::NewColony), {"command 0 refused"}},
    {"Build", Situation::InPlay, Command::Build(bkHouse), {"save", "command 1 ran saved"}},
    {"Arrow", Situation::DialogOnField, Command::Of(Verb::PutWorkerOn), {"command 7 ran"}},
    {"Leave", Situation::Census, Command::Of(Verb::Leave), {"save", "command 13 ran saved"}},
    // A colony that has lived a year is kept aside before the new one replaces it.
    {"NewColonyOverALivedOne",
     Situation::AYearOn,
     Command::Of(Verb::NewColony),
     {"aside", "replaced", "save", "command 0 ran saved"}},
    {"RefusedNewColonyOverALivedOne",
     Situation::CensusAYearOn,
     Command::Of(Verb::NewColony),
     {"command 0 refused"}},
    {"YearOverALivedOne",
     Situation::AYearOn,
     Command::Of(Verb::PassYear),
     {"year", "save", "command 5 ran saved"}},
};

class Notices : public GameTest, public ::testing::WithParamInterface<NoticeRow> {};

// Compares the complete list, so an extra or a missing notice fails as well as a wrong order.
TEST_P(Notices, TheChronicleHearsOfNewColoniesAndYearsBeforeTheSave) {
    const NoticeRow& n = GetParam();
    Reach(n.situation);
    game.Run(n.command);
    EXPECT_EQ(events.lines, n.lines);
}

INSTANTIATE_TEST_SUITE_P(Commands, Notices, ::testing::ValuesIn(kNotices),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, ALoadReplacesTheColonyAndTheRandomNumbersWithoutASave) {
    Reach(Situation::DialogOnField);
    const std::string kept = Kept();
    LoadResult loaded = ReadSave(kept);
    ASSERT_FALSE(loaded.error);

    Events other;
    RecordingView otherView;
    RecordingStore otherStore{other};
    RecordingListener otherListener{other};
    Pcg32Random otherRandom(1);
    Game resumed(otherView, otherRandom, &otherStore);
    resumed.AddListener(&otherListener);
    resumed.Load(std::move(loaded.game.state));
    EXPECT_EQ(other.lines, (std::vector<std::string>{"replaced"}));
    EXPECT_EQ(otherRandom.State(), random.State());
    EXPECT_EQ(resumed.State().panel, Panel::Dialog);
    EXPECT_EQ(resumed.Enabled(), kHeld);
    // Both go on alike.
    for (const Command& c : {Command::Of(Verb::PutWorkerOn), Command::Of(Verb::ConfirmDialog),
                             Command::Of(Verb::PassYear)}) {
        game.Run(c);
        resumed.Run(c);
    }
    EXPECT_EQ(SaveText(resumed.State()), Kept());
}

TEST_F(GameTest, AListenerRemovedHearsNothingAndWithoutAStoreNothingIsSaved) {
    game.RemoveListener(&listener);
    RecordingView quiet;
    Pcg32Random quietRandom(3);
    Game unkept(quiet, quietRandom);
    unkept.AddListener(&listener);
    unkept.AddListener(&listener); // once is enough
    const Outcome outcome = unkept.Run(Command::Of(Verb::NewColony));
    EXPECT_TRUE(outcome.ran);
    EXPECT_FALSE(outcome.saved);
    game.Run(Command::Of(Verb::NewColony));
    EXPECT_EQ(events.lines, (std::vector<std::string>{"replaced", "command 0 ran", "save"}));
}

TEST_F(GameTest, WhatIsKeptAsideIsTheColonyAsItWasBeforeTheNewOne) {
    Reach(Situation::AYearOn);
    const std::string before = Kept();
    EXPECT_TRUE(game.Run(Command::Of(Verb::NewColony)).ran);
    EXPECT_EQ(events.asides, std::vector<std::string>{before});
    EXPECT_EQ(game.State().counters[CounterId::God], 0);
}

// A colony that cannot be kept aside is not replaced: no new colony, no save over it.
TEST_F(GameTest, NoNewColonyOverOneThatCouldNotBeKeptAside) {
    Reach(Situation::AYearOn);
    const std::string before = Kept();
    store.failAside = true;
    EXPECT_FALSE(game.Run(Command::Of(Verb::NewColony)).ran);
    // The attempt is made and fails, and neither "replaced" nor "save" follows it.
    EXPECT_EQ(events.lines, (std::vector<std::string>{"aside", "command 0 refused"}));
    EXPECT_EQ(Kept(), before);
}

// A colony opened in place of this one is kept at once; a lived one is kept aside first, and one
// that could not be stays as it was, unsaved.
TEST_F(GameTest, AnOpenedColonyIsKeptAndALivedOneIsKeptAsideFirst) {
    struct Case {
        const char* name;
        Situation situation;
        bool failAside;
        bool keptAside;
        bool opened;
    };
    const Case cases[] = {
        {"before the first colony", Situation::BeforeFirstColony, false, false, true},
        {"in its first year", Situation::InPlay, false, false, true},
        {"a year on", Situation::AYearOn, false, true, true},
        {"a year on, nowhere to keep it", Situation::AYearOn, true, true, false},
    };
    Events elsewhere;
    RecordingStore otherStore{elsewhere};
    RecordingView otherView;
    Pcg32Random otherRandom(77);
    Game other(otherView, otherRandom, &otherStore);
    other.Run(Command::Of(Verb::NewColony));
    other.Run(Command::Of(Verb::PassYear));
    const std::string opened = elsewhere.saves.back();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.Load(ColonyState{});
        Reach(c.situation);
        store.failAside = c.failAside;
        const std::string before = Kept();
        LoadResult read = ReadSave(opened);
        ASSERT_FALSE(read.error);
        EXPECT_EQ(game.Open(std::move(read.game.state)), c.opened);
        EXPECT_EQ(events.asides,
                  c.keptAside ? std::vector<std::string>{before} : std::vector<std::string>{});
        EXPECT_EQ(Kept(), c.opened ? opened : before);
        EXPECT_EQ(events.saves,
                  c.opened ? std::vector<std::string>{opened} : std::vector<std::string>{});
    }
}

// --- The random numbers and the views: what a second front end or a test hands the game.

// The colony holds its random source's state from the start and after every command that ran;
// a load hands the state it holds back to the source.
TEST_F(GameTest, TheColonyKeepsTheRandomNumbersStateAndALoadGivesItBack) {
    EXPECT_EQ(game.State().randomState, random.State()) << "as made";
    for (const Command& c :
         {Command::Of(Verb::NewColony), PressOn(3, 2), Command::Of(Verb::PutWorkerOn),
          Command::Of(Verb::TakeWorkerOff), Command::Of(Verb::ConfirmDialog),
          Command::Of(Verb::PassYear), Command::Of(Verb::OpenCensus)}) {
        const std::uint64_t before = random.State();
        ASSERT_TRUE(game.Run(c).ran);
        EXPECT_EQ(game.State().randomState, random.State());
        if (c.verb == Verb::PassYear) {
            EXPECT_NE(random.State(), before) << "the turn draws";
        }
    }
    ColonyState kept = game.State();
    kept.randomState = 12345;
    game.Load(std::move(kept));
    EXPECT_EQ(random.State(), 12345U);
    EXPECT_EQ(game.State().randomState, 12345U);
}

// A test drives the one way in with numbers of its own: the worker put on is the idle colonist
// its draw names, and the colony keeps how far the numbers went.
TEST(ScriptedGame, TheGameDrawsTheNumbersItIsGiven) {
    RecordingView view;
    ScriptedRandom random;
    Game game(view, random);
    game.Run(Command::Of(Verb::NewColony));
    EXPECT_FALSE(random.Bounds().empty()) << "the founders are drawn from it";
    ASSERT_TRUE(game.Run(PressOn(3, 2)).ran); // the starting field
    std::vector<std::int32_t> idle;
    for (std::int32_t slot = 1; slot <= game.State().ColonistCount(); ++slot) {
        const TColonist& c = game.State().colonists[static_cast<std::size_t>(slot)];
        if (c.Alive == 1 && c.Age >= kAdultAge && c.Homeless == 0 && c.Job == text::kIdle) {
            idle.push_back(slot);
        }
    }
    ASSERT_GE(idle.size(), 3U);
    random.Push(2);
    random.ClearBounds();
    ASSERT_TRUE(game.Run(Command::Of(Verb::PutWorkerOn)).ran);
    EXPECT_EQ(random.Bounds(), std::vector<std::int32_t>{static_cast<std::int32_t>(idle.size())});
    EXPECT_EQ(game.State().colonists[static_cast<std::size_t>(idle[2])].Job,
              Catalogue(bkField).trade);
    EXPECT_EQ(game.State().randomState, 1U) << "one number of the script handed out";
}

// A view added beside the game's own is asked every request after it, once however often it is
// added, and nothing once removed; the game's own cannot be removed.
TEST_F(GameTest, AnAddedViewIsAskedWhatTheGamesOwnIs) {
    RecordingView watcher;
    game.AddView(&watcher);
    game.AddView(&watcher);
    game.RemoveView(&view);
    for (const Command& c :
         {Command::Of(Verb::NewColony), Command::Build(bkField), PressOn(3, 2),
          Command::Of(Verb::PutWorkerOn), Command::Of(Verb::ConfirmDialog),
          Command::Of(Verb::OpenCensus), Command::Of(Verb::NextCensusRecord),
          Command::Of(Verb::CloseCensus), Command::Of(Verb::PassYear)}) {
        game.Run(c);
    }
    EXPECT_FALSE(view.calls.empty());
    EXPECT_EQ(watcher.calls, view.calls);
    EXPECT_EQ(watcher.log, view.log);
    EXPECT_EQ(watcher.counters, view.counters);
    EXPECT_EQ(watcher.mest2, view.mest2);
    game.RemoveView(&watcher);
    game.Run(Command::Of(Verb::PassYear));
    EXPECT_NE(watcher.log, view.log);
}

// Which commands that ran may have changed the colonists between turns: the workers put on or
// taken off, and a press, which may pull a building down. A year and a new colony are told on
// their own (YearAdded, ColonyReplaced).
TEST_F(GameTest, TheColonistsChangeByTheArrowsAndThePresses) {
    struct Step {
        Command command;
        bool changed;
    };
    const Step steps[] = {
        {Command::Of(Verb::NewColony), false},     {Command::Build(bkHouse), false},
        {PressOn(8, 8), true},                     {Command::Of(Verb::ChooseDemolish), false},
        {PressOn(8, 8), true},                     {PressOn(3, 2), true},
        {Command::Of(Verb::PutWorkerOn), true},    {Command::Of(Verb::TakeWorkerOff), true},
        {Command::Of(Verb::ConfirmDialog), false}, {Command::Of(Verb::OpenCensus), false},
        {Command::Of(Verb::CloseCensus), false},   {Command::Of(Verb::PassYear), false},
        {Command::Of(Verb::CancelCommand), false}, {Command::Of(Verb::Leave), false},
        {Command::Of(Verb::PutWorkerOn), false}, // refused: no dialog
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(static_cast<int>(step.command.verb));
        EXPECT_EQ(game.Run(step.command).colonistsChanged, step.changed);
    }
}

// The arrows are worked out from the panel and the building under the selection: off only in
// the dialog of a house or a granary.
TEST(Arrows, AreOffOnlyInTheDialogOfAHouseOrAGranary) {
    for (const Panel panel : {Panel::None, Panel::Dialog, Panel::Census}) {
        for (int kind = bkHouse; kind <= bkQuarry; ++kind) {
            ColonyState state;
            state.counters[CounterId::God] = 0;
            state.map[6][6].Kind = kind;
            state.selCol = 6;
            state.selRow = 6;
            state.panel = panel;
            const bool off = panel == Panel::Dialog && (kind == bkHouse || kind == bkGranary);
            EXPECT_EQ(ArrowsEnabled(state), !off) << int{panel == Panel::Dialog} << " " << kind;
            EXPECT_EQ(Enabled(state).arrows, !off);
        }
    }
    EXPECT_TRUE(ArrowsEnabled(ColonyState{})) << "before the first colony";
}

// --- The adviser that follows the game.

class AdviserFollowing : public GameTest {
protected:
    Adviser adviser{game};
};

// The warnings follow every command that ran and every load, and are the adviser's own.
TEST_F(AdviserFollowing, WarningsAreTheAdvisersAfterEveryCommandAndLoad) {
    EXPECT_TRUE(adviser.Warnings().empty());
    for (const Command& c :
         {Command::Of(Verb::NewColony), Command::Of(Verb::PassYear), PressOn(3, 2),
          Command::Of(Verb::PutWorkerOn), Command::Of(Verb::ConfirmDialog), Command::Build(bkLodge),
          PressOn(6, 6), Command::Of(Verb::PassYear)}) {
        game.Run(c);
        EXPECT_EQ(adviser.Warnings(), Advise(game.State()));
    }
    EXPECT_FALSE(adviser.Warnings().empty()) << "the starting colony eats more than it makes";
    RecordingView otherView;
    Pcg32Random otherRandom(1);
    Game loaded(otherView, otherRandom);
    Adviser loadedAdviser(loaded);
    LoadResult kept = ReadSave(Kept());
    ASSERT_FALSE(kept.error);
    loaded.Load(std::move(kept.game.state));
    EXPECT_EQ(loadedAdviser.Warnings(), adviser.Warnings());
}

// A refused build says at once, first among the warnings, which stores are short and by how
// much; the next command that runs forgets it.
TEST_F(AdviserFollowing, ARefusedBuildNamesWhatIsShort) {
    game.Run(Command::Of(Verb::NewColony));
    game.Run(Command::Build(bkField));
    ASSERT_EQ(game.State().pendingCommand, 0) << "the starting colony cannot pay for a field";
    ASSERT_FALSE(adviser.Warnings().empty());
    EXPECT_EQ(adviser.Warnings().front(),
              (Advice{AdviceKind::Shortage, "На поле не хватает еды: нужно 20000, есть 10000."}));
    game.Run(Command::Of(Verb::CancelCommand));
    EXPECT_EQ(adviser.Warnings(), Advise(game.State()));

    ColonyState poorer = game.State();
    poorer.counters[CounterId::KDerevo] = 50;
    poorer.counters[CounterId::KShkura] = 20;
    game.Load(std::move(poorer));
    game.Run(Command::Build(bkHouse));
    EXPECT_EQ(adviser.Warnings().front().text,
              "На дом не хватает дерева: нужно 100, есть 50; шкур: нужно 60, есть 20.");
    game.Run(Command::Build(bkGranary)); // 300 wood: short too, and only its shortage stands
    EXPECT_EQ(std::ranges::count(adviser.Warnings(), AdviceKind::Shortage, &Advice::kind), 1);
    EXPECT_EQ(adviser.Warnings().front().text,
              "На закрома не хватает дерева: нужно 300, есть 50; шкур: нужно 30, есть 20.");
}

TEST_F(AdviserFollowing, ABuildThatCanBePaidForIsNoShortage) {
    game.Run(Command::Of(Verb::NewColony));
    game.Run(Command::Build(bkHouse));
    ASSERT_EQ(game.State().pendingCommand, bkHouse);
    EXPECT_EQ(adviser.Warnings(), Advise(game.State()));
}

// The year's account comes from the turn itself, stays until the next turn, goes with a new
// colony, and after a load is what the chronicle's last row keeps.
TEST_F(AdviserFollowing, TheYearsAccountIsWhatTheTurnDid) {
    EXPECT_FALSE(adviser.LastYear().has_value());
    game.Run(Command::Of(Verb::NewColony));
    EXPECT_FALSE(adviser.LastYear().has_value());
    game.Run(PressOn(3, 2));
    game.Run(Command::Of(Verb::PutWorkerOn));
    game.Run(Command::Of(Verb::PutWorkerOn));
    game.Run(Command::Of(Verb::ConfirmDialog));
    ColonyState worn = game.State();
    worn.map[3][2].Life = 1;
    worn.map[4][2].Life = 1;
    game.Load(std::move(worn));
    EXPECT_FALSE(adviser.LastYear().has_value()) << "no turn yet";
    const ColonyCounters before = game.State().counters;

    game.Run(Command::Of(Verb::PassYear));
    ASSERT_TRUE(adviser.LastYear().has_value());
    const YearAccount& a = *adviser.LastYear();
    const ColonyCounters& now = game.State().counters;
    EXPECT_EQ(a.year, 1);
    EXPECT_FALSE(a.fromChronicle);
    const std::int64_t harvest = a.made[static_cast<std::size_t>(Store::Food)];
    EXPECT_EQ(harvest, 2 * Catalogue(bkField).rate);
    EXPECT_EQ(a.hunt, 0);
    EXPECT_EQ(before[CounterId::KFood] + harvest + a.hunt - a.eaten - a.stolen - a.spoiled,
              now[CounterId::KFood]);
    EXPECT_GT(a.eaten, 0);
    EXPECT_EQ(a.fallen, (std::vector<FallenBuilding>{{bkField, 3, 2}, {bkHouse, 4, 2}}));
    const ChronicleRow row = game.State().chronicle.Last();
    EXPECT_EQ(a.tally.births, row.births);
    EXPECT_EQ(a.tally.oldAgeDeaths, row.oldAgeDeaths);
    EXPECT_EQ(a.tally.hungerDeaths, row.hungerDeaths);

    game.Run(Command::Of(Verb::OpenCensus));
    game.Run(Command::Of(Verb::CloseCensus));
    ASSERT_TRUE(adviser.LastYear().has_value());
    EXPECT_EQ(adviser.LastYear()->fallen.size(), 2U) << "kept until the next turn";

    ColonyState kept = game.State();
    game.Load(std::move(kept));
    ASSERT_TRUE(adviser.LastYear().has_value());
    EXPECT_TRUE(adviser.LastYear()->fromChronicle);
    EXPECT_EQ(adviser.LastYear()->year, 1);
    EXPECT_EQ(adviser.LastYear()->tally.births, row.births);
    EXPECT_TRUE(adviser.LastYear()->fallen.empty());

    game.Run(Command::Of(Verb::NewColony));
    EXPECT_FALSE(adviser.LastYear().has_value());
}

} // namespace
} // namespace colony
