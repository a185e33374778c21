// Going back through the journal: an undo on a colony of 100 000 records, and a return to years
// of a colony 10 000 years old, each replayed from the snapshots the game keeps in memory. Each
// figure is the mean of its timed runs in milliseconds; the budget is 100 ms for each, checked
// after the run, and a missed one exits non-zero.
#include "budgets.h"
#include "colony/game.h"
#include "colony/savegame.h"
#include "large_colony.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <map>
#include <string>

namespace colony {
namespace {

using Clock = std::chrono::steady_clock;
std::map<std::string, double> gMilliseconds;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The undo that replays most: the last command before a snapshot is due, three year turns and
// the browsing of the census after the last one.
void BM_UndoLarge(benchmark::State& state) {
    NullView view;
    Pcg32Random random(7);
    Game game(view, random);
    game.Load(LargeColony(100000, 20261222));
    for (int i = 0; i < 3; ++i) {
        game.Run(Command::Of(Verb::PassYear));
    }
    game.Run(Command::Of(Verb::OpenCensus));
    for (int i = 0; i < 58; ++i) {
        game.Run(Command::Of(Verb::NextCensusRecord));
    }
    game.Run(Command::Of(Verb::CloseCensus));
    const std::string played = SaveText(game.State());
    double total = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const bool undone = game.Run(Command::Of(Verb::Undo)).ran;
        const auto t1 = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        total += Milliseconds(t1 - t0);
        if (!undone || !game.Run(Command::Of(Verb::Redo)).ran) {
            state.SkipWithError("undo or redo refused");
            break;
        }
    }
    if (SaveText(game.State()) != played) {
        state.SkipWithError("undo and redo did not give back the colony played");
    }
    gMilliseconds["undo ms/100000"] = total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_UndoLarge)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Returns to years across a colony of 10 000 years, each followed (untimed) by the redo of all
// that it took back.
void BM_ReturnLong(benchmark::State& state) {
    NullView view;
    Pcg32Random random(7);
    Game game(view, random);
    game.Load(PlayedColony(10000, 20270103));
    // The snapshots a loaded colony makes at its first going back.
    game.Run(Command::Of(Verb::Undo));
    game.Run(Command::Of(Verb::Redo));
    constexpr std::array<std::int32_t, 6> kYears{100, 9999, 2500, 5000, 7777, 1};
    double total = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        const std::int32_t year = kYears[i++ % kYears.size()];
        const auto t0 = Clock::now();
        const bool returned = game.Run(Command::Return(year)).ran;
        const auto t1 = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        total += Milliseconds(t1 - t0);
        if (!returned || game.State().counters[CounterId::God] != year) {
            state.SkipWithError("the return did not reach its year");
            break;
        }
        while (game.Run(Command::Of(Verb::Redo)).ran) {
        }
    }
    gMilliseconds["return ms/10000 years"] = total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ReturnLong)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(12);

int CheckBudgets() {
    const Budget budgets[] = {
        {"undo ms/100000", 100.0, "undo, 100 000 records, milliseconds"},
        {"return ms/10000 years", 100.0, "return to a year of 10 000, milliseconds"},
    };
    return PrintBudgets(budgets, gMilliseconds) == 0 ? 0 : 1;
}

} // namespace
} // namespace colony

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return colony::CheckBudgets();
}
