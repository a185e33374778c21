// The year turn's frame and its economy: production, feeding, theft and the storage cap.
#include "rules_fixture.h"

#include <gtest/gtest.h>

namespace colony {
namespace {

// --- Production.

struct ProductionCase {
    const char* name;
    Kind kind;
    int cells;
    std::int32_t workersEach;
    std::int32_t food, hides, wood, stone;
};

class Production : public RulesTest, public ::testing::WithParamInterface<ProductionCase> {};

// Workers and income are written straight into the cells and nobody is settled, so no food is
// eaten and the stores show production alone.
TEST_P(Production, CreditsEachCellsIncomeToItsStore) {
    const ProductionCase& p = GetParam();
    Build(12, 12, bkGranary); // room for what is produced
    for (int i = 1; i <= p.cells; ++i) {
        Build(i, 1, p.kind);
        TCell& cell = peer.Map(i, 1);
        cell.Occupied = p.workersEach;
        cell.Income = IsProducing(p.kind) ? p.workersEach * Catalogue(p.kind).rate : 0;
    }
    // The one queued draw is for the theft, which is drawn every year even with nobody in the
    // colony.
    Turn({0});
    const ColonyCounters& c = colony.Counters();
    EXPECT_EQ(c[CounterId::KFood], p.food);
    EXPECT_EQ(c[CounterId::KShkura], p.hides);
    EXPECT_EQ(c[CounterId::KDerevo], p.wood);
    EXPECT_EQ(c[CounterId::KKamen], p.stone);
}

// Three field workers at 300 each give 900 food. A lodge gives 1000 food with or without hunters,
// and its workers add 5 hides each, so four bring 20.
const ProductionCase kProductionCases[] = {
    {"FieldOfThree", bkField, 1, 3, 900, 0, 0, 0},
    {"TwoFields", bkField, 2, 2, 1200, 0, 0, 0},
    {"LodgeWithoutHunters", bkLodge, 1, 0, 1000, 0, 0, 0},
    {"TwoLodgesWithoutHunters", bkLodge, 2, 0, 2000, 0, 0, 0},
    {"LodgeOfFour", bkLodge, 1, 4, 1000, 20, 0, 0},
    {"SawmillOfThree", bkSawmill, 1, 3, 0, 0, 60, 0},
    {"QuarryOfTwo", bkQuarry, 1, 2, 0, 0, 0, 20},
    {"HouseYieldsNothing", bkHouse, 1, 0, 0, 0, 0, 0},
    {"GranaryYieldsNothing", bkGranary, 1, 0, 0, 0, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Kinds, Production, ::testing::ValuesIn(kProductionCases),
                         CaseName<ProductionCase>);

// --- Feeding.

struct RationCase {
    const char* name;
    std::int32_t age;
    std::uint8_t homeless;
    std::int32_t ration;
};

class Ration : public RulesTest, public ::testing::WithParamInterface<RationCase> {
protected:
    std::int32_t SettleOne() {
        // Without a granary the cap would be zero, and food left uneaten would be lost instead of
        // staying to be checked.
        Build(12, 12, bkGranary);
        const RationCase& p = GetParam();
        return Settle(kMan, p.age, p.age < kAdultAge ? text::kChild : text::kIdle, p.homeless);
    }
};

// The comparison includes equality: exactly one ration is eaten, leaving zero, and the life stays
// at 90.
TEST_P(Ration, FoodEqualToTheRationFeeds) {
    const std::int32_t slot = SettleOne();
    peer.Counters()[CounterId::KFood] = GetParam().ration;
    Turn({0});
    EXPECT_EQ(colony.Counters()[CounterId::KFood], 0);
    EXPECT_EQ(colony.Colonist(slot).Lifespan, 90);
    EXPECT_FALSE(Has(colony.Log(), kHungerLine));
}

// There is no part ration: a colonist one unit short leaves the food untouched and loses ten years
// of life, 90 to 80.
TEST_P(Ration, OneUnitShortTakesNothingAndShortensTheLife) {
    const std::int32_t slot = SettleOne();
    peer.Counters()[CounterId::KFood] = GetParam().ration - 1;
    Turn({0});
    EXPECT_EQ(colony.Counters()[CounterId::KFood], GetParam().ration - 1);
    EXPECT_EQ(colony.Colonist(slot).Lifespan, 80);
    EXPECT_EQ(colony.Log().front(), kHungerLine);
}

// An adult eats 100 and a child 50, and being homeless adds 50 to either.
const RationCase kRationCases[] = {
    {"HousedAdult", 30, 0, 100},
    {"HomelessAdult", 30, 1, 150},
    {"HousedChild", 10, 0, 50},
    {"HomelessChild", 10, 1, 100},
    // Eats by the age before this year's birthday.
    {"FifteenComingOfAge", 15, 0, 50},
    {"SixteenAlready", 16, 0, 100},
};
INSTANTIATE_TEST_SUITE_P(AgeAndHome, Ration, ::testing::ValuesIn(kRationCases),
                         CaseName<RationCase>);

using Feeding = RulesTest;

TEST_F(Feeding, WalkGoesOnPastAHungryColonist) {
    Build(12, 12, bkGranary);
    const std::int32_t homelessAdult = Settle(kMan, 30, text::kIdle, 1);
    const std::int32_t housedAdult = Settle(kMan, 30, text::kIdle);
    const std::int32_t housedChild = Settle(kMan, 10, text::kChild);
    // Fed in the order settled: the homeless adult needs 150 and gets nothing, the housed adult
    // takes 100, and the 40 left is too little for the child's 50. Two go hungry, yet the line is
    // logged once.
    peer.Counters()[CounterId::KFood] = 140;
    Turn({0});
    EXPECT_EQ(colony.Colonist(homelessAdult).Lifespan, 80);
    EXPECT_EQ(colony.Colonist(housedAdult).Lifespan, 90);
    EXPECT_EQ(colony.Colonist(housedChild).Lifespan, 80);
    EXPECT_EQ(colony.Counters()[CounterId::KFood], 40);
    EXPECT_EQ(std::count(colony.Log().begin(), colony.Log().end(), kHungerLine), 1);
}

TEST_F(Feeding, TheDeadEatNothing) {
    Build(12, 12, bkGranary);
    // The dead man comes first in the walk and is homeless. Were he fed like the living, 100 would
    // fall short of his 150 and his life would drop to 80.
    TColonist dead = MakeColonist(kMan, 40, text::kDead, 1);
    dead.Alive = 0;
    dead.BuriedYear = 1;
    const std::int32_t deadSlot = peer.AddColonist(dead);
    Settle(kMan, 30, text::kIdle);
    peer.Counters()[CounterId::KFood] = 100;
    Turn({0});
    EXPECT_EQ(colony.Counters()[CounterId::KFood], 0);
    EXPECT_EQ(colony.Colonist(deadSlot).Lifespan, 90);
    EXPECT_EQ(colony.Colonist(deadSlot).Age, 40);
}

TEST_F(Feeding, NegativeFoodFeedsNobodyAndIsNeitherStolenNorCapped) {
    // Enough homeless for a theft and no granary, so only the negative food keeps the theft and
    // spoilage lines out of the log.
    SettleMany(21, kMan, 30, text::kIdle, 1);
    peer.Counters()[CounterId::KFood] = -100;
    Turn({0});
    EXPECT_EQ(colony.Counters()[CounterId::KFood], -100);
    EXPECT_EQ(colony.Colonist(1).Lifespan, 80);
    EXPECT_EQ(colony.Log(), (Lines{kHungerLine, Deaths(0), Births(0)}));
}

// --- Theft.

struct TheftCase {
    const char* name;
    int livingHomeless;
    int deadHomeless;
    std::int32_t food; // before feeding; every homeless adult eats 150
    std::int32_t draw;
    std::int32_t foodAfter;
    bool stolen;
};

class Theft : public RulesTest, public ::testing::WithParamInterface<TheftCase> {};

TEST_P(Theft, NeedsMoreThanTwentyHomelessAndEnoughFood) {
    const TheftCase& p = GetParam();
    Build(12, 12, bkGranary);
    for (int i = 0; i < p.deadHomeless; ++i) {
        TColonist dead = MakeColonist(kMan, 40, text::kDead, 1);
        dead.Alive = 0;
        dead.BuriedYear = 1;
        // Added without Settle, so the counters of the living and the homeless are not raised for
        // the dead.
        peer.AddColonist(dead);
    }
    SettleMany(p.livingHomeless, kMan, 30, text::kIdle, 1);
    peer.Counters()[CounterId::KFood] = p.food;
    Turn({p.draw});
    EXPECT_EQ(colony.Counters()[CounterId::KFood], p.foodAfter);
    EXPECT_EQ(Has(colony.Log(), kTheftLine), p.stolen);
    // Drawn every year, thieves or not.
    ASSERT_FALSE(random.Bounds().empty());
    // The theft's draw is the first of the year, so tests queue its value ahead of any others.
    EXPECT_EQ(random.Bounds().front(), 250);
}

// The amount stolen is 50 plus the draw, taken after feeding, and only if that much is left.
// Twenty-one homeless eat 3150, so 4150 leaves 1000, and a draw of 249 takes 299, leaving 701.
// From 3270 there is 120 left: a draw of 70 takes it all, while 71 asks for 121 and takes nothing.
const TheftCase kTheftCases[] = {
    {"ExactlyTwentyHomeless", 20, 0, 4000, 0, 1000, false},
    {"DeadHomelessAreNotCounted", 20, 1, 4000, 0, 1000, false},
    {"TwentyOneStealFifty", 21, 0, 4150, 0, 950, true},
    {"TwentyOneStealTwoHundredNinetyNine", 21, 0, 4150, 249, 701, true},
    {"FortyLeftIsBelowTheSmallestTheft", 21, 0, 3190, 0, 40, false},
    {"AmountEqualToWhatIsLeft", 21, 0, 3270, 70, 0, true},
    {"AmountOneMoreThanWhatIsLeft", 21, 0, 3270, 71, 120, false},
    // The 21st goes hungry but is counted all the same.
    {"HungryHomelessCount", 21, 0, 3100, 0, 50, true},
};
INSTANTIATE_TEST_SUITE_P(Homeless, Theft, ::testing::ValuesIn(kTheftCases), CaseName<TheftCase>);

// --- Storage cap.

struct StorageCase {
    const char* name;
    int granaries;
    std::int32_t food;
    std::int32_t foodAfter;
    bool spoiled;
};

class StorageCap : public RulesTest, public ::testing::WithParamInterface<StorageCase> {};

// Nobody is settled, so feeding takes nothing and any change in the food comes from the cap.
TEST_P(StorageCap, KeepsTenThousandPerGranary) {
    const StorageCase& p = GetParam();
    for (int i = 1; i <= p.granaries; ++i) {
        Build(i, 1, bkGranary);
    }
    peer.Counters()[CounterId::KFood] = p.food;
    peer.Counters()[CounterId::KDerevo] = 50000;
    Turn({0});
    EXPECT_EQ(colony.Counters()[CounterId::KFood], p.foodAfter);
    EXPECT_EQ(Has(colony.Log(), kSpoiledLine), p.spoiled);
    EXPECT_EQ(colony.Counters()[CounterId::KDerevo], 50000) << "only food has a limit";
}

// Food is cut only when above the cap, so 10000 in one granary logs nothing. With no granary the
// cap is zero: 500 is lost, but -300 is already below it and is not raised.
const StorageCase kStorageCases[] = {
    {"OneGranaryAtTheCap", 1, 10000, 10000, false},
    {"OneGranaryOneAbove", 1, 10001, 10000, true},
    {"TwoGranaries", 2, 25000, 20000, true},
    {"NoGranaryNoFood", 0, 0, 0, false},
    {"NoGranaryLosesEverything", 0, 500, 0, true},
    {"NegativeFoodIsNotCapped", 0, -300, -300, false},
};
INSTANTIATE_TEST_SUITE_P(Granaries, StorageCap, ::testing::ValuesIn(kStorageCases),
                         CaseName<StorageCase>);

using GranaryWear = RulesTest;

TEST_F(GranaryWear, GranaryWearingOutThisYearStillCounts) {
    Build(5, 5, bkGranary);
    peer.Map(5, 5).Life = 1;
    Settle(kMan, 30, text::kIdle);
    // The adult eats 100, leaving exactly one granary's 10000. Nothing spoils, which shows that
    // the cap is applied before the worn granary is taken away.
    peer.Counters()[CounterId::KFood] = 10100;
    Turn({0});
    EXPECT_EQ(colony.Counters()[CounterId::KFood], 10000);
    EXPECT_EQ(colony.Log(), (Lines{kDemolishedLine, kSeparatorLine, Deaths(0), Births(0)}));
    EXPECT_EQ(colony.Counters()[CounterId::KZakroma], 0);

    // The next year has no granary: the 9900 left after feeding is lost whole.
    Turn({0});
    EXPECT_EQ(colony.Counters()[CounterId::KFood], 0);
    EXPECT_EQ(colony.Log(), (Lines{kSpoiledLine, Deaths(0), Births(0)}));
    EXPECT_TRUE(ColonyIsConsistent(colony));
}

// --- The frame: order of the lines, the draws and the counters' texts.

using YearTurn = RulesTest;

// Every line a year can write, in one year: 21 homeless, the last of them hungry, all dying
// of age or hunger; the rest stolen and then lost for want of a granary; a house worn out.
TEST_F(YearTurn, LogHoldsThisYearsLinesInOrder) {
    Build(1, 1, bkHouse);
    peer.Map(1, 1).Life = 1;
    SettleMany(20, kMan, 49, text::kIdle, 1, 50);
    Settle(kMan, 40, text::kIdle, 1, 50); // hunger brings the life to 40
    // Twenty rations of 150 leave 100, too little for the last man. The theft takes 50 at a draw
    // of 0, and the other 50 spoils, so each loss has something to act on.
    peer.Counters()[CounterId::KFood] = 20 * 150 + 100;
    peer.ChooseDemolish(); // a prompt of the last year
    Turn({0});
    EXPECT_EQ(colony.Log(), (Lines{kHungerLine, kTheftLine, kSpoiledLine, kDemolishedLine,
                                   kSeparatorLine, Deaths(21), Births(0), kExtinctLine}));
    EXPECT_EQ(view.log, colony.Log());
    // The theft's draw is the only one made in this year.
    EXPECT_EQ(random.Bounds(), (Bounds{250}));
    EXPECT_EQ(colony.Counters()[CounterId::KFood], 0);
    // The chosen demolition is dropped in a year when a building wears out; a year without wear
    // keeps the pending command.
    EXPECT_EQ(colony.PendingCommand(), 0);
    EXPECT_TRUE(ColonyIsConsistent(colony));
}

TEST_F(YearTurn, QuietYearLogsDeathsAndBirthsOnly) {
    Build(12, 12, bkGranary);
    Settle(kMan, 30, text::kIdle);
    peer.Counters()[CounterId::KFood] = 5000;
    // Leaves old lines in the log, so the exact comparison below proves that the turn clears them,
    // in the view as well.
    peer.ChooseBuilding(bkField); // refused for want of food: three lines of the last year
    Turn({0});
    EXPECT_EQ(colony.Log(), (Lines{Deaths(0), Births(0)}));
    EXPECT_EQ(view.log, colony.Log());
}

TEST_F(YearTurn, CountersShowTheEndOfTheYear) {
    Build(12, 12, bkGranary);
    Build(1, 1, bkHouse);
    SettleMany(2, kWoman, 30, text::kIdle);
    Settle(kMan, 30, text::kIdle);
    // Three adults eat 300, leaving exactly the cap of 10000; the child born this year takes no
    // ration.
    peer.Counters()[CounterId::KFood] = 10300;
    // The first draw goes to the theft and the others are there for the birth.
    Turn({0, 0, 0, 0, 0}); // one birth, a boy with a home
    EXPECT_EQ(view.Counter(CounterId::God), "1 год со дня основания колонии");
    EXPECT_EQ(view.Counter(CounterId::KChelovek), "4");
    EXPECT_EQ(view.Counter(CounterId::KFood), "10000");
    EXPECT_EQ(view.Counter(CounterId::KChelSV), "свободных человек = 3");
    EXPECT_EQ(view.Counter(CounterId::KBOMG), "количество БОМЖей = 0");
    EXPECT_EQ(view.Counter(CounterId::Deti), "детей в колонии = 1");
}

TEST_F(YearTurn, CommandChosenBeforeTheYearIsPaidInFullAfterIt) {
    Build(12, 12, bkGranary);
    // Two granaries hold the full 20000; with one, the cap would cut the food to 10000 and hide
    // what the command costs.
    Build(11, 12, bkGranary);
    SettleMany(10, kMan, 30, text::kIdle);
    peer.Counters()[CounterId::KFood] = 20000;
    peer.ChooseBuilding(bkField);
    ASSERT_EQ(colony.PendingCommand(), bkField);
    Turn({0});
    EXPECT_EQ(colony.PendingCommand(), bkField) << "nothing wore out";
    // Only the ten rations of 100 are gone, so choosing the field has cost nothing yet.
    EXPECT_EQ(colony.Counters()[CounterId::KFood], 19000);
    peer.HandOverPress(6, 6);
    EXPECT_EQ(colony.Map(6, 6).Kind, bkField);
    // The price of 20000 is taken when the field is placed, without asking again whether the food
    // suffices: 19000 becomes -1000.
    EXPECT_EQ(colony.Counters()[CounterId::KFood], -1000);
    EXPECT_EQ(view.Counter(CounterId::KFood), "-1000");
}

} // namespace
} // namespace colony
