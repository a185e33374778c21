// The chronicle: a row for year 0 and one for every year turn, each as the counters stand after it.
#include "rules_fixture.h"

#include <string>

namespace colony {
namespace {

// Each figure of the row against the counter that shows it.
void ExpectRowShowsCounters(const ChronicleRow& row, const ColonyCounters& c) {
    EXPECT_EQ(row.year, c[CounterId::God]);
    EXPECT_EQ(row.living, c[CounterId::KChelovek]);
    EXPECT_EQ(row.children, c[CounterId::Deti]);
    EXPECT_EQ(row.free, c[CounterId::KChelSV]);
    EXPECT_EQ(row.homeless, c[CounterId::KBOMG]);
    EXPECT_EQ(row.food, c[CounterId::KFood]);
    EXPECT_EQ(row.wood, c[CounterId::KDerevo]);
    EXPECT_EQ(row.stone, c[CounterId::KKamen]);
    EXPECT_EQ(row.hides, c[CounterId::KShkura]);
    EXPECT_EQ(row.Buildings(bkHouse), c[CounterId::KHoom]);
    EXPECT_EQ(row.Buildings(bkGranary), c[CounterId::KZakroma]);
    EXPECT_EQ(row.Buildings(bkField), c[CounterId::KPole]);
    EXPECT_EQ(row.Buildings(bkLodge), c[CounterId::KStorogka]);
    EXPECT_EQ(row.Buildings(bkSawmill), c[CounterId::KLesopilka]);
    EXPECT_EQ(row.Buildings(bkQuarry), c[CounterId::KKamenolomny]);
}

ChronicleRow Row(std::int32_t year, std::int32_t living, std::int32_t children, std::int32_t free,
                 std::int32_t homeless, std::int32_t births, std::int32_t oldAge,
                 std::int32_t hunger, std::int32_t food) {
    ChronicleRow r;
    r.year = year;
    r.living = living;
    r.children = children;
    r.free = free;
    r.homeless = homeless;
    r.births = births;
    r.oldAgeDeaths = oldAge;
    r.hungerDeaths = hunger;
    r.food = food;
    r.wood = 400;
    r.stone = 100;
    r.hides = 150;
    r.buildings = {1, 1, 0, 0, 0, 0};
    return r;
}

using ChronicleTest = RulesTest;

// Food for the first four; the rest go hungry. A death of hunger is one that being fed would
// have put off; who dies of age while hungry, or later of a life that hunger shortened, dies of
// old age.
TEST_F(ChronicleTest, RowsOfAScriptedGame) {
    Build(1, 1, bkHouse);
    Build(2, 1, bkGranary);
    ColonyCounters& c = peer.Counters();
    c[CounterId::KFood] = 400;
    c[CounterId::KDerevo] = 400;
    c[CounterId::KKamen] = 100;
    c[CounterId::KShkura] = 150;
    Settle(kWoman, 60, text::kIdle, 0, 61); // fed, dies of old age
    Settle(kMan, 30, text::kIdle, 0, 95);   // fed
    Settle(kWoman, 20, text::kIdle, 0, 90); // fed
    Settle(kWoman, 25, text::kIdle, 0, 90); // fed; the food is gone
    Settle(kMan, 40, text::kIdle, 1, 45);   // hungry, dies of it
    Settle(kWoman, 5, text::kChild, 0, 90); // hungry, lives on
    Settle(kWoman, 70, text::kIdle, 1, 80); // hungry, dies of it
    Settle(kWoman, 89, text::kIdle, 0, 90); // hungry, but her years were up
    Settle(kMan, 60, text::kIdle, 0, 72);   // hungry, lives on to die next year

    // Theft drawn, two births, each newborn named and given a life.
    Turn({0, 1, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(random.Bounds(), (Bounds{250, 2, 2, 8, 30, 2, 8, 30}));
    ASSERT_EQ(colony.History().Size(), 1u);
    EXPECT_EQ(colony.History().Last(), Row(1, 7, 3, 4, 0, 2, 2, 2, 0));
    ExpectRowShowsCounters(colony.History().Last(), c);

    // Everybody fed: 4 adults and 3 children eat 550. The man shortened by hunger dies of age.
    c[CounterId::KFood] = 10000;
    Turn({0, 0, 0, 0, 0});
    ASSERT_EQ(colony.History().Size(), 2u);
    EXPECT_EQ(colony.History().Rows()[0], Row(1, 7, 3, 4, 0, 2, 2, 2, 0));
    EXPECT_EQ(colony.History().Last(), Row(2, 7, 4, 3, 0, 1, 1, 0, 9450));
    EXPECT_EQ(colony.History().Last().Deaths(), 1);
    ExpectRowShowsCounters(colony.History().Last(), c);
}

// A game of the real generator: every row against the counters, the log's two lines, and the
// records themselves for who died and of what.
TEST(ChronicleGame, EveryRowAgreesWithTheStateAndTheLog) {
    NullView view;
    Pcg32Random random(424242);
    Colony colony(view, random);
    ColonyTestPeer peer(colony);
    peer.NewColony();
    ASSERT_EQ(colony.History().Size(), 1u);
    const ChronicleRow founding = colony.History().Last();
    ExpectRowShowsCounters(founding, colony.Counters());
    EXPECT_EQ(founding.year, 0);
    EXPECT_EQ(founding.births + founding.Deaths(), 0);
    EXPECT_EQ(founding.Buildings(bkHouse), 2);

    int hungerDeaths = 0;
    int oldAgeDeaths = 0;
    int births = 0;
    for (int year = 1; year <= 150; ++year) {
        const std::vector<TColonist> before = colony.State().colonists;
        peer.PassYear();
        SCOPED_TRACE("year " + std::to_string(year));
        ASSERT_EQ(colony.History().Size(), static_cast<std::size_t>(year) + 1);
        const ChronicleRow& row = colony.History().Last();
        ExpectRowShowsCounters(row, colony.Counters());
        EXPECT_TRUE(Has(colony.Log(), Deaths(row.Deaths())));
        EXPECT_TRUE(Has(colony.Log(), Births(row.births)));
        int hunger = 0;
        int oldAge = 0;
        for (std::size_t slot = 1; slot < before.size(); ++slot) {
            const TColonist& was = before[slot];
            const TColonist& now = colony.Colonist(static_cast<std::int32_t>(slot));
            if (was.Alive == 1 && now.Alive == 0) {
                const bool unfed = now.Lifespan != was.Lifespan;
                ++(unfed && now.Age < was.Lifespan ? hunger : oldAge);
            }
        }
        EXPECT_EQ(row.hungerDeaths, hunger);
        EXPECT_EQ(row.oldAgeDeaths, oldAge);
        hungerDeaths += hunger;
        oldAgeDeaths += oldAge;
        births += row.births;
    }
    // The game shows each kind of year the chronicle tells apart.
    EXPECT_GT(hungerDeaths, 0);
    EXPECT_GT(oldAgeDeaths, 0);
    EXPECT_GT(births, 0);

    peer.NewColony();
    ASSERT_EQ(colony.History().Size(), 1u);
    ExpectRowShowsCounters(colony.History().Last(), colony.Counters());
}

// What a kept colony needs to bring its chronicle back.
TEST(ChronicleRecord, ClearAndAppendRestoreTheRows) {
    Chronicle chronicle;
    ChronicleRow a;
    a.year = 57;
    a.buildings = {1, 2, 3, 4, 5, 6};
    ChronicleRow b = a;
    b.year = 58;
    b.hungerDeaths = 3;
    chronicle.Append(a);
    chronicle.Append(b);
    EXPECT_EQ(chronicle.Rows(), (std::vector<ChronicleRow>{a, b}));
    EXPECT_EQ(chronicle.Last().Buildings(bkQuarry), 6);
    chronicle.Clear();
    EXPECT_TRUE(chronicle.Empty());
}

} // namespace
} // namespace colony
