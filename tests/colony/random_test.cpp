// The generator: the same seed must give the same game everywhere, and every draw in range.
#include "colony/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <vector>

namespace colony {
namespace {

// The generator is taken by reference and moves on, so successive calls continue one sequence and
// do not start it again.
std::vector<std::int32_t> Draws(Pcg32Random& random, std::int32_t bound, int count) {
    std::vector<std::int32_t> out;
    for (int i = 0; i < count; ++i) {
        out.push_back(random.Random(bound));
    }
    return out;
}

// Pins the raw sequence to fixed numbers, so any change to seeding or stepping shows, even one
// whose draws would still look random. Zero must work as a seed too.
TEST(Pcg32Golden, RawOutputsOfFixedSeeds) {
    Pcg32Random a(42);
    const std::vector<std::uint32_t> expected42 = {3270867926U, 1795671209U, 1924641435U,
                                                   1143034755U, 4121910957U};
    for (std::uint32_t want : expected42) {
        EXPECT_EQ(a.Next(), want);
    }
    Pcg32Random b(0);
    const std::vector<std::uint32_t> expected0 = {3894649422U, 2055130073U, 2315086854U};
    for (std::uint32_t want : expected0) {
        EXPECT_EQ(b.Next(), want);
    }
}

TEST(Pcg32Golden, BoundedDrawsOfFixedSeeds) {
    Pcg32Random a(42);
    // These follow from the raw outputs of seed 42 above: 3270867926, 1795671209 and 1924641435
    // leave 6, 9 and 5 when divided by 10.
    EXPECT_EQ(Draws(a, 10, 8), (std::vector<std::int32_t>{6, 9, 5, 5, 7, 6, 0, 1}));

    // One generator through several bounds, as a game draws them.
    Pcg32Random b(20261222);
    EXPECT_EQ(Draws(b, 2, 8), (std::vector<std::int32_t>{0, 0, 0, 1, 1, 0, 1, 0}));
    // Depends on the eight draws before it; reordering these checks changes the expected numbers.
    EXPECT_EQ(Draws(b, 8, 4), (std::vector<std::int32_t>{0, 5, 0, 3}));
    EXPECT_EQ(Draws(b, std::numeric_limits<std::int32_t>::max(), 3),
              (std::vector<std::int32_t>{1282708221, 1939433100, 988468873}));
    EXPECT_EQ(Draws(b, 3, 4), (std::vector<std::int32_t>{0, 1, 2, 1}));
}

TEST(Pcg32Range, AwkwardBoundsStayInRangeAndReachEveryValue) {
    const std::int32_t bounds[] = {1, 2, 3, 7, 250, std::numeric_limits<std::int32_t>::max()};
    Pcg32Random random(7);
    for (std::int32_t n : bounds) {
        SCOPED_TRACE(n);
        std::set<std::int32_t> seen;
        bool upperHalf = false;
        for (int i = 0; i < 4000; ++i) {
            const std::int32_t v = random.Random(n);
            ASSERT_GE(v, 0);
            ASSERT_LT(v, n);
            seen.insert(v);
            // For a bound of 1 the half is 0, so the only possible value counts as well.
            upperHalf = upperHalf || v >= n / 2;
        }
        // The largest bound has far more values than 4000 draws can reach, so there only the range
        // and the upper half are checked.
        if (n <= 250) {
            EXPECT_EQ(seen.size(), static_cast<std::size_t>(n));
        }
        EXPECT_TRUE(upperHalf);
    }
}

TEST(Pcg32Range, NoBoundGivesZero) {
    Pcg32Random random(3);
    EXPECT_EQ(random.Random(0), 0);
    EXPECT_EQ(random.Random(-5), 0);
    // The smallest integer has no positive counterpart, so code that negated the bound would
    // overflow here.
    EXPECT_EQ(random.Random(std::numeric_limits<std::int32_t>::min()), 0);
}

} // namespace
} // namespace colony
