// The menu "Стройка", the press on the map and carrying a command out on a cell.
#include "colony_fixture.h"
#include "lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace colony {
namespace {

// Follows a command of the building menu from its choice to the changed map. Choosing a building
// tests the stores and, if they suffice, leaves a code waiting; a press selects a cell and hands
// it over. The waiting command is then carried out and used up, or refused by an unsuitable cell
// and kept. With nothing waiting, the press opens the cell's dialog instead. Costs are tested at
// the choice but taken at the placement, so the stores may change in between. Demolition also
// releases the workers counted at the cell.
const std::vector<std::string> kShortageLog = {"Не хватает ресурсов на постройку.",
                                               "Команда отменена!", kSeparatorLine};
constexpr const char* kDemolishPrompt = "Щелкните мышкой на объкте, который хотите разрушить";

// A store equal to the cost passes and one unit less fails.
struct CostTest {
    CounterId resource;
    std::int32_t cost;
};

// The code is the number of the building's kind, so a waiting command can be compared directly
// with a Kind, and a placed cell's Kind with the command.
struct CommandCase {
    const char* caption;
    Click click;
    std::int32_t code;
    const char* prompt;
    std::vector<CostTest> tests; // in the order they are made
};

// The rows follow the kinds from 1 to 6, and another test pairs its own table with this one by
// index, so the order matters. A resource that is not listed must not be tested at all: the field
// looks at food alone.
const CommandCase kCommands[] = {
    {"Дом",
     &Choose<bkHouse>,
     1,
     "Укажите место для постройки дома.",
     {{CounterId::KDerevo, 100},
      {CounterId::KKamen, 40},
      {CounterId::KShkura, 60},
      {CounterId::KFood, 5000}}},
    {"Закрома",
     &Choose<bkGranary>,
     2,
     "Укажите место для постройки закромов.",
     {{CounterId::KDerevo, 300}, {CounterId::KShkura, 30}, {CounterId::KFood, 7000}}},
    {"Поле", &Choose<bkField>, 3, "Укажите место для поля.", {{CounterId::KFood, 20000}}},
    {"Сторожка",
     &Choose<bkLodge>,
     4,
     "Укажите место для постройки сторожки.",
     {{CounterId::KDerevo, 200},
      {CounterId::KKamen, 50},
      {CounterId::KShkura, 40},
      {CounterId::KFood, 3000}}},
    {"Лесопилка",
     &Choose<bkSawmill>,
     5,
     "Укажите место для постройки лесопилки.",
     {{CounterId::KDerevo, 200}, {CounterId::KShkura, 100}, {CounterId::KFood, 2000}}},
    {"Каменоломня",
     &Choose<bkQuarry>,
     6,
     "Укажите место для постройки каменоломни.",
     {{CounterId::KDerevo, 200}, {CounterId::KFood, 5000}}},
};

constexpr CounterId kResources[] = {CounterId::KDerevo, CounterId::KKamen, CounterId::KShkura,
                                    CounterId::KFood};

class Construction : public ColonyFixture {
protected:
    // Each test starts without buildings or colonists, and with stores above every cost in
    // kCommands, so a command is refused for want of resources only where a test lowers them.
    void SetUp() override {
        peer.Empty();
        SetStores(10000, 10000, 10000, 100000);
    }
    void SetStores(std::int32_t wood, std::int32_t stone, std::int32_t hides, std::int32_t food) {
        ColonyCounters& c = peer.Counters();
        c[CounterId::KDerevo] = wood;
        c[CounterId::KKamen] = stone;
        c[CounterId::KShkura] = hides;
        c[CounterId::KFood] = food;
    }
    // Gives each round of a loop a fresh start within one test. The view is assigned in place
    // because the colony goes on using this same object. Rounds that depend on the stores set them
    // again afterwards.
    void Forget() {
        view = RecordingView{};
        peer.Empty();
    }
    // A press in the middle of a cell.
    void Press(int col, int row) { peer.PressMap(CellOrigin(col) + 15, CellOrigin(row) + 15); }
    // Places a building without a command. The kind has to be in the cell first, since
    // PlaceBuilding is told only the position.
    void Put(int col, int row, Kind kind) {
        peer.Map(col, row).Kind = kind;
        peer.PlaceBuilding(col, row);
    }
    // Returns the slot of the new colonist. A test that relies on the count of free people sets
    // KChelSV itself.
    std::int32_t AddWorker(const char* job, std::uint8_t sex = 1) {
        return peer.AddColonist(MakeColonist(sex, 30, JobString{job}));
    }
    // A field at (5, 5) and a second one at (8, 1), each counting workers.
    void TwoFields(std::int32_t first, std::int32_t second) {
        // The tests demolish this field; the other is there to show that only one of the two
        // leaves the counter.
        Put(5, 5, bkField);
        Put(8, 1, bkField);
        peer.Map(5, 5).Occupied = first;
        peer.Map(8, 1).Occupied = second;
    }
    // Choosing first replaces whatever waited, so the press is taken as a demolition and not as a
    // build or a request for the dialog.
    void Demolish(int col, int row) {
        peer.ChooseDemolish();
        Press(col, row);
    }
};

// --- The build commands' tests.

TEST_F(Construction, EachBuildCommandAcceptsItsExactCost) {
    for (const CommandCase& cmd : kCommands) {
        SCOPED_TRACE(cmd.caption);
        Forget();
        // Untested resources are short of everything: a cost of 0 is not tested.
        for (CounterId r : kResources) {
            peer.Counters()[r] = -1;
        }
        for (const CostTest& t : cmd.tests) {
            peer.Counters()[t.resource] = t.cost;
        }
        const ColonyCounters before = colony.Counters();
        // Something else is already waiting, so the code found below must have been written by the
        // accepted choice.
        peer.PendingCommand() = cmdDemolish;

        cmd.click(colony);

        EXPECT_EQ(colony.PendingCommand(), cmd.code);
        EXPECT_EQ(view.log, (std::vector<std::string>{cmd.prompt})); // no separator
        EXPECT_EQ(view.alerts, 0);
        EXPECT_TRUE(view.calls.empty());
        for (CounterId r : kResources) {
            EXPECT_EQ(colony.Counters()[r], before[r]); // nothing reserved
        }
    }
}

TEST_F(Construction, EachBuildCommandFailsOneUnitShortOfEachCost) {
    for (const CommandCase& cmd : kCommands) {
        // One round for each single cost, 17 in all. For the house's second test the stores hold
        // wood 100, stone 39, hides 60 and food 5000, so only the stone can cause the refusal.
        for (std::size_t i = 0; i < cmd.tests.size(); ++i) {
            SCOPED_TRACE(std::string(cmd.caption) + ", test " + std::to_string(i + 1));
            Forget();
            for (const CostTest& t : cmd.tests) {
                peer.Counters()[t.resource] = t.cost;
            }
            peer.Counters()[cmd.tests[i].resource] = cmd.tests[i].cost - 1;
            const ColonyCounters before = colony.Counters();
            peer.PendingCommand() = bkQuarry; // cancelled as well

            cmd.click(colony);

            EXPECT_EQ(colony.PendingCommand(), 0);
            EXPECT_EQ(view.log, kShortageLog);
            EXPECT_EQ(view.alerts, 1);
            EXPECT_EQ(view.calls, (std::vector<std::string>{"ErrorAlert"}));
            for (CounterId r : kResources) {
                // A refusal at a later test must not have taken anything for the tests already
                // passed.
                EXPECT_EQ(colony.Counters()[r], before[r]);
            }
        }
    }
}

TEST_F(Construction, StartingStoresLessHidesDecideEachCommand) {
    // Wood 400, stone 100, hides 50, food 10000.
    const std::pair<Click, bool> cases[] = {
        {&Choose<bkHouse>, false},   // the hides, its third test
        {&Choose<bkGranary>, true},  //
        {&Choose<bkField>, false},   // the food
        {&Choose<bkLodge>, true},    //
        {&Choose<bkSawmill>, false}, // the hides
        {&Choose<bkQuarry>, true},   //
    };
    // The index pairs each outcome with its row in kCommands, for the caption and the code.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(kCommands[i].caption);
        Forget();
        // The house passes with wood 400 of 100 and stone 100 of 40, then fails with hides 50 of
        // 60. The field fails with food 10000 of 20000, while the granary's 300, 30 and 7000 are
        // all covered.
        SetStores(400, 100, 50, 10000);
        cases[i].first(colony);
        if (cases[i].second) {
            EXPECT_EQ(colony.PendingCommand(), kCommands[i].code);
            EXPECT_EQ(view.alerts, 0);
        } else {
            EXPECT_EQ(colony.PendingCommand(), 0);
            EXPECT_EQ(view.log, kShortageLog);
            EXPECT_EQ(view.alerts, 1);
        }
    }
}

TEST_F(Construction, ALaterCommandReplacesTheEarlierOne) {
    peer.ChooseBuilding(bkHouse);
    peer.ChooseBuilding(bkField);
    EXPECT_EQ(colony.PendingCommand(), bkField);
    // Replacing a command is silent: only the two prompts appear, with no cancellation and no
    // separator between them.
    EXPECT_EQ(view.log, (std::vector<std::string>{"Укажите место для постройки дома.",
                                                  "Укажите место для поля."}));
    peer.ChooseDemolish();
    EXPECT_EQ(colony.PendingCommand(), cmdDemolish);
    peer.ChooseBuilding(bkQuarry);
    EXPECT_EQ(colony.PendingCommand(), bkQuarry);
}

TEST_F(Construction, AShortageAlsoCancelsTheCommandThatWaited) {
    peer.ChooseBuilding(bkHouse);
    // One unit below the field's 20000. The house chosen before could still be paid for, but it is
    // dropped all the same.
    peer.Counters()[CounterId::KFood] = 19999;
    peer.ChooseBuilding(bkField);
    EXPECT_EQ(colony.PendingCommand(), 0);
    EXPECT_EQ(view.log,
              (std::vector<std::string>{"Укажите место для постройки дома.", kShortageLog[0],
                                        kShortageLog[1], kShortageLog[2]}));
    Press(6, 6); // nothing waits any more
    EXPECT_EQ(colony.Map(6, 6).Kind, bkNone);
}

TEST_F(Construction, ReportShortageLogsAlertsAndCancels) {
    // Set directly, because choosing the house would put its prompt into the log ahead of the
    // three lines expected.
    peer.PendingCommand() = bkHouse;
    peer.ReportShortage();
    EXPECT_EQ(view.log, kShortageLog);
    EXPECT_EQ(view.alerts, 1);
    EXPECT_EQ(colony.PendingCommand(), 0);
}

TEST_F(Construction, DemolishWaitsWithoutTestingAnything) {
    // Stores below zero would fail any test of resources, even one against a cost of 0.
    SetStores(-1, -1, -1, -1);
    peer.ChooseDemolish();
    EXPECT_EQ(colony.PendingCommand(), cmdDemolish);
    EXPECT_EQ(view.log, (std::vector<std::string>{kDemolishPrompt}));
    EXPECT_EQ(view.alerts, 0);
}

TEST_F(Construction, CancelAlwaysLogs) {
    peer.CancelCommand(); // nothing waited
    EXPECT_EQ(colony.PendingCommand(), 0);
    EXPECT_EQ(view.log, (std::vector<std::string>{"Команда отменена!", kSeparatorLine}));

    peer.ChooseBuilding(bkSawmill);
    peer.CancelCommand();
    EXPECT_EQ(colony.PendingCommand(), 0);
    // Two lines from the first cancellation, the sawmill's prompt and two more lines make five, so
    // the second cancellation stands at 3 and 4.
    EXPECT_EQ(view.log.size(), 5U);
    EXPECT_EQ(view.log[3], "Команда отменена!");
    EXPECT_EQ(view.log[4], kSeparatorLine);
    EXPECT_EQ(view.alerts, 0);
}

// --- The press on the map.

TEST_F(Construction, HitTestFindsTheCellOrNone) {
    // The expected figures describe cells 31 wide and high, counted from 1: cell n covers 31 * (n
    // - 1) + 1 to 31 * n. So 341 is the end of column 11 and 342 the start of column 12. A 0 on
    // one axis is a miss and clears both coordinates, even if the other axis would hit.
    struct {
        int x, y, col, row;
    } const cases[] = {
        {31, 31, 1, 1},  {32, 32, 2, 2},   {372, 372, 12, 12}, {1, 1, 1, 1},
        {0, 200, 0, 0},  {200, 0, 0, 0},   {0, 0, 0, 0},       {62, 63, 2, 3},
        {342, 1, 12, 1}, {341, 30, 11, 1}, {372, 1, 12, 1},    {155, 156, 5, 6},
    };
    // A house on every cell, so that a hit opens a dialog that names the cell hit.
    for (int col = 1; col <= kMapSize; ++col) {
        for (int row = 1; row <= kMapSize; ++row) {
            Put(col, row, bkHouse);
        }
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        view.calls.clear();
        peer.PressMap(c.x, c.y);
        EXPECT_EQ(colony.SelCol(), c.col);
        EXPECT_EQ(colony.SelRow(), c.row);
        // Nothing waits: a hit opens the cell's dialog, a miss opens nothing.
        EXPECT_EQ(colony.OpenPanel(), c.col != 0 ? Panel::Dialog : Panel::None);
        EXPECT_TRUE(view.calls.empty());
        // Closes the dialog the press may have opened, so that the next press finds no panel open
        // and its own result can be told.
        peer.ConfirmDialog();
    }
}

TEST_F(Construction, APressOnNoCellLeavesTheCommandWaiting) {
    const std::pair<int, int> misses[] = {{0, 200}, {200, 0}, {0, 0}};
    for (Click click : {&Choose<bkHouse>, &ChooseToDemolish}) {
        // The house stands on the earlier selection set below. If a miss kept that selection, the
        // waiting demolition would have a building to remove there.
        Put(3, 3, bkHouse);
        click(colony);
        const std::int32_t pending = colony.PendingCommand();
        for (const auto& [x, y] : misses) {
            peer.SelCol() = 3; // an earlier selection, which the miss must clear
            peer.SelRow() = 3;
            view.calls.clear();
            // The choice has already written its prompt, so the log is compared by its length
            // before the press and not with an empty one.
            const std::size_t logLines = view.log.size();
            peer.PressMap(x, y);
            EXPECT_EQ(colony.SelCol(), 0);
            EXPECT_EQ(colony.SelRow(), 0);
            EXPECT_EQ(colony.PendingCommand(), pending);
            EXPECT_TRUE(view.calls.empty());
            EXPECT_EQ(view.log.size(), logLines);
        }
        // Leaves nothing waiting for the second round, which repeats the misses with the
        // demolition.
        peer.CancelCommand();
    }
}

TEST_F(Construction, AWaitingCommandNeverOpensTheDialog) {
    Put(3, 3, bkHouse);
    view.calls.clear();
    peer.ChooseBuilding(bkHouse);
    // HandOverPress takes the cell itself, not a point on the map. The house command meets an
    // occupied cell here, and the demolition below meets an empty one; both keep waiting until a
    // cell suits them.
    peer.HandOverPress(3, 3); // refused
    peer.ChooseDemolish();
    peer.HandOverPress(4, 4); // refused
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(colony.OpenPanel(), Panel::None);
    peer.HandOverPress(3, 3); // carried out
    EXPECT_EQ(view.calls, (std::vector<std::string>{"DrawEmptyCell 3 3"}));
    EXPECT_EQ(colony.OpenPanel(), Panel::None);
    // The demolition has just emptied the cell, so a house is put back for the dialog to open on.
    Put(3, 3, bkHouse);
    view.calls.clear();
    peer.HandOverPress(3, 3); // nothing waits now
    EXPECT_EQ(colony.OpenPanel(), Panel::Dialog);
    EXPECT_EQ(colony.SelCol(), 3);
    EXPECT_EQ(colony.SelRow(), 3);
    EXPECT_TRUE(view.calls.empty());
    peer.ConfirmDialog();
    peer.HandOverPress(0, 0);
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(colony.OpenPanel(), Panel::None);
}

TEST_F(Construction, RefusedPressesChangeNothingAndKeepTheCommand) {
    // Each build command meets a building of its own kind, the house command also meets a quarry,
    // and the demolition meets an empty cell.
    struct {
        Click click;
        Kind standing; // what the pressed cell holds
    } const cases[] = {
        {&Choose<bkHouse>, bkHouse},     {&Choose<bkGranary>, bkGranary},
        {&Choose<bkField>, bkField},     {&Choose<bkLodge>, bkLodge},
        {&Choose<bkSawmill>, bkSawmill}, {&Choose<bkQuarry>, bkQuarry},
        {&Choose<bkHouse>, bkQuarry},    {&ChooseToDemolish, bkNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(int{c.standing}));
        Forget();
        SetStores(10000, 10000, 10000, 100000);
        if (c.standing != bkNone) {
            Put(9, 4, c.standing);
            // Workplaces get two workers so that a press which rebuilt or cleared the cell would
            // show in the count; a house has no places and stays at 0.
            peer.Map(9, 4).Occupied = IsProducing(c.standing) ? 2 : 0;
        }
        c.click(colony);
        const std::int32_t pending = colony.PendingCommand();
        const ColonyCounters before = colony.Counters();
        const TCell cellBefore = colony.Map(9, 4);
        const std::size_t logLines = view.log.size();
        view.calls.clear();

        Press(9, 4);

        EXPECT_EQ(colony.PendingCommand(), pending);
        EXPECT_TRUE(view.calls.empty());
        EXPECT_EQ(view.log.size(), logLines);
        // Comparing every counter covers the stores, the buildings and the people at once, so a
        // refused press cannot charge, count or release unnoticed.
        for (int i = 0; i < kCounterCount; ++i) {
            EXPECT_EQ(colony.Counters()[static_cast<CounterId>(i)],
                      before[static_cast<CounterId>(i)]);
        }
        const TCell& cell = colony.Map(9, 4);
        EXPECT_EQ(cell.Kind, cellBefore.Kind);
        EXPECT_EQ(cell.Life, cellBefore.Life);
        EXPECT_EQ(cell.Occupied, cellBefore.Occupied);

        // The command still waits and takes a suitable cell.
        if (c.standing == bkNone) {
            // A demolition needs a building to act on, so one is put on a second cell; a build
            // command takes the empty neighbour in the other branch.
            Put(9, 5, bkGranary);
            Press(9, 5);
            EXPECT_EQ(colony.Map(9, 5).Kind, bkNone);
        } else {
            Press(10, 4);
            EXPECT_EQ(colony.Map(10, 4).Kind, pending);
        }
        EXPECT_EQ(colony.PendingCommand(), 0);
    }
}

TEST_F(Construction, ApplyMapCommandWithoutACellDoesNothing) {
    // One zero coordinate is enough to mean that no cell is selected. The command must survive it,
    // or a press beside the map would use it up.
    const std::pair<int, int> sels[] = {{0, 5}, {5, 0}, {0, 0}};
    for (const auto& [col, row] : sels) {
        peer.SelCol() = col;
        peer.SelRow() = row;
        peer.PendingCommand() = bkHouse;
        peer.ApplyMapCommand();
        EXPECT_EQ(colony.PendingCommand(), bkHouse);
        EXPECT_TRUE(view.calls.empty());
        EXPECT_TRUE(view.log.empty());
    }
}

// --- Carrying a command out.

TEST_F(Construction, ABuildCommandBuildsOnThePressedEmptyCell) {
    peer.ChooseBuilding(bkHouse);
    Press(6, 7);
    EXPECT_EQ(colony.PendingCommand(), 0);
    // The figures are column, row and kind, so the 1 at the end is the house.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"DrawBuilding 6 7 1"}));
    EXPECT_EQ(view.log, (std::vector<std::string>{"Укажите место для постройки дома.",
                                                  "Построен дом!", kSeparatorLine}));
    EXPECT_EQ(colony.Map(6, 7).Kind, bkHouse);
    EXPECT_EQ(colony.Map(6, 7).Title.Utf8(), "Дом");
    EXPECT_EQ(colony.Counters()[CounterId::KHoom], 1);
    EXPECT_EQ(colony.HousingCapacity(), 20);
    // The cost leaves the stores only now: 10000 less 100 wood, 40 stone and 60 hides, and 100000
    // less 5000 food.
    EXPECT_EQ(colony.Counters()[CounterId::KDerevo], 9900);
    EXPECT_EQ(colony.Counters()[CounterId::KKamen], 9960);
    EXPECT_EQ(colony.Counters()[CounterId::KShkura], 9940);
    EXPECT_EQ(colony.Counters()[CounterId::KFood], 95000);
    EXPECT_EQ(view.Counter(CounterId::KFood), "95000");
    Press(7, 7); // the command is used up
    EXPECT_EQ(colony.Map(7, 7).Kind, bkNone);
}

TEST_F(Construction, APlacementAfterFoodWasEatenGoesNegative) {
    SetStores(0, 0, 0, 20000);
    peer.ChooseBuilding(bkField);
    ASSERT_EQ(colony.PendingCommand(), bkField);
    // The 20000 sufficed at the choice and are not tested again at the press. The full cost is
    // still taken, 15000 - 20000 = -5000, so code that reads the stores must cope with negative
    // figures.
    peer.Counters()[CounterId::KFood] = 15000; // a year went by
    Press(2, 9);
    EXPECT_EQ(colony.Map(2, 9).Kind, bkField);
    EXPECT_EQ(colony.Counters()[CounterId::KFood], -5000);
    EXPECT_EQ(view.Counter(CounterId::KFood), "-5000");
}

TEST_F(Construction, SetupModeMakesACommandFree) {
    peer.SetupMode() = 2; // any non-zero value
    peer.ChooseBuilding(bkLodge);
    Press(2, 2);
    EXPECT_EQ(colony.Map(2, 2).Kind, bkLodge);
    // Only the charge is left out; the lodge still counts like any other.
    EXPECT_EQ(colony.Counters()[CounterId::KStorogka], 1);
    EXPECT_EQ(colony.Counters()[CounterId::KDerevo], 10000);
    EXPECT_EQ(colony.Counters()[CounterId::KFood], 100000);
}

TEST_F(Construction, RemovingAHouseTakesItsHomesButTurnsNobodyOut) {
    Put(3, 3, bkHouse);
    Put(4, 3, bkHouse);
    for (int i = 0; i < 25; ++i) {
        AddWorker("нахлебник");
    }
    // Two houses give 40 homes for these 25. One house leaves 20, so five are housed beyond the
    // capacity. HousedCount may therefore exceed HousingCapacity, and nobody's Homeless flag or
    // the count of free people changes.
    peer.HousedCount() = 25;
    peer.Counters()[CounterId::KChelSV] = 25;
    const ColonyCounters before = colony.Counters();
    // Drops what the two placements recorded, so that the calls and log below come from the
    // demolition alone.
    view = RecordingView{};

    Demolish(3, 3);

    EXPECT_EQ(colony.Counters()[CounterId::KHoom], before[CounterId::KHoom] - 1);
    EXPECT_EQ(colony.HousingCapacity(), 20);
    EXPECT_EQ(colony.HousedCount(), 25); // more housed than homes now
    EXPECT_EQ(colony.Counters()[CounterId::KBOMG], 0);
    EXPECT_EQ(colony.Counters()[CounterId::KChelSV], 25);
    for (std::int32_t slot = 1; slot <= colony.ColonistCount(); ++slot) {
        EXPECT_EQ(colony.Colonist(slot).Homeless, 0) << slot;
    }
    EXPECT_EQ(colony.Map(3, 3).Kind, bkNone);
    EXPECT_EQ(colony.PendingCommand(), 0);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"DrawEmptyCell 3 3"}));
    EXPECT_EQ(view.log,
              (std::vector<std::string>{kDemolishPrompt, "Постройка разрушена!", kSeparatorLine}));
}

TEST_F(Construction, ANewHouseTakesInNobodyHomeless) {
    peer.AddColonist(MakeColonist(0, 30, JobString{"нахлебник"}, 1));
    peer.Counters()[CounterId::KBOMG] = 1;
    peer.ChooseBuilding(bkHouse);
    Press(4, 4);
    ASSERT_EQ(colony.Map(4, 4).Kind, bkHouse);
    // A new house adds homes but does not look for people to fill them: the flag, the counter of
    // the homeless and the number housed all stay as they were.
    EXPECT_EQ(colony.Colonist(1).Homeless, 1);
    EXPECT_EQ(colony.Counters()[CounterId::KBOMG], 1);
    EXPECT_EQ(colony.Counters()[CounterId::KChelSV], 0);
    EXPECT_EQ(colony.HousedCount(), 0);
}

TEST_F(Construction, RemovingAGranaryLowersOnlyItsCounter) {
    Put(1, 12, bkGranary);
    Put(2, 12, bkGranary);
    const ColonyCounters before = colony.Counters();
    const std::int32_t capacity = colony.HousingCapacity();
    Demolish(1, 12);
    // Goes through every counter and expects a difference of 1 in KZakroma alone, so the stores,
    // the people and the other buildings are covered too.
    for (int i = 0; i < kCounterCount; ++i) {
        const auto id = static_cast<CounterId>(i);
        EXPECT_EQ(colony.Counters()[id], before[id] - (id == CounterId::KZakroma ? 1 : 0))
            << i; // nothing refunded either
    }
    EXPECT_EQ(colony.HousingCapacity(), capacity);
    EXPECT_EQ(colony.Map(2, 12).Kind, bkGranary);
}

// Ties a workplace to the job its workers bear and to the counter of such buildings. The other
// trade belongs to a different workplace, and its worker must be left alone.
struct TradeCase {
    Kind kind;
    const char* trade;
    const char* otherTrade;
    CounterId counter;
};

constexpr TradeCase kTrades[] = {
    {bkField, "Пахарь", "Охотник", CounterId::KPole},
    {bkLodge, "Охотник", "Лесоруб", CounterId::KStorogka},
    {bkSawmill, "Лесоруб", "Камнетес", CounterId::KLesopilka},
    {bkQuarry, "Камнетес", "Пахарь", CounterId::KKamenolomny},
};

TEST_F(Construction, RemovingAWorkplaceReleasesTheFirstWorkersOfItsTradeInSlotOrder) {
    for (const TradeCase& t : kTrades) {
        SCOPED_TRACE(t.trade);
        Forget();
        Put(5, 5, t.kind);
        Put(8, 1, t.kind);
        // The demolished cell counts three workers and the other cell one, which together match
        // the four at slots 4, 9, 12 and 20. Colonists are not tied to a cell, so the release
        // takes the first three of the trade, and slot 20 is left for the other cell.
        peer.Map(5, 5).Occupied = 3;
        peer.Map(8, 1).Occupied = 1;
        // Slots 1 to 20: the trade's workers at 4, 9, 12 and 20; around them colonists who
        // bear the trade's job but are on no list, a worker of another trade and idle adults.
        for (std::int32_t slot = 1; slot <= 20; ++slot) {
            // The sex alternates from slot to slot, so a release that depended on it would pass
            // over some of the workers.
            TColonist c = MakeColonist(slot % 2, 30, JobString{"нахлебник"});
            switch (slot) {
            case 4:
            case 9:
            case 12:
            case 20:
                c.Job = JobString{t.trade};
                break;
            case 2: // dead
                c.Job = JobString{t.trade};
                c.Alive = 0;
                break;
            case 3: // homeless
                c.Job = JobString{t.trade};
                c.Homeless = 1;
                break;
            case 5: // a child
                c.Job = JobString{t.trade};
                // At 15 the colonist is still a child whatever the job says, so the release must
                // skip the slot and not count it among its three.
                c.Age = 15;
                break;
            case 6:
                c.Job = JobString{t.otherTrade};
                break;
            default:
                break;
            }
            peer.AddColonist(c);
        }
        peer.Counters()[CounterId::KChelSV] = 11;
        const std::int32_t counter = colony.Counters()[t.counter];

        Demolish(5, 5);

        for (std::int32_t slot = 1; slot <= 20; ++slot) {
            const std::string job = colony.Colonist(slot).Job.Utf8();
            // Slots 2, 3 and 5 come before the last released worker, so the walk does pass them;
            // keeping their job shows that they were skipped and not just never reached.
            if (slot == 4 || slot == 9 || slot == 12) {
                EXPECT_EQ(job, "нахлебник") << slot;
            } else if (slot == 20 || slot == 2 || slot == 3 || slot == 5) {
                EXPECT_EQ(job, t.trade) << slot;
            } else if (slot == 6) {
                EXPECT_EQ(job, t.otherTrade) << slot;
            } else {
                EXPECT_EQ(job, "нахлебник") << slot;
            }
        }
        EXPECT_EQ(colony.Counters()[CounterId::KChelSV], 14);
        EXPECT_EQ(colony.Counters()[t.counter], counter - 1);
        EXPECT_EQ(colony.Map(5, 5).Kind, bkNone);
        EXPECT_EQ(colony.Map(8, 1).Occupied, 1); // the other workplace keeps its count
        EXPECT_EQ(colony.PendingCommand(), 0);
    }
}

TEST_F(Construction, ReleaseStopsWhenTheTradeRunsOut) {
    // The field counts five workers, but only slots 2 and 4 bear the trade. The release must end
    // with the last slot, and the free people rise by those found, 1 + 2 = 3, not by the five
    // counted.
    TwoFields(5, 0);
    AddWorker("нахлебник");
    AddWorker("Пахарь");
    AddWorker("Охотник");
    AddWorker("Пахарь");
    peer.Counters()[CounterId::KChelSV] = 1;

    Demolish(5, 5);

    EXPECT_EQ(colony.Colonist(2).Job.Utf8(), "нахлебник");
    EXPECT_EQ(colony.Colonist(3).Job.Utf8(), "Охотник");
    EXPECT_EQ(colony.Colonist(4).Job.Utf8(), "нахлебник");
    EXPECT_EQ(colony.Counters()[CounterId::KChelSV], 3); // only the two released
    EXPECT_EQ(colony.Map(5, 5).Kind, bkNone);
    EXPECT_EQ(colony.Counters()[CounterId::KPole], 1);
}

TEST_F(Construction, ReleaseWithNobodyToReleaseOnlyRemoves) {
    // The cell counts three workers while there is no colonist at all. The count of free people
    // must stay at 0, and the empty search must not hold up the removal.
    TwoFields(3, 0);
    ASSERT_EQ(colony.ColonistCount(), 0);
    Demolish(5, 5);
    EXPECT_EQ(colony.Counters()[CounterId::KChelSV], 0);
    EXPECT_EQ(colony.Map(5, 5).Kind, bkNone);
    EXPECT_EQ(colony.Counters()[CounterId::KPole], 1);
}

TEST_F(Construction, AWornOutBuildingIsRemovedLikeADemolition) {
    // As the year turn hands it over: the cell selected and the demolish code set.
    TwoFields(2, 0);
    AddWorker("Пахарь");
    AddWorker("Пахарь");
    // ApplyMapCommand takes no arguments and reads the cell and the command from the state, so all
    // three values have to be set before the call. No menu choice or press is needed, and the
    // release works as after a player's demolition: two workers freed raise KChelSV from 0 to 2.
    peer.SelCol() = 5;
    peer.SelRow() = 5;
    peer.PendingCommand() = cmdDemolish;
    peer.ApplyMapCommand();
    EXPECT_EQ(colony.PendingCommand(), 0);
    EXPECT_EQ(colony.Map(5, 5).Kind, bkNone);
    EXPECT_EQ(colony.Counters()[CounterId::KChelSV], 2);
    EXPECT_EQ(colony.Colonist(1).Job.Utf8(), "нахлебник");
    EXPECT_EQ(colony.Colonist(2).Job.Utf8(), "нахлебник");
}

} // namespace
} // namespace colony
