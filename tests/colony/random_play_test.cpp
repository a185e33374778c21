// Many seeded games of random play through every action the window offers, under its enabling
// rules, with the colony's book-keeping checked after every action. A failure names its seed;
//   OLMARA_PLAY_SEED=N         replays that one game,
//   OLMARA_PLAY_GAMES=G        plays G games (default 40),
//   OLMARA_PLAY_ACTIONS=A      with A actions each (default 1200).
#include "random_game.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace colony {
namespace {

TEST(RandomPlay, KeepsTheBookkeepingThroughEveryAction) {
    const std::int64_t actions = EnvOr("OLMARA_PLAY_ACTIONS", 1200);
    const std::int64_t only = EnvOr("OLMARA_PLAY_SEED", -1);
    const std::int64_t games = only >= 0 ? 1 : EnvOr("OLMARA_PLAY_GAMES", 40);
    long long checks = 0;
    long long afterExtinction = 0;
    for (std::int64_t g = 0; g < games; ++g) {
        const auto seed = static_cast<std::uint64_t>(only >= 0 ? only : 1000 + g);
        RandomGame game(seed);
        ASSERT_TRUE(game.Play(actions))
            << "seed " << seed << "; replay with OLMARA_PLAY_SEED=" << seed;
        // FNV-1a of the final state: the same seed must print the same figure before and after
        // a change meant to keep the game's behaviour.
        const std::uint64_t digest = PlayDigest(game.Rules().State());
        std::printf("random play digest: seed %llu, %016llx\n",
                    static_cast<unsigned long long>(seed), static_cast<unsigned long long>(digest));
        checks += game.invariantChecks;
        afterExtinction += game.turnsAfterExtinction;
    }
    std::printf("random play: %lld games, %lld actions, %lld checks, %lld turns after extinction\n",
                static_cast<long long>(games), static_cast<long long>(games * actions), checks,
                afterExtinction);
    EXPECT_GT(afterExtinction, 0) << "no game died out: the long-dead case went untried";
}

TEST(RandomPlay, SameSeedAndActionsReplayTheSameGame) {
    for (const std::uint64_t seed : {7ULL, 1234ULL}) {
        RandomGame first(seed);
        RandomGame second(seed);
        ASSERT_TRUE(first.Play(800));
        ASSERT_TRUE(second.Play(800));
        EXPECT_EQ(first.Digest(), second.Digest()) << "seed " << seed;
    }
}

// Moved to the year before the last, a game played on takes its last turn and keeps its book
// after it, the turn refused, and its year never wraps.
TEST(RandomPlay, GoesOnIntoTheLastYearAndNeverWraps) {
    for (const std::uint64_t seed : {7ULL, 1234ULL}) {
        RandomGame played(seed);
        ASSERT_TRUE(played.Play(200));
        LoadedGame late{played.Rules().State(), kSaveVersion};
        late.state.counters[CounterId::God] = kLastYear - 1;
        late.state.chronicle.Clear();
        late.state.chronicle.Append(MakeChronicleRow(late.state.counters, YearTally{}));
        RandomGame resumed(seed);
        resumed.Load(std::move(late), played);
        std::int32_t year = kLastYear - 1;
        for (int i = 0; i < 100 && year != kLastYear; ++i) {
            ASSERT_TRUE(resumed.Continue(1)) << "seed " << seed;
            year = resumed.Rules().Counters()[CounterId::God];
        }
        ASSERT_EQ(year, kLastYear) << "seed " << seed << ": the last turn went untried";
        // Until a new colony, if the player founds one.
        for (int i = 0; i < 300; ++i) {
            ASSERT_TRUE(resumed.Continue(1)) << "seed " << seed;
            ASSERT_GE(resumed.Rules().Counters()[CounterId::God], 0) << "seed " << seed;
        }
    }
}

} // namespace
} // namespace colony
