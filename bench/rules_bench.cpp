// Speed of the rules on large colonies, each figure beside a plain walk over the same records
// measured in the same run. Budgets are checked after the run; a missed one exits non-zero.
#include "alloc_hook.h"
#include "budgets.h"
#include "shown/adviser.h"
#include "colony/colony.h"
#include "fake_view.h"
#include "scripted_random.h"
#include "year_turn.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace colony {
namespace {

using Clock = std::chrono::steady_clock;

struct Snapshot {
    std::vector<TColonist> colonists;
    ColonyCounters counters;
    std::array<std::array<TCell, kMapSize + 1>, kMapSize + 1> map{};
    std::int32_t housingCapacity = 0;
    std::int32_t housedCount = 0;
};

// How the living lie among the records. In play the living are those born in the last hundred
// years or so, at the end of the array, with a few long-lived elders before them; the scattered
// layout spreads them evenly, as a worst case for walks that skip the dead.
enum class Layout { Recent, Scattered };

// A colony of `records` colonists who ever lived: four in five dead; of the living, workers up to
// the places of the map, idle adults, children and homeless.
Snapshot MakeWorld(std::int32_t records, Layout layout) {
    NullView view;
    Pcg32Random random(20261222);
    Colony colony(view, random);
    ColonyTestPeer peer(colony);
    peer.Empty();
    ColonyCounters& c = peer.Counters();
    c[CounterId::God] = 500;
    c[CounterId::KFood] = 50000;

    struct Block {
        Kind kind;
        int count;
    };
    const Block blocks[] = {{bkHouse, 40}, {bkGranary, 10}, {bkField, 40},
                            {bkLodge, 18}, {bkSawmill, 18}, {bkQuarry, 18}};
    int placed = 0;
    std::int32_t workers[7] = {};
    for (const Block& b : blocks) {
        for (int i = 0; i < b.count; ++i, ++placed) {
            const int col = placed / kMapSize + 1;
            const int row = placed % kMapSize + 1;
            TCell& cell = peer.Map(col, row);
            cell.Kind = b.kind;
            cell.Title = Catalogue(b.kind).title;
            cell.Life = 1 + random.Random(Catalogue(b.kind).life);
            cell.Places = Catalogue(b.kind).places;
            if (IsProducing(b.kind)) {
                cell.Occupied = cell.Places;
                cell.Income = cell.Occupied * Catalogue(b.kind).rate;
                workers[b.kind] += cell.Occupied;
            }
        }
    }
    c[CounterId::KHoom] = 40;
    c[CounterId::KZakroma] = 10;
    c[CounterId::KPole] = 40;
    c[CounterId::KStorogka] = c[CounterId::KLesopilka] = c[CounterId::KKamenolomny] = 18;
    peer.HousingCapacity() = 40 * kHouseResidents;

    peer.Colonists().reserve(static_cast<std::size_t>(records) + 1);
    for (std::int32_t slot = 1; slot <= records; ++slot) {
        TColonist t;
        t.Name = text::MenNames[static_cast<std::size_t>(slot % 8)];
        t.Sex = static_cast<std::uint8_t>(slot % 2);
        std::int32_t kindOfLife = random.Random(100);
        if (layout == Layout::Recent) {
            // The last quarter of the slots holds nearly all of the living.
            const bool recent = static_cast<std::int64_t>(slot) * 4 > 3LL * records;
            const bool alive = random.Random(100) < (recent ? 79 : 1);
            kindOfLife = alive ? 80 + random.Random(20) : 0;
        }
        if (kindOfLife < 80) {
            t.Age = 20 + random.Random(60);
            t.Lifespan = t.Age;
            t.Job = text::kDead;
            t.Homeless = static_cast<std::uint8_t>(random.Random(4) == 0);
            t.BuriedYear = 1 + random.Random(500);
        } else {
            t.Alive = 1;
            t.Age = 16 + random.Random(60);
            t.Lifespan = t.Age + 1 + random.Random(60);
            t.Job = text::kIdle;
            if (kindOfLife < 85) {
                t.Homeless = 1;
                ++c[CounterId::KBOMG];
            } else if (kindOfLife < 90) {
                t.Age = random.Random(16);
                t.Job = text::kChild;
                ++c[CounterId::Deti];
                ++peer.HousedCount();
            } else {
                ++peer.HousedCount();
                for (const Kind kind : kProducingKinds) {
                    if (workers[kind] > 0) {
                        --workers[kind];
                        t.Job = Catalogue(kind).trade;
                        break;
                    }
                }
                if (t.Job == text::kIdle) {
                    ++c[CounterId::KChelSV];
                }
            }
            ++c[CounterId::KChelovek];
        }
        peer.AddColonist(t);
    }

    Snapshot s;
    s.colonists = peer.Colonists();
    s.counters = c;
    for (int col = 1; col <= kMapSize; ++col) {
        for (int row = 1; row <= kMapSize; ++row) {
            s.map[col][row] = peer.Map(col, row);
        }
    }
    s.housingCapacity = peer.HousingCapacity();
    s.housedCount = peer.HousedCount();
    return s;
}

void Restore(ColonyTestPeer& peer, const Snapshot& s) {
    peer.Colonists() = s.colonists;
    peer.Counters() = s.counters;
    for (int col = 1; col <= kMapSize; ++col) {
        for (int row = 1; row <= kMapSize; ++row) {
            peer.Map(col, row) = s.map[col][row];
        }
    }
    peer.HousingCapacity() = s.housingCapacity;
    peer.HousedCount() = s.housedCount;
    peer.PendingCommand() = 0;
    peer.Settle();
}

// The baseline: one pass over every record that reads every field.
std::int64_t Walk(const std::vector<TColonist>& colonists) {
    std::int64_t sum = 0;
    for (std::size_t i = 1; i < colonists.size(); ++i) {
        const TColonist& t = colonists[i];
        sum += static_cast<std::int64_t>(t.Name.size()) + t.Name.bytes()[0] + t.Sex + t.Age +
               t.Lifespan + static_cast<std::int64_t>(t.Job.size()) + t.Job.bytes()[0] +
               t.Homeless + t.Alive + t.BuriedYear;
    }
    return sum;
}

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

const Snapshot& World(std::int32_t records, Layout layout) {
    static std::map<std::pair<std::int32_t, Layout>, Snapshot> worlds;
    const auto key = std::make_pair(records, layout);
    auto it = worlds.find(key);
    if (it == worlds.end()) {
        it = worlds.emplace(key, MakeWorld(records, layout)).first;
    }
    return it->second;
}

std::map<std::string, double> gRatios;
std::map<std::string, double> gFigures;

// Times `action` on a fresh copy of the world each iteration, and the walk beside it.
template <typename Prepare, typename Action>
void CompareWithWalk(benchmark::State& state, const std::string& name, Layout layout,
                     Prepare prepare, Action action) {
    const auto records = static_cast<std::int32_t>(state.range(0));
    const Snapshot& world = World(records, layout);
    NullView view;
    Pcg32Random random(7);
    Colony colony(view, random);
    ColonyTestPeer peer(colony);
    peer.Empty();
    double actionTotal = 0;
    double walkTotal = 0;
    long long allocations = 0;
    for (auto _ : state) {
        Restore(peer, world);
        prepare(colony, peer);
        const long long before = AllocationCount();
        const auto t0 = Clock::now();
        action(colony, peer);
        const auto t1 = Clock::now();
        allocations += AllocationCount() - before;
        benchmark::DoNotOptimize(Walk(peer.Colonists()));
        const auto t2 = Clock::now();
        actionTotal += Seconds(t1 - t0);
        walkTotal += Seconds(t2 - t1);
        state.SetIterationTime(Seconds(t1 - t0));
    }
    const double ratio = walkTotal > 0 ? actionTotal / walkTotal : 0;
    state.counters["walk_ratio"] = ratio;
    state.counters["allocs"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    gRatios[name + "/" + std::to_string(records)] = ratio;
    gFigures[name + " allocs/" + std::to_string(records)] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void BM_YearTurn(benchmark::State& state) {
    CompareWithWalk(
        state, "turn", Layout::Recent, [](Colony&, ColonyTestPeer&) {},
        [](Colony&, ColonyTestPeer& p) { p.PassYear(); });
}
BENCHMARK(BM_YearTurn)
    ->Arg(15)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_YearTurnScattered(benchmark::State& state) {
    CompareWithWalk(
        state, "turn scattered", Layout::Scattered, [](Colony&, ColonyTestPeer&) {},
        [](Colony&, ColonyTestPeer& p) { p.PassYear(); });
}
BENCHMARK(BM_YearTurnScattered)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The turn that the page's WebAssembly benchmark times beside this one (bench/web/run.sh): a fixed
// number of turns, so that both run the same ones.
void BM_YearTurnLarge(benchmark::State& state) {
    static bench::YearTurns turns(bench::kTurnRecords);
    for (auto _ : state) {
        state.SetIterationTime(turns.Turn());
    }
    state.counters["check"] = static_cast<double>(turns.Check());
}
BENCHMARK(BM_YearTurnLarge)
    ->Iterations(bench::kTurnsPerRound)
    ->Repetitions(bench::kTurnRounds)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The colony's text at a save point, which the page's WebAssembly benchmark times beside this one
// with its handing over to the page.
void BM_SaveTextLarge(benchmark::State& state) {
    static bench::SaveTexts saves(bench::kSaveRecords);
    for (auto _ : state) {
        state.SetIterationTime(saves.Write([](const std::string& text) {
            benchmark::DoNotOptimize(text.data());
        }));
    }
    state.counters["check"] = static_cast<double>(saves.Check());
}
BENCHMARK(BM_SaveTextLarge)
    ->Iterations(bench::kSavesPerRound)
    ->Repetitions(bench::kSaveRounds)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A sawmill's dialog copy taken, so ">>>" and "<<<" both pass their limits and scan.
void OpenSawmill(ColonyTestPeer& peer, std::int32_t occupied) {
    TCell& cell = peer.Map(12, 12);
    cell = TCell{};
    cell.X = CellOrigin(12);
    cell.Y = cell.X;
    cell.Kind = bkSawmill;
    cell.Title = Catalogue(bkSawmill).title;
    cell.Life = 5;
    cell.Places = 10;
    cell.Occupied = occupied;
    peer.HandOverPress(12, 12); // opens the dialog on it
}

void BM_AssignScan(benchmark::State& state) {
    CompareWithWalk(
        state, "assign", Layout::Recent, [](Colony&, ColonyTestPeer& p) { OpenSawmill(p, 0); },
        [](Colony&, ColonyTestPeer& p) { p.PutWorkerOn(); });
}
BENCHMARK(BM_AssignScan)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ReleaseScan(benchmark::State& state) {
    CompareWithWalk(
        state, "release", Layout::Recent, [](Colony&, ColonyTestPeer& p) { OpenSawmill(p, 5); },
        [](Colony&, ColonyTestPeer& p) { p.TakeWorkerOff(); });
}
BENCHMARK(BM_ReleaseScan)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The warnings the adviser works out after every command, from the records of the living.
void BM_Advise(benchmark::State& state) {
    CompareWithWalk(
        state, "advise", Layout::Recent, [](Colony&, ColonyTestPeer&) {},
        [](Colony& c, ColonyTestPeer&) {
            benchmark::DoNotOptimize(Advise(c.State(), c.LivingSlots()));
        });
}
BENCHMARK(BM_Advise)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_NewColony(benchmark::State& state) {
    NullView view;
    Pcg32Random random(3);
    Colony colony(view, random);
    ColonyTestPeer peer(colony);
    for (auto _ : state) {
        peer.NewColony();
    }
}
BENCHMARK(BM_NewColony)->Unit(benchmark::kMicrosecond);

void BM_BuildByPress(benchmark::State& state) {
    NullView view;
    Pcg32Random random(3);
    Colony colony(view, random);
    ColonyTestPeer peer(colony);
    peer.NewColony();
    for (auto _ : state) {
        state.PauseTiming();
        if (colony.Log().size() > 1000) {
            peer.NewColony();
        }
        peer.Counters()[CounterId::KFood] = peer.Counters()[CounterId::KDerevo] = 100000;
        peer.Counters()[CounterId::KKamen] = peer.Counters()[CounterId::KShkura] = 100000;
        state.ResumeTiming();
        peer.ChooseBuilding(bkHouse);
        peer.PressMap(200, 200);
        state.PauseTiming();
        peer.ChooseDemolish();
        peer.PressMap(200, 200);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildByPress)->Unit(benchmark::kMicrosecond);

// Appending a year's row, from a chronicle of N rows to one of 2N: the growth of its storage is
// paid for in the figure as it is in play. Beside it the same rows go into storage made ready for
// them beforehand, which is what writing a row costs at the least.
void BM_ChronicleAppend(benchmark::State& state) {
    const auto years = static_cast<std::size_t>(state.range(0));
    ChronicleRow row;
    row.living = 120;
    row.food = 25000;
    double appendTotal = 0;
    double floorTotal = 0;
    for (auto _ : state) {
        Chronicle chronicle;
        for (std::size_t i = 0; i < years; ++i) {
            chronicle.Append(row);
        }
        std::vector<ChronicleRow> ready;
        ready.reserve(2 * years);
        ready.resize(years);
        const auto t0 = Clock::now();
        for (std::size_t i = 0; i < years; ++i) {
            row.year = static_cast<std::int32_t>(i);
            chronicle.Append(row);
        }
        benchmark::DoNotOptimize(chronicle.Rows().data());
        const auto t1 = Clock::now();
        for (std::size_t i = 0; i < years; ++i) {
            row.year = static_cast<std::int32_t>(i);
            ready.push_back(row);
        }
        benchmark::DoNotOptimize(ready.data());
        const auto t2 = Clock::now();
        appendTotal += Seconds(t1 - t0);
        floorTotal += Seconds(t2 - t1);
        state.SetIterationTime(Seconds(t1 - t0));
    }
    const double perRow =
        appendTotal / static_cast<double>(years) / static_cast<double>(state.iterations());
    const double ratio = floorTotal > 0 ? appendTotal / floorTotal : 0;
    state.counters["ns_per_row"] = perRow * 1e9;
    state.counters["ready_ratio"] = ratio;
    gFigures["chronicle append ns/" + std::to_string(years)] = perRow * 1e9;
    gFigures["chronicle append ratio/" + std::to_string(years)] = ratio;
}
BENCHMARK(BM_ChronicleAppend)->Arg(10)->Arg(100000)->UseManualTime()->Unit(benchmark::kMicrosecond);

int CheckBudgets() {
    const Budget budgets[] = {
        {"turn/1000000", 3.0, "year turn at 1 000 000 records, times the walk"},
        {"assign/1000000", 2.0, "\">>>\" scan at 1 000 000 records, times the walk"},
        {"release/1000000", 2.0, "\"<<<\" scan at 1 000 000 records, times the walk"},
        {"advise/1000000", 1.5, "the adviser at 1 000 000 records, times the walk"},
    };
    int missed = PrintBudgets(budgets, gRatios);
    if (const auto it = gRatios.find("turn scattered/1000000"); it != gRatios.end()) {
        std::printf("  %-50s %6.2f (no budget: the living spread evenly)\n",
                    "year turn at 1 000 000 scattered records", it->second);
    }
    // Allocations must not grow with the number of records, apart from the array's growth.
    const auto small = gFigures.find("turn allocs/1000");
    const auto large = gFigures.find("turn allocs/1000000");
    if (small != gFigures.end() && large != gFigures.end()) {
        const bool ok = large->second <= small->second + 64;
        missed += ok ? 0 : 1;
        std::printf("  %-50s %6.0f vs %.0f at 1 000 %s\n",
                    "heap allocations in a turn at 1 000 000 records", large->second, small->second,
                    ok ? "ok" : "MISSED");
    }
    // A year's row costs the same to append to a long chronicle as to a short one, against what
    // writing it costs at that length: a long one's rows lie in memory that is colder anyway.
    const auto shortOne = gFigures.find("chronicle append ratio/10");
    const auto longOne = gFigures.find("chronicle append ratio/100000");
    if (shortOne != gFigures.end() && longOne != gFigures.end()) {
        const bool ok = longOne->second <= 1.5 * shortOne->second;
        missed += ok ? 0 : 1;
        std::printf("  %-50s %6.2f vs %.2f at year 10 (budget 1.5 x) %s\n",
                    "chronicle append at year 100 000, times a write", longOne->second,
                    shortOne->second, ok ? "ok" : "MISSED");
        std::printf("  %-50s %6.1f ns vs %.1f ns at year 10\n", "  that is, a row",
                    gFigures["chronicle append ns/100000"], gFigures["chronicle append ns/10"]);
    }
    std::printf("  %-50s %6zu bytes (budget 40) %s\n", "colonist record", sizeof(TColonist),
                sizeof(TColonist) <= 40 ? "ok" : "MISSED");
    return missed == 0 ? 0 : 1;
}

static_assert(sizeof(TColonist) <= 40, "a colonist record fits in 40 bytes");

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
