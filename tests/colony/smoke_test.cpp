/*
 * Founds one colony through NewClick with a recording view and a seeded generator, then checks its
 * people, log and food.
 */
#include "fake_view.h"

#include <gtest/gtest.h>

namespace colony {
namespace {

TEST(NewColony, StartsWithFifteenFoundersAndThirteenLogLines) {
    RecordingView view;
    Pcg32Random random(1);
    Colony colony(view, random);
    colony.NewClick();
    EXPECT_EQ(colony.ColonistCount(), 15);
    EXPECT_EQ(colony.Log().size(), 13U);
    EXPECT_EQ(view.Counter(CounterId::KFood), "10000");
}

} // namespace
} // namespace colony
