// The chronicle's tab "Жители" over a colony of 1 000 000 records (four in five dead): following a
// year turn while sorted by a column, sorting by each column, and filtering, each beside a plain
// baseline over the same records in the same run. Budgets are checked after the run; a missed
// one exits non-zero.
#include "budgets.h"
#include "large_colony.h"
#include "window/chronicle/people.h"

#include "colony/random.h"
#include "colony/texts.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
using colony::TColonist;
using olmara::PeopleModel;

constexpr std::int32_t kRecords = 1'000'000;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// A large colony's records and the people's model over them, read as the game gives them. Its
// years are played by Age(): the turn's own rules would starve this colony within a few years,
// and the figure wants the living as many as at the start.
struct World {
    std::vector<TColonist> records;
    colony::Pcg32Random random{20261225};
    std::int32_t year = 500;
    std::unique_ptr<PeopleModel> model;

    World() : records(colony::LargeColony(kRecords, 7).colonists) {
        records.erase(records.begin()); // slot 0 is never used
        model = std::make_unique<PeopleModel>([this] { return Records(); });
    }
    std::span<const TColonist> Records() const { return records; }

    // What a year does to the records: the living age, one in a hundred dies, as many are born
    // at the end.
    void Age() {
        ++year;
        std::int32_t deaths = 0;
        for (TColonist& c : records) {
            if (c.Alive == 0) {
                continue;
            }
            ++c.Age;
            if (random.Random(100) == 0) {
                c.Alive = 0;
                c.Job = colony::text::kDead;
                c.BuriedYear = year;
                ++deaths;
            }
        }
        for (; deaths > 0; --deaths) {
            TColonist child;
            child.Sex = static_cast<std::uint8_t>(random.Random(2));
            child.Name = colony::text::WomenNames[static_cast<std::size_t>(random.Random(8))];
            child.Job = colony::text::kChild;
            child.Alive = 1;
            child.Lifespan = 60;
            records.push_back(child);
        }
    }
};

World& TheWorld() {
    static World world;
    return world;
}

std::map<std::string, double> gSeconds; // per operation, by figure

void Record(benchmark::State& state, const std::string& figure, double total) {
    gSeconds[figure] = total / static_cast<double>(state.iterations());
    state.counters["records"] = static_cast<double>(TheWorld().Records().size());
}

// A record's sort key for the baselines: its age, then its place.
std::uint64_t AgeKey(std::span<const TColonist> records, std::size_t i) {
    return std::uint64_t{static_cast<std::uint32_t>(records[i].Age)} << 32 | i;
}

// What re-sorting the living after a turn needs at the least: a walk over every record that
// reads whether it lives, and a sort of the living's keys.
void BM_PlainWalkAndSortLiving(benchmark::State& state) {
    const std::span<const TColonist> records = TheWorld().Records();
    std::vector<std::uint64_t> keys;
    double total = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        keys.clear();
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (records[i].Alive == 1) {
                keys.push_back(AgeKey(records, i));
            }
        }
        std::sort(keys.begin(), keys.end());
        benchmark::DoNotOptimize(keys.data());
        total += Seconds(Clock::now() - t0);
    }
    Record(state, "walk and sort the living", total);
}
BENCHMARK(BM_PlainWalkAndSortLiving)->Unit(benchmark::kMillisecond);

// A plain sort of as many keys as there are records, in the order of the records' ages.
void BM_PlainSortAll(benchmark::State& state) {
    const std::span<const TColonist> records = TheWorld().Records();
    std::vector<std::uint64_t> keys(records.size());
    double total = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (std::size_t i = 0; i < records.size(); ++i) {
            keys[i] = AgeKey(records, i);
        }
        std::sort(keys.begin(), keys.end());
        benchmark::DoNotOptimize(keys.data());
        total += Seconds(Clock::now() - t0);
    }
    Record(state, "sort all", total);
}
BENCHMARK(BM_PlainSortAll)->Unit(benchmark::kMillisecond);

// A year of the colony (not timed), then the model told of it, sorted by age.
void BM_FollowATurn(benchmark::State& state) {
    World& world = TheWorld();
    world.model->sort(PeopleModel::cAge, Qt::DescendingOrder);
    double total = 0;
    for (auto _ : state) {
        world.Age();
        const auto t0 = Clock::now();
        world.model->Follow();
        total += Seconds(Clock::now() - t0);
        benchmark::DoNotOptimize(world.model->rowCount());
    }
    Record(state, "follow a turn", total);
}
BENCHMARK(BM_FollowATurn)->Unit(benchmark::kMillisecond);

// Sorted afresh by one column, from the order of the census.
void BM_SortBy(benchmark::State& state) {
    World& world = TheWorld();
    const auto column = static_cast<int>(state.range(0));
    double total = 0;
    for (auto _ : state) {
        world.model->sort(PeopleModel::cNumber, Qt::AscendingOrder);
        const auto t0 = Clock::now();
        world.model->sort(column, Qt::AscendingOrder);
        total += Seconds(Clock::now() - t0);
    }
    Record(state, "sort by " + std::to_string(column), total);
}
BENCHMARK(BM_SortBy)
    ->DenseRange(PeopleModel::cName, PeopleModel::cLife)
    ->Unit(benchmark::kMillisecond);

// Sorted by name, the ploughmen only, then everyone again.
void BM_FilterAJob(benchmark::State& state) {
    World& world = TheWorld();
    world.model->sort(PeopleModel::cName, Qt::AscendingOrder);
    PeopleModel::Filter ploughmen;
    ploughmen.job = colony::text::kPloughman;
    double total = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        world.model->SetFilter(ploughmen);
        world.model->SetFilter({});
        total += Seconds(Clock::now() - t0) / 2;
    }
    Record(state, "filter", total);
}
BENCHMARK(BM_FilterAJob)->Unit(benchmark::kMillisecond);

// A screenful of rows read, as the table reads them, sorted by name.
void BM_ScreenOfRows(benchmark::State& state) {
    World& world = TheWorld();
    world.model->sort(PeopleModel::cName, Qt::AscendingOrder);
    int first = 0;
    double total = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int row = first; row < first + 40; ++row) {
            for (int c = 0; c < PeopleModel::kColumns; ++c) {
                benchmark::DoNotOptimize(world.model->index(row, c).data());
            }
        }
        total += Seconds(Clock::now() - t0);
        first = (first + 40037) % (world.model->rowCount() - 40);
    }
    Record(state, "screen", total);
}
BENCHMARK(BM_ScreenOfRows)->Unit(benchmark::kMicrosecond);

int CheckBudgets() {
    std::printf("\nAt %d records, in milliseconds:\n", kRecords);
    for (const auto& [figure, seconds] : gSeconds) {
        std::printf("  %-28s %10.3f\n", figure.c_str(), seconds * 1e3);
    }
    std::map<std::string, double> ratios;
    const auto ratio = [&](const std::string& key, const std::string& figure,
                           const std::string& base) {
        const auto f = gSeconds.find(figure);
        const auto b = gSeconds.find(base);
        if (f != gSeconds.end() && b != gSeconds.end()) {
            ratios[key] = f->second / b->second;
        }
    };
    ratio("follow", "follow a turn", "walk and sort the living");
    double slowest = 0;
    for (int c = PeopleModel::cName; c <= PeopleModel::cLife; ++c) {
        ratio("sort " + std::to_string(c), "sort by " + std::to_string(c), "sort all");
        slowest = std::max(slowest, ratios["sort " + std::to_string(c)]);
    }
    if (slowest > 0) {
        ratios["sort"] = slowest;
    }
    ratio("filter", "filter", "sort all");
    const Budget budgets[] = {
        {"follow", 2.0, "follow a turn, times the walk and sort of the living"},
        {"sort", 2.0, "sort by the slowest column, times a plain sort of all"},
        {"filter", 1.0, "filter by an occupation, times a plain sort of all"},
    };
    return PrintBudgets(budgets, ratios) == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return CheckBudgets();
}
