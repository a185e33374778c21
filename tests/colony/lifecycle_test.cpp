// The second half of the year: wear of buildings, the year, ageing, deaths, births and the
// extinction of the colony.
#include "rules_fixture.h"

#include <gtest/gtest.h>

namespace colony {
namespace {

// --- Wear.

using Wear = RulesTest;

// The field stands at column 2 row 3 and the house at column 7 row 1. A scan by columns meets the
// field first, a scan by rows would meet the house first, so the order of the drawing calls tells
// them apart.
TEST_F(Wear, BuildingsInTheirLastYearYieldThenGoInScanOrder) {
    Build(12, 12, bkGranary);
    Build(7, 1, bkHouse);
    // A life of 1 is the last year: the turn takes it to 0 and the building goes.
    peer.Map(7, 1).Life = 1;
    Build(2, 3, bkField);
    peer.Map(2, 3).Life = 1;
    Staff(2, 3, 2);
    peer.Counters()[CounterId::KFood] = 9700; // + 600 yield - 200 eaten = 10100
    // Drops what the view recorded during the setup, so the calls compared below belong to the
    // turn alone.
    view.Forget();
    Turn({0});

    // One granary holds 10000, so the surplus 100 of the 10100 spoils, which is also the first
    // line of the log.
    EXPECT_EQ(colony.Counters()[CounterId::KFood], 10000) << "the field yielded in its last year";
    EXPECT_EQ(colony.Log(), (Lines{kSpoiledLine, kDemolishedLine, kSeparatorLine, kDemolishedLine,
                                   kSeparatorLine, Deaths(0), Births(0)}));
    EXPECT_EQ(view.calls, (Lines{"DrawEmptyCell 2 3", "DrawEmptyCell 7 1"}));
    EXPECT_EQ(colony.Map(2, 3).Kind, bkNone);
    EXPECT_EQ(colony.Map(7, 1).Kind, bkNone);
    EXPECT_EQ(colony.Map(12, 12).Life, 49);
    // The field's two ploughmen are idle again; the house's residents keep their homes.
    EXPECT_EQ(colony.Colonist(1).Job, text::kIdle);
    EXPECT_EQ(colony.Colonist(2).Job, text::kIdle);
    EXPECT_EQ(colony.Counters()[CounterId::KChelSV], 2);
    EXPECT_EQ(colony.HousingCapacity(), 0);
    // Wear takes away capacity but evicts nobody, so the housed can outnumber the places: here 2
    // housed with a capacity of 0.
    EXPECT_EQ(colony.HousedCount(), 2);
    EXPECT_TRUE(ColonyIsConsistent(colony));
}

struct PendingCase {
    const char* name;
    std::int32_t command;
    std::int32_t houseLife;
    // The command expected to be still pending after the turn; 0 means it was dropped.
    std::int32_t pendingAfter;
};

class PendingThroughTheYear : public RulesTest,
                              public ::testing::WithParamInterface<PendingCase> {};

TEST_P(PendingThroughTheYear, SurvivesOnlyAYearInWhichNothingWearsOut) {
    const PendingCase& p = GetParam();
    Build(12, 12, bkGranary);
    Build(1, 1, bkHouse);
    // Only the house can wear out in this turn, since the granary is new. That makes houseLife the
    // one thing that decides whether the command survives.
    peer.Map(1, 1).Life = p.houseLife;
    Settle(kMan, 30, text::kIdle);
    peer.Counters()[CounterId::KFood] = 1000;
    peer.PendingCommand() = p.command;
    Turn({0});
    EXPECT_EQ(colony.PendingCommand(), p.pendingAfter);
    const bool wornOut = p.houseLife == 1;
    EXPECT_EQ(Has(colony.Log(), kDemolishedLine), wornOut);
    // The deaths and births lines make two; a worn-out house adds its own line and a separator. A
    // message about the dropped command would make the count differ.
    EXPECT_EQ(colony.Log().size(), wornOut ? 4U : 2U) << "dropped without a word";
}

const PendingCase kPendingCases[] = {
    {"BuildKeptWithoutWear", bkField, 5, bkField},
    {"DemolishKeptWithoutWear", cmdDemolish, 5, cmdDemolish},
    {"BuildDroppedByWear", bkField, 1, 0},
    {"DemolishDroppedByWear", cmdDemolish, 1, 0},
};
INSTANTIATE_TEST_SUITE_P(Commands, PendingThroughTheYear, ::testing::ValuesIn(kPendingCases),
                         CaseName<PendingCase>);

// --- Ageing and deaths.

struct AgeingCase {
    const char* name;
    std::int32_t age;
    std::int32_t lifespan;
    std::uint8_t homeless;
    bool dies;
    std::int32_t chelSV, deti, housed, bomg; // changes of the counters
};

class Ageing : public RulesTest, public ::testing::WithParamInterface<AgeingCase> {};

TEST_P(Ageing, BirthdaysAndDeathsMoveTheirCounters) {
    const AgeingCase& p = GetParam();
    Build(12, 12, bkGranary);
    Settle(kWoman, 30, text::kIdle); // keeps the colony alive
    const std::int32_t slot =
        Settle(kMan, p.age, p.age < kAdultAge ? text::kChild : text::kIdle, p.homeless, p.lifespan);
    // Plenty of food keeps hunger out of the turn. Hunger shortens the lifespan, which is expected
    // to be unchanged below.
    peer.Counters()[CounterId::KFood] = 5000;
    // This has to be a copy: a reference would follow the turn and make every difference zero.
    const ColonyCounters before = colony.Counters();
    const std::int32_t housedBefore = colony.HousedCount();
    Turn({0});

    const TColonist& c = colony.Colonist(slot);
    // The birthday comes before the check for death, so the one who dies this year is also a year
    // older.
    EXPECT_EQ(c.Age, p.age + 1);
    EXPECT_EQ(c.Lifespan, p.lifespan);
    EXPECT_EQ(c.Homeless, p.homeless);
    EXPECT_EQ(c.Sex, kMan);
    EXPECT_EQ(c.Alive, p.dies ? 0 : 1);
    EXPECT_EQ(c.BuriedYear, p.dies ? 1 : 0);
    // Death decides the job first. Among the living, reaching kAdultAge this year already turns a
    // child into an idle adult.
    const JobString expectedJob =
        p.dies ? text::kDead : (p.age + 1 < kAdultAge ? text::kChild : text::kIdle);
    EXPECT_EQ(c.Job, expectedJob) << c.Job.Utf8();

    const ColonyCounters& after = colony.Counters();
    EXPECT_EQ(after[CounterId::KChelSV] - before[CounterId::KChelSV], p.chelSV);
    EXPECT_EQ(after[CounterId::Deti] - before[CounterId::Deti], p.deti);
    EXPECT_EQ(colony.HousedCount() - housedBefore, p.housed);
    EXPECT_EQ(after[CounterId::KBOMG] - before[CounterId::KBOMG], p.bomg);
    EXPECT_EQ(after[CounterId::KChelovek] - before[CounterId::KChelovek], p.dies ? -1 : 0);
    EXPECT_TRUE(Has(colony.Log(), Deaths(p.dies ? 1 : 0)));
    EXPECT_TRUE(ColonyIsConsistent(colony));
}

// A colonist dies when the age after the birthday has reached the lifespan: 79 + 1 = 80 dies at a
// lifespan of 80, while 30 + 1 = 31 lives on at 90. KChelSV counts only idle adults with a home,
// so the homeless never move it, and a death lowers either the housed count or KBOMG, never both.
const AgeingCase kAgeingCases[] = {
    {"AdultAgesAYear", 30, 90, 0, false, 0, 0, 0, 0},
    {"ChildComesOfAge", 15, 90, 0, false, 1, -1, 0, 0},
    {"HomelessChildComesOfAgeButIsNotFree", 15, 90, 1, false, 0, -1, 0, 0},
    // Deti drops once, at the birthday; KChelSV rises and falls back.
    {"ComesOfAgeAndDiesTheSameYear", 15, 16, 0, true, 0, -1, -1, 0},
    {"HomelessComesOfAgeAndDies", 15, 16, 1, true, 0, -1, 0, -1},
    {"ChildWithAHomeDies", 10, 11, 0, true, 0, -1, -1, 0},
    {"HomelessChildDies", 10, 11, 1, true, 0, -1, 0, -1},
    {"IdleAdultWithAHomeDies", 79, 80, 0, true, -1, 0, -1, 0},
    {"HomelessIdleAdultDies", 79, 80, 1, true, 0, 0, 0, -1},
    // Hunger of earlier years can leave the life below the age.
    {"LifeAlreadyBelowTheAge", 50, 45, 0, true, -1, 0, -1, 0},
};
INSTANTIATE_TEST_SUITE_P(Colonists, Ageing, ::testing::ValuesIn(kAgeingCases),
                         CaseName<AgeingCase>);

using Dying = RulesTest;

// With no food the lifespan falls by ten before the birthday is checked: 50 becomes 40, the age
// becomes 41, and the man dies in that same turn. He was the last one, so the extinction line
// closes the log.
TEST_F(Dying, HungerCanKillInTheSameYear) {
    const std::int32_t slot = Settle(kMan, 40, text::kIdle, 0, 50);
    Turn({0});
    const TColonist& c = colony.Colonist(slot);
    EXPECT_EQ(c.Lifespan, 40);
    EXPECT_EQ(c.Age, 41);
    EXPECT_EQ(c.Alive, 0);
    EXPECT_EQ(colony.Log(), (Lines{kHungerLine, Deaths(1), Births(0), kExtinctLine}));
    EXPECT_TRUE(ColonyIsConsistent(colony));
}

TEST_F(Dying, TheDeadKeepTheirRecordAndAgeNoMore) {
    const std::int32_t slot = Settle(kMan, 79, text::kIdle, 0, 80);
    Settle(kWoman, 30, text::kIdle);
    peer.Counters()[CounterId::KFood] = 1000;
    Build(12, 12, bkGranary);
    Turn({0});
    // The second turn must pass over the dead man: his age stays 80 and his burial year stays 1.
    // The log holds this turn alone, so his death is not reported again.
    Turn({0});
    const TColonist& c = colony.Colonist(slot);
    EXPECT_EQ(c.Age, 80);
    EXPECT_EQ(c.BuriedYear, 1);
    EXPECT_EQ(c.Name, text::MenNames[0]);
    EXPECT_EQ(colony.Counters()[CounterId::God], 2);
    EXPECT_EQ(colony.Log(), (Lines{Deaths(0), Births(0)}));
}

// Two fields, at column 2 row 5 with three ploughmen and at column 7 row 1 with two; one
// ploughman dies each year. The last workplace in scan order gives up the place.
TEST_F(Dying, DeadWorkersPlaceIsGivenUpByTheLastWorkplaceInScanOrder) {
    // The lodge lies after both fields in scan order, so a search for the last workplace that
    // ignored the kind would take a hunter's place first.
    Build(12, 12, bkGranary);
    Build(2, 5, bkField);
    Build(7, 1, bkField);
    Build(9, 9, bkLodge);
    Staff(2, 5, 3);
    Staff(7, 1, 2);
    Staff(9, 9, 2);
    for (std::int32_t slot = 1; slot <= 3; ++slot) {
        // The first three slots are the workers staffed at column 2 row 5. At age 30, lifespans of
        // 31, 32 and 33 let one of them die in each of the three years.
        peer.Colonists()[static_cast<std::size_t>(slot)].Lifespan = 30 + slot;
    }
    peer.Counters()[CounterId::KFood] = 3000;

    struct Year {
        std::int32_t col2row5, col7row1;
    };
    // Colonists are not tied to a cell: all three dead were staffed on the first field, yet the
    // second gives up its places first, 2 to 1 to 0. Only in the third year does the first field
    // drop from 3 to 2.
    const Year years[] = {{3, 1}, {3, 0}, {2, 0}};
    for (const Year& y : years) {
        SCOPED_TRACE(colony.Counters()[CounterId::God] + 1);
        Turn({0});
        EXPECT_EQ(colony.Map(2, 5).Occupied, y.col2row5);
        // Income must be recomputed with each place given up, at 300 for each ploughman.
        EXPECT_EQ(colony.Map(2, 5).Income, y.col2row5 * 300);
        EXPECT_EQ(colony.Map(7, 1).Occupied, y.col7row1);
        EXPECT_EQ(colony.Map(7, 1).Income, y.col7row1 * 300);
        EXPECT_EQ(colony.Map(9, 9).Occupied, 2) << "hunters are not ploughmen";
        EXPECT_TRUE(ColonyIsConsistent(colony));
    }
}

class WorkerDeath : public RulesTest, public ::testing::WithParamInterface<Kind> {};

TEST_P(WorkerDeath, TakesAPlaceOfItsOwnKind) {
    const Kind kind = GetParam();
    // The second workplace must differ in kind from the first, so the field, otherwise used as the
    // other kind, is swapped for a quarry when it is itself under test.
    const Kind other = kind == bkField ? bkQuarry : bkField;
    Build(12, 12, bkGranary);
    Build(4, 4, kind);
    // Placed later in scan order than the tested cell, so taking the last workplace of whatever
    // kind would show up here.
    Build(10, 10, other);
    Staff(4, 4, 3);
    Staff(10, 10, 3);
    // Slot 1 is the first worker staffed at column 4 row 4. He turns 31 in this turn and dies,
    // leaving five of the six housed.
    peer.Colonists()[1].Lifespan = 31;
    peer.Counters()[CounterId::KFood] = 3000;
    Turn({0});
    EXPECT_EQ(colony.Map(4, 4).Occupied, 2);
    EXPECT_EQ(colony.Map(4, 4).Income, 2 * Catalogue(kind).rate);
    EXPECT_EQ(colony.Map(10, 10).Occupied, 3);
    EXPECT_EQ(colony.HousedCount(), 5);
    EXPECT_TRUE(ColonyIsConsistent(colony));
}

INSTANTIATE_TEST_SUITE_P(Trades, WorkerDeath,
                         ::testing::Values(bkField, bkLodge, bkSawmill, bkQuarry));

// The book-keeping is off: a ploughman lives but no field counts a worker. His death must
// change no cell, of his kind or another, nor anything outside the map.
TEST_F(Dying, WorkerWithoutACountedPlaceChangesNoCell) {
    Build(12, 12, bkGranary);
    Build(3, 3, bkField);
    Build(5, 5, bkLodge);
    Staff(5, 5, 2);
    // Settled directly as a ploughman, so the field's Occupied stays 0 and there is no place for
    // his death to release.
    const std::int32_t ploughman = Settle(kMan, 30, text::kPloughman, 0, 31);
    peer.Counters()[CounterId::KFood] = 3000;
    std::vector<std::pair<std::int32_t, std::int32_t>> before;
    // The playable cells are numbered from 1; starting at 0 also covers the border row and column,
    // where a search that found nothing might write.
    for (int col = 0; col <= kMapSize; ++col) {
        for (int row = 0; row <= kMapSize; ++row) {
            before.emplace_back(colony.Map(col, row).Occupied, colony.Map(col, row).Income);
        }
    }
    Turn({0});
    EXPECT_EQ(colony.Colonist(ploughman).Alive, 0);
    std::size_t i = 0;
    for (int col = 0; col <= kMapSize; ++col) {
        // Both loops must visit the cells in the same order, because i pairs each cell with its
        // saved values by position alone.
        for (int row = 0; row <= kMapSize; ++row, ++i) {
            SCOPED_TRACE(std::to_string(col) + "," + std::to_string(row));
            EXPECT_EQ(colony.Map(col, row).Occupied, before[i].first);
            EXPECT_EQ(colony.Map(col, row).Income, before[i].second);
        }
    }
    EXPECT_EQ(colony.Counters()[CounterId::KChelSV], 0);
    EXPECT_EQ(colony.HousedCount(), 2);
    EXPECT_EQ(colony.Counters()[CounterId::KChelovek], 2);
}

// --- Births.

struct TierCase {
    const char* name;
    int idleWomen;
    int homelessIdleWomen;
    int workingWomen;
    int men;
    int homelessMen;
    int boysOfFifteen;
    // The tier is the largest number of births the year can bring, and so the bound of the draw
    // that sets it.
    std::int32_t tier; // 0: no births
};

class BirthTier : public RulesTest, public ::testing::WithParamInterface<TierCase> {};

TEST_P(BirthTier, IdleWomenAndAManSetTheTier) {
    const TierCase& p = GetParam();
    // Seven houses of 20 places give 140. The largest case settles 104 people and adds 30
    // newborns, so no newborn is homeless and each takes exactly three draws.
    for (int col = 1; col <= 7; ++col) {
        Build(col, 12, bkHouse);
    }
    // The largest case eats 10400 in a year, more than one granary's 10000 can cover, so two are
    // needed to keep hunger away.
    Build(1, 11, bkGranary);
    Build(2, 11, bkGranary);
    SettleMany(p.idleWomen, kWoman, 30, text::kIdle);
    SettleMany(p.homelessIdleWomen, kWoman, 30, text::kIdle, 1);
    SettleMany(p.workingWomen, kWoman, 30, text::kPloughman);
    if (p.workingWomen > 0) {
        Build(1, 1, bkField);
        // Settling women as ploughmen does not fill places on the map. The field's count and
        // income are set by hand, or the consistency check at the end would fail.
        peer.Map(1, 1).Occupied = p.workingWomen;
        peer.Map(1, 1).Income = p.workingWomen * 300;
    }
    SettleMany(p.men, kMan, 30, text::kIdle);
    SettleMany(p.homelessMen, kMan, 30, text::kIdle, 1);
    SettleMany(p.boysOfFifteen, kMan, 15, text::kChild);
    SettleMany(3, kWoman, 10, text::kChild); // girls are no mothers
    peer.Counters()[CounterId::KFood] = 20000;
    const std::int32_t count = colony.ColonistCount();

    // The highest draw: as many births as the tier allows.
    Turn({0, p.tier - 1});
    // The first bound belongs to the theft draw, made even in a year without births. After the
    // tier's draw, each newborn takes one for sex, one for name and one for lifespan.
    std::vector<std::int32_t> bounds{250};
    if (p.tier > 0) {
        bounds.push_back(p.tier);
        for (std::int32_t i = 0; i < p.tier; ++i) {
            bounds.insert(bounds.end(), {2, 8, 30});
        }
    }
    EXPECT_EQ(random.Bounds(), bounds);
    EXPECT_TRUE(Has(colony.Log(), Births(p.tier)));
    EXPECT_EQ(colony.ColonistCount(), count + p.tier);
    EXPECT_TRUE(ColonyIsConsistent(colony));
}

// Tiers start at 2, 30, 50 and 100 women, and each threshold is tried on both sides, such as 29
// and 30. Only idle adult women count, with or without a home: one idle woman beside five working
// ones still gives no births.
const TierCase kTierCases[] = {
    {"OneWoman", 1, 0, 0, 1, 0, 0, 0},
    {"TwoWomen", 2, 0, 0, 1, 0, 0, 2},
    {"TwentyNineWomen", 29, 0, 0, 1, 0, 0, 2},
    {"ThirtyWomen", 30, 0, 0, 1, 0, 0, 10},
    {"FortyNineWomen", 49, 0, 0, 1, 0, 0, 10},
    {"FiftyWomen", 50, 0, 0, 1, 0, 0, 20},
    {"NinetyNineWomen", 99, 0, 0, 1, 0, 0, 20},
    {"HundredWomen", 100, 0, 0, 1, 0, 0, 30},
    {"NoMan", 5, 0, 0, 0, 0, 0, 0},
    {"WorkingWomenDoNotCount", 1, 0, 5, 1, 0, 0, 0},
    {"HomelessIdleWomenCount", 0, 2, 0, 1, 0, 0, 2},
    {"HomelessManCounts", 2, 0, 0, 0, 1, 0, 2},
    // Births come after this year's birthdays.
    {"BoyComingOfAgeCounts", 2, 0, 0, 0, 0, 1, 2},
};
INSTANTIATE_TEST_SUITE_P(Mothers, BirthTier, ::testing::ValuesIn(kTierCases), CaseName<TierCase>);

using Newborns = RulesTest;

TEST_F(Newborns, FillTheFreePlacesInSlotOrder) {
    Build(1, 1, bkHouse);
    Build(2, 1, bkHouse);
    Build(12, 12, bkGranary);
    SettleMany(30, kWoman, 30, text::kIdle);
    SettleMany(8, kMan, 30, text::kIdle); // 38 of 40 places taken
    peer.Counters()[CounterId::KFood] = 10000;
    const ColonyCounters before = colony.Counters();
    // A housed newborn lives 90 years plus the third draw: 90 + 5 = 95 and 90 + 29 = 119. The
    // homeless one takes a further draw out of 20 that replaces the result: 40 + 19 = 59, whatever
    // the 10 before it.
    Turn({0, 2,           // no theft; three births
          1, 3, 5,        // a woman, "Соня  ", 95 years
          0, 4, 29,       // a man, "Андрей", 119 years
          1, 7, 10, 19}); // a woman, "Света ", homeless: 59 years
    // Thirty idle women give the tier of 10. Only the third newborn has the extra bound of 20,
    // because the first two take places 39 and 40.
    EXPECT_EQ(random.Bounds(), (Bounds{250, 10, 2, 8, 30, 2, 8, 30, 2, 8, 30, 20}));
    EXPECT_EQ(colony.Log(), (Lines{Deaths(0), Births(3)}));

    struct Newborn {
        std::uint8_t sex;
        NameString name;
        std::int32_t lifespan;
        std::uint8_t homeless;
    };
    const Newborn expected[] = {{kWoman, NameString{"Соня  "}, 95, 0},
                                {kMan, NameString{"Андрей"}, 119, 0},
                                {kWoman, NameString{"Света "}, 59, 1}};
    ASSERT_EQ(colony.ColonistCount(), 41);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The 38 settlers fill slots 1 to 38, so the newborns follow from slot 39 in the order of
        // their birth.
        const TColonist& baby = colony.Colonist(39 + i);
        EXPECT_EQ(baby.Sex, expected[i].sex);
        EXPECT_EQ(baby.Name, expected[i].name);
        EXPECT_EQ(baby.Age, 0);
        EXPECT_EQ(baby.Lifespan, expected[i].lifespan);
        EXPECT_EQ(baby.Job, text::kChild);
        EXPECT_EQ(baby.Homeless, expected[i].homeless);
        EXPECT_EQ(baby.Alive, 1);
        EXPECT_EQ(baby.BuriedYear, 0);
    }
    const ColonyCounters& after = colony.Counters();
    EXPECT_EQ(after[CounterId::Deti], before[CounterId::Deti] + 3);
    EXPECT_EQ(after[CounterId::KChelovek], before[CounterId::KChelovek] + 3);
    EXPECT_EQ(after[CounterId::KBOMG], before[CounterId::KBOMG] + 1);
    // Newborns are children, so even those with a home do not count as free workers.
    EXPECT_EQ(after[CounterId::KChelSV], before[CounterId::KChelSV]);
    EXPECT_EQ(colony.HousedCount(), 40);
    EXPECT_EQ(after[CounterId::KFood], 10000 - 38 * 100) << "newborns eat from next year";
    EXPECT_TRUE(ColonyIsConsistent(colony));
}

TEST_F(Newborns, AfterAHouseWearsOutNewbornsAreHomeless) {
    Build(1, 1, bkHouse);
    peer.Map(1, 1).Life = 1;
    Build(12, 12, bkGranary);
    SettleMany(2, kWoman, 30, text::kIdle);
    Settle(kMan, 30, text::kIdle);
    peer.Counters()[CounterId::KFood] = 1000;
    // The house is gone before the births are settled. The single newborn finds a capacity of 0
    // with 3 already housed and takes the homeless draw: 40 + 5 = 45.
    Turn({0, 0, 0, 0, 0, 5});
    EXPECT_EQ(random.Bounds(), (Bounds{250, 2, 2, 8, 30, 20}));
    EXPECT_EQ(colony.HousingCapacity(), 0);
    EXPECT_EQ(colony.HousedCount(), 3);
    const TColonist& baby = colony.Colonist(4);
    EXPECT_EQ(baby.Homeless, 1);
    EXPECT_EQ(baby.Lifespan, 45);
    EXPECT_EQ(colony.Counters()[CounterId::KBOMG], 1);
    EXPECT_TRUE(ColonyIsConsistent(colony));
}

// --- Extinction.

using Extinction = RulesTest;

TEST_F(Extinction, DeadColonyReportsItsExtinctionEveryYear) {
    // The colony starts with a single record that is already dead, so every turn runs with nobody
    // alive.
    TColonist last = MakeColonist(kMan, 60, text::kDead);
    last.Alive = 0;
    last.BuriedYear = 1;
    peer.AddColonist(last);
    Build(1, 1, bkLodge);
    // The lodge brings 1000 food a year without any workers, its last year included. Food
    // therefore climbs to 3000 in the third year, when the lodge goes, and stays there in the
    // fourth.
    peer.Map(1, 1).Life = 3;
    Build(2, 2, bkGranary);

    struct Year {
        std::int32_t food;
        Lines log;
    };
    const Lines quiet{Deaths(0), Births(0), kExtinctLine};
    const Year years[] = {
        {1000, quiet},
        {2000, quiet},
        {3000, {kDemolishedLine, kSeparatorLine, Deaths(0), Births(0), kExtinctLine}},
        {3000, quiet},
    };
    for (std::size_t i = 0; i < std::size(years); ++i) {
        SCOPED_TRACE(i + 1);
        Turn({0});
        EXPECT_EQ(colony.Counters()[CounterId::God], static_cast<std::int32_t>(i + 1));
        EXPECT_EQ(colony.Counters()[CounterId::KFood], years[i].food);
        EXPECT_EQ(colony.Log(), years[i].log);
        // With no women or men alive no births are drawn, so the theft draw is the only one each
        // year.
        EXPECT_EQ(random.Bounds(), (Bounds{250}));
    }
    EXPECT_EQ(colony.Counters()[CounterId::KStorogka], 0);
}

} // namespace
} // namespace colony
