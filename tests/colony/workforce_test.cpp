// Putting idle adults to work through the building dialog and taking them off.
#include "rules_fixture.h"

#include <gtest/gtest.h>

namespace colony {
namespace {

// Drives the building dialog through the test peer: a cell is built and peopled, the dialog
// opened, workers clicked on or off, and "Ок!" pressed. Between opening and confirming, the places
// taken and the income live in the dialog's own copy, while the colonists' jobs and the free
// people counter change with each click that is carried out. The tests therefore compare the jobs,
// the counter, the copy with its texts, and the cell. Scripted random numbers decide which
// colonist is picked, and the recorded bounds tell how many candidates there were.
std::vector<JobString> Jobs(const Colony& colony) {
    std::vector<JobString> jobs;
    // Slots count from 1 and the last one equals the colonist count, hence the inclusive bound.
    for (std::int32_t slot = 1; slot <= colony.ColonistCount(); ++slot) {
        jobs.push_back(colony.Colonist(slot).Job);
    }
    return jobs;
}

std::string FreeText(std::int32_t n) {
    return "свободных человек = " + std::to_string(n);
}

// --- Opening: the working copy and what the dialog shows.

struct CopyCase {
    const char* name;
    Kind kind;
    std::int32_t life, occupied, income;
    const char* caption;
    const char* lifeText;
    const char* places;
    const char* occupiedText;
    const char* incomeText;
    bool arrowsDisabled;
};

class DialogCopy : public RulesTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(DialogCopy, ShowsWhatTheCellStoresAndOkWritesItBack) {
    const CopyCase& p = GetParam();
    Build(6, 6, p.kind);
    // Written straight into the cell, so no colonists stand behind the places taken; this test
    // therefore does not ask whether the colony is consistent.
    TCell& cell = peer.Map(6, 6);
    cell.Life = p.life;
    cell.Occupied = p.occupied;
    cell.Income = p.income;
    const CellDialogTexts texts = Open(6, 6);
    EXPECT_EQ(colony.OpenPanel(), Panel::Dialog);
    EXPECT_EQ(colony.SelCol(), 6);
    EXPECT_EQ(colony.SelRow(), 6);
    EXPECT_EQ(texts.kind, p.kind);
    EXPECT_EQ(texts.caption, p.caption);
    EXPECT_EQ(texts.life, p.lifeText);
    EXPECT_EQ(texts.places, p.places);
    EXPECT_EQ(texts.occupied, p.occupiedText);
    EXPECT_EQ(texts.income, p.incomeText);
    EXPECT_EQ(ArrowsEnabled(colony.State()), !p.arrowsDisabled);
    EXPECT_EQ(colony.DialogOccupied(), p.occupied);
    EXPECT_EQ(colony.DialogIncome(), p.income);

    peer.ConfirmDialog();
    EXPECT_EQ(colony.Map(6, 6).Occupied, p.occupied);
    EXPECT_EQ(colony.Map(6, 6).Income, p.income);
    EXPECT_EQ(colony.OpenPanel(), Panel::None);
    // The arrows are off only while the dialog of a house or granary is open; closing it must
    // bring them back.
    EXPECT_TRUE(ArrowsEnabled(colony.State()));
}

// The years cover the Russian plural forms: 1 and 21 take "год", 22 and 23 "года", and 5, 11, 20,
// 40, 50 and 95 "лет". 11 is the trap, as it ends in 1 and still takes "лет".
const CopyCase kCopyCases[] = {
    {"NewHouse", bkHouse, 23, 0, 0, "Дом", "Прослужит 23 года", "20", "0", "Ничего не производит",
     true},
    {"Granary", bkGranary, 50, 0, 0, "Закрома", "Прослужит 50 лет", "0", "0",
     "Ничего не производит", true},
    {"NewField", bkField, 95, 0, 0, "Поле", "Прослужит 95 лет", "100", "0", "0 ед. еды", false},
    {"FieldOfTwentyOneYears", bkField, 21, 2, 600, "Поле", "Прослужит 21 год", "100", "2",
     "600 ед. еды", false},
    {"FieldOfTwentyTwoYears", bkField, 22, 0, 0, "Поле", "Прослужит 22 года", "100", "0",
     "0 ед. еды", false},
    {"LodgeOfFour", bkLodge, 11, 4, 20, "Сторожка", "Прослужит 11 лет", "10", "4",
     "20 шкур и 1000 ед. еды", false},
    {"SawmillInItsLastYear", bkSawmill, 1, 3, 60, "Лесопилка", "Прослужит 1 год", "10", "3",
     "60 дерево", false},
    {"Quarry", bkQuarry, 20, 2, 20, "Каменоломня", "Прослужит 20 лет", "10", "2", "20 камня",
     false},
    // Shown as stored, not worked out again from the places taken.
    {"StoredIncomeAsIs", bkField, 40, 2, 900, "Поле", "Прослужит 40 лет", "100", "2", "900 ед. еды",
     false},
    {"QuarryOfFiveYears", bkQuarry, 5, 0, 0, "Каменоломня", "Прослужит 5 лет", "10", "0", "0 камня",
     false},
};
INSTANTIATE_TEST_SUITE_P(Kinds, DialogCopy, ::testing::ValuesIn(kCopyCases), CaseName<CopyCase>);

using Workforce = RulesTest;

TEST_F(Workforce, NoCopyOfAnEmptyCellOrOfNoCell) {
    Build(6, 6, bkField);
    // A marker that no opening here could produce: if a refused opening copied anything from a
    // cell, the 7 would be gone.
    peer.DialogOccupied() = 7;
    // The first pair is an unbuilt cell beside the field; the other two have a zero column or row,
    // which is no cell, as both count from 1.
    for (const auto& [col, row] : {std::pair{5, 5}, std::pair{0, 6}, std::pair{6, 0}}) {
        peer.OpenCellDialog(col, row);
        EXPECT_EQ(colony.OpenPanel(), Panel::None);
    }
    EXPECT_EQ(colony.DialogOccupied(), 7);
}

// --- Clicks change jobs and KChelSV at once, the cell only on "Ок!".

TEST_F(Workforce, ThreeClicksOnANewSawmillThenOk) {
    Build(4, 4, bkSawmill);
    SettleMany(5, kMan, 30, text::kIdle);
    Open(4, 4);
    const OpenDialog dialog{4, 4};
    for (int click = 1; click <= 3; ++click) {
        SCOPED_TRACE(click);
        peer.PutWorkerOn();
        // Five idle people at first, so the clicks leave 4, 3 and 2, while the copy's income goes
        // 20, 40, 60.
        EXPECT_EQ(colony.Counters()[CounterId::KChelSV], 5 - click);
        EXPECT_EQ(colony.DialogOccupied(), click);
        EXPECT_EQ(colony.DialogIncome(), click * 20);
        EXPECT_EQ(view.mest2, std::to_string(click));
        EXPECT_EQ(view.ddohod, std::to_string(click * 20) + " дерево");
        EXPECT_EQ(view.Counter(CounterId::KChelSV), FreeText(5 - click));
        EXPECT_EQ(colony.Map(4, 4).Occupied, 0);
        EXPECT_EQ(colony.Map(4, 4).Income, 0);
        // The dialog is handed to the check because the new woodcutters are counted in its copy
        // and not yet on the cell.
        EXPECT_TRUE(ColonyIsConsistent(colony, dialog));
    }
    // One draw for each click, over the idle people still left. Nothing was pushed, and the draws
    // here take the first candidate each time, so slots 1, 2 and 3 go to work in turn.
    EXPECT_EQ(random.Bounds(), (Bounds{5, 4, 3}));
    EXPECT_EQ(colony.Colonist(1).Job, text::kWoodcutter);
    EXPECT_EQ(colony.Colonist(2).Job, text::kWoodcutter);
    EXPECT_EQ(colony.Colonist(3).Job, text::kWoodcutter);

    peer.ConfirmDialog();
    EXPECT_EQ(colony.Map(4, 4).Occupied, 3);
    EXPECT_EQ(colony.Map(4, 4).Income, 60);
    EXPECT_TRUE(ColonyIsConsistent(colony));
}

// The slots fill in the order of the calls: 1 an idle woman, 2 a child, 3 a homeless woman, 4 a
// dead man, 5 the sixteen-year-old, 6 a ploughman already at work, 7 an idle man. Only 1, 5 and 7
// may be drawn.
TEST_F(Workforce, OnlyHousedIdleAdultsAreCandidates) {
    Build(4, 4, bkField);
    Build(5, 5, bkField);
    const std::int32_t first = Settle(kWoman, 30, text::kIdle);
    Settle(kWoman, 10, text::kChild);
    Settle(kWoman, 30, text::kIdle, 1);
    TColonist dead = MakeColonist(kMan, 50, text::kDead);
    dead.Alive = 0;
    dead.BuriedYear = 1;
    peer.AddColonist(dead);
    const std::int32_t sixteen = Settle(kMan, 16, text::kIdle);
    Staff(5, 5, 1);
    const std::int32_t last = Settle(kMan, 40, text::kIdle);

    Open(4, 4);
    random.Push(1); // the second of three: slot order
    peer.PutWorkerOn();
    EXPECT_EQ(random.Bounds(), (Bounds{3}));
    EXPECT_EQ(colony.Colonist(sixteen).Job, text::kPloughman);
    // With slot 5 at work the candidates are 1 and 7, so the same index 1 now means slot 7.
    random.Push(1);
    peer.PutWorkerOn();
    EXPECT_EQ(colony.Colonist(last).Job, text::kPloughman);
    EXPECT_EQ(colony.Colonist(first).Job, text::kIdle);
    EXPECT_EQ(colony.Colonist(3).Job, text::kIdle) << "the homeless are never put to work";
    peer.ConfirmDialog();
    EXPECT_TRUE(ColonyIsConsistent(colony));
}

// Two fields of 5 and 3: "<<<" on the second may idle a ploughman who came through the first.
TEST_F(Workforce, TakingOffPicksAnyWorkerOfTheTrade) {
    Build(2, 2, bkField);
    Build(3, 3, bkField);
    Staff(2, 2, 5);
    Staff(3, 3, 3);
    Open(3, 3);
    random.Push(0);
    peer.TakeWorkerOff();
    // The draw is over the ploughmen of the whole colony, 5 + 3 = 8, not over the three of the
    // open field.
    EXPECT_EQ(random.Bounds(), (Bounds{8}));
    EXPECT_EQ(colony.Colonist(1).Job, text::kIdle);
    EXPECT_EQ(colony.Counters()[CounterId::KChelSV], 1);
    EXPECT_EQ(view.mest2, "2");
    EXPECT_EQ(view.ddohod, "600 ед. еды");
    EXPECT_EQ(view.Counter(CounterId::KChelSV), FreeText(1));
    peer.ConfirmDialog();
    // Slot 1 came with the first field, yet that field keeps its 5: a cell stores a number of
    // workers, not who they are. Only the open field goes from 3 to 2.
    EXPECT_EQ(colony.Map(2, 2).Occupied, 5);
    EXPECT_EQ(colony.Map(3, 3).Occupied, 2);
    EXPECT_EQ(colony.Map(3, 3).Income, 600);
    EXPECT_TRUE(ColonyIsConsistent(colony));
}

struct UnitCase {
    const char* name;
    Kind kind;
    const char* three;
    const char* none;
};

class Units : public RulesTest, public ::testing::WithParamInterface<UnitCase> {};

// Three clicks on and three off must cancel out. The catalogue's rate gives the income, so a lodge
// with three workers shows 3 * 5 = 15 hides.
TEST_P(Units, IncomeFollowsTheWorkersThereAndBack) {
    const UnitCase& p = GetParam();
    Build(8, 8, p.kind);
    SettleMany(4, kMan, 30, text::kIdle);
    Open(8, 8);
    for (int i = 0; i < 3; ++i) {
        peer.PutWorkerOn();
    }
    EXPECT_EQ(view.ddohod, p.three);
    EXPECT_EQ(colony.Colonist(1).Job, Catalogue(p.kind).trade);
    for (int i = 0; i < 3; ++i) {
        peer.TakeWorkerOff();
    }
    EXPECT_EQ(view.ddohod, p.none);
    EXPECT_EQ(view.mest2, "0");
    EXPECT_EQ(colony.Counters()[CounterId::KChelSV], 4);
    peer.ConfirmDialog();
    EXPECT_TRUE(ColonyIsConsistent(colony));
}

// The lodge's 1000 units of food are part of its unit text and stay the same with no workers; only
// the number in front follows them.
const UnitCase kUnitCases[] = {
    {"Field", bkField, "900 ед. еды", "0 ед. еды"},
    {"Lodge", bkLodge, "15 шкур и 1000 ед. еды", "0 шкур и 1000 ед. еды"},
    {"Sawmill", bkSawmill, "60 дерево", "0 дерево"},
    {"Quarry", bkQuarry, "30 камня", "0 камня"},
};
INSTANTIATE_TEST_SUITE_P(Kinds, Units, ::testing::ValuesIn(kUnitCases), CaseName<UnitCase>);

TEST_F(Workforce, AFieldTakesAHundredAndNoMore) {
    Build(3, 3, bkField);
    // One more than the field has places, so the last click is refused for want of a place and not
    // for want of people.
    SettleMany(101, kWoman, 30, text::kIdle);
    Open(3, 3);
    for (int i = 0; i < 100; ++i) {
        peer.PutWorkerOn();
    }
    EXPECT_EQ(colony.DialogOccupied(), 100);
    EXPECT_EQ(view.ddohod, "30000 ед. еды");
    EXPECT_EQ(random.Bounds().size(), 100U);
    peer.PutWorkerOn();
    EXPECT_EQ(colony.DialogOccupied(), 100);
    EXPECT_EQ(colony.Counters()[CounterId::KChelSV], 1);
    // Still 100 draws: the limit is checked before a random number is taken, so a refused click
    // does not shift later draws.
    EXPECT_EQ(random.Bounds().size(), 100U);
    peer.ConfirmDialog();
    EXPECT_EQ(colony.Map(3, 3).Income, 30000);
    EXPECT_TRUE(ColonyIsConsistent(colony));
}

// --- Clicks that change nothing still rewrite the dialog's texts and the free people.

struct RefusedCase {
    const char* name;
    Kind kind;
    std::int32_t occupied; // on the cell when the dialog opens
    bool workersExist;     // the cell's workers are colonists of its trade
    int idle;
    int homelessIdle;
    std::int32_t freePeople; // KChelSV when it is off from the records; -1 when it is not
    bool takeOff;            // "<<<", else ">>>"
};

class RefusedClick : public RulesTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedClick, ChangesNothingButTheTexts) {
    const RefusedCase& p = GetParam();
    Build(5, 5, p.kind);
    if (p.workersExist) {
        Staff(5, 5, p.occupied);
    } else {
        // Only the cell claims these workers: two places are taken on the field, but no colonist
        // is a ploughman.
        peer.Map(5, 5).Occupied = p.occupied;
        peer.Map(5, 5).Income = p.occupied * Catalogue(p.kind).rate;
    }
    SettleMany(p.idle, kMan, 30, text::kIdle);
    SettleMany(p.homelessIdle, kMan, 30, text::kIdle, 1);
    if (p.freePeople >= 0) {
        // Set after the settling, so that nothing moves it again before the dialog opens.
        peer.Counters()[CounterId::KChelSV] = p.freePeople;
    }
    Open(5, 5);
    const std::vector<JobString> jobs = Jobs(colony);
    const std::int32_t free = colony.Counters()[CounterId::KChelSV];
    // Opening has already filled these texts. Without clearing them, a click that rewrote nothing
    // would pass the comparisons below.
    view.mest2.clear();
    view.ddohod.clear();
    view.counters[static_cast<int>(CounterId::KChelSV)].clear();

    p.takeOff ? peer.TakeWorkerOff() : peer.PutWorkerOn();

    EXPECT_EQ(Jobs(colony), jobs);
    EXPECT_EQ(colony.Counters()[CounterId::KChelSV], free);
    EXPECT_EQ(colony.DialogOccupied(), p.occupied);
    EXPECT_EQ(colony.DialogIncome(), p.occupied * Catalogue(p.kind).rate);
    // An empty candidate list must end the click before the draw, since a draw needs at least one
    // candidate.
    EXPECT_TRUE(random.Bounds().empty());
    EXPECT_EQ(view.mest2, std::to_string(p.occupied));
    EXPECT_EQ(view.ddohod,
              std::to_string(p.occupied * Catalogue(p.kind).rate) + IncomeUnit(p.kind));
    EXPECT_EQ(view.Counter(CounterId::KChelSV), FreeText(free));
}

// In the last row the counter says 1 free person while both idle men are homeless, so the counter
// lets the click through and the search finds nobody.
const RefusedCase kRefusedCases[] = {
    {"TakeOffAtZero", bkField, 0, true, 3, 0, -1, true},
    {"PutOnWithNoFreePeople", bkField, 0, true, 0, 3, -1, false},
    {"PutOnAFullLodge", bkLodge, 10, true, 2, 0, -1, false},
    // The book-keeping is off: never pick from an empty list.
    {"TakeOffWithNoWorkerOfTheTrade", bkField, 2, false, 2, 0, -1, true},
    {"PutOnWithNoIdleCandidate", bkQuarry, 0, true, 0, 2, 1, false},
};
INSTANTIATE_TEST_SUITE_P(Limits, RefusedClick, ::testing::ValuesIn(kRefusedCases),
                         CaseName<RefusedCase>);

} // namespace
} // namespace colony
