// The counters are 32-bit numbers that wrap as two's complement; driving one past its limit must
// never be undefined behaviour (the sanitizer build runs this too).
#include "colony/game.h"
#include "rules_fixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace colony {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

class Wrap : public RulesTest {};

TEST_F(Wrap, YieldsPastTheTopWrapToTheBottom) {
    Build(1, 1, bkLodge);
    Build(1, 2, bkSawmill);
    Build(1, 3, bkQuarry);
    Staff(1, 1, 10); // 50 hides a year
    Staff(1, 2, 10); // 200 wood
    Staff(1, 3, 10); // 100 stone
    ColonyCounters& c = peer.Counters();
    c[CounterId::KShkura] = kMax - 9;
    c[CounterId::KDerevo] = kMax;
    c[CounterId::KKamen] = kMax - 100;
    Turn();
    EXPECT_EQ(c[CounterId::KShkura], kMin + 40);
    EXPECT_EQ(c[CounterId::KDerevo], kMin + 199);
    EXPECT_EQ(c[CounterId::KKamen], kMax);
    EXPECT_EQ(view.Counter(CounterId::KShkura), std::to_string(kMin + 40));
}

TEST_F(Wrap, CostsTakenFromTheBottomWrapToTheTop) {
    ColonyCounters& c = peer.Counters();
    c[CounterId::KDerevo] = kMin + 50;
    c[CounterId::KKamen] = kMin;
    c[CounterId::KShkura] = kMin + 59;
    c[CounterId::KFood] = kMin + 4999;
    peer.Map(6, 6).Kind = bkHouse;
    peer.PlaceBuilding(6, 6);
    EXPECT_EQ(c[CounterId::KDerevo], kMax - 49);
    EXPECT_EQ(c[CounterId::KKamen], kMax - 39);
    EXPECT_EQ(c[CounterId::KShkura], kMax);
    EXPECT_EQ(c[CounterId::KFood], kMax);
}

// The year alone stops at its top: a year before the colony would be no game at all.
TEST_F(Wrap, TheYearCounterStopsAtItsTopAndSaysSo) {
    peer.Counters()[CounterId::God] = kMax - 1;
    EXPECT_TRUE(Enabled(colony.State()).turn);
    Turn();
    EXPECT_EQ(peer.Counters()[CounterId::God], kMax);
    EXPECT_EQ(view.Counter(CounterId::God), "2147483647 год со дня основания колонии");
    EXPECT_EQ(view.log.back(), "Колония дожила до последнего года, который может счесть игра: "
                               "ходов больше не будет.");
    EXPECT_FALSE(Enabled(colony.State()).turn);
}

TEST_F(Wrap, HungerAtTheBottomOfLifespanWrapsWithoutFault) {
    const std::int32_t slot = Settle(kMan, 30, text::kIdle, 0, kMin + 5);
    Turn();
    // Lifespan wraps to the top, so the hungry colonist lives on.
    EXPECT_EQ(colony.Colonist(slot).Lifespan, kMax - 4);
    EXPECT_EQ(colony.Colonist(slot).Alive, 1);
}

} // namespace
} // namespace colony
