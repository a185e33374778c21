// Saving and loading colonies of 1 000, 100 000 and 1 000 000 records, and loading one of
// 10 000 years with its journal, each beside plain write() or read() and splitting into lines of
// the same bytes, measured in pairs in the same run; the figure is the median of the pairs'
// ratios. The fsync is left out of both and measured on its own. An undo and a return to a year
// are timed in milliseconds. Budgets are checked after the run; a missed one exits non-zero.
#include "budgets.h"
#include "colony/game.h"
#include "colony/savegame.h"
#include "large_colony.h"
#include "scripted_random.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <vector>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace colony {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// The median of the ratios of each iteration: both sides of a pair run back to back, so a
// burst of work elsewhere on the machine spoils one pair, not the figure.
double MedianRatio(std::vector<double> ratios) {
    if (ratios.empty()) {
        return 0;
    }
    std::sort(ratios.begin(), ratios.end());
    const std::size_t n = ratios.size();
    // Sorting first makes the middle index the median; with an even count the two middle values
    // are averaged: 1.2, 3.0, 1.4, 1.6 sort to 1.2, 1.4, 1.6, 3.0, and (1.4 + 1.6) / 2 gives 1.5.
    return n % 2 == 1 ? ratios[n / 2] : (ratios[n / 2 - 1] + ratios[n / 2]) / 2;
}

// A file beside the benchmark's working folder, on the disk the game would write to.
std::string BenchFile(const char* name) {
    const char* dir = std::getenv("OLMARA_BENCH_DIR");
    return std::string(dir != nullptr ? dir : ".") + "/" + name;
}

struct World {
    NullView view;
    ScriptedRandom random;
    Colony colony{view, random};
    std::string text;
};

World& WorldOf(std::int32_t records) {
    static std::map<std::int32_t, std::unique_ptr<World>> worlds;
    auto& w = worlds[records];
    if (!w) {
        w = std::make_unique<World>();
        ColonyState large = LargeColony(records, 20261222);
        large.randomState = 42;
        w->colony.Restore(std::move(large));
        w->text = SaveText(w->colony.State());
    }
    return *w;
}

// write() may accept fewer bytes than it was offered, so the accepted part is dropped and the rest
// offered again: if 6 of 10 bytes go out, the next call gets the last 4. An empty piece succeeds
// without a call.
bool WriteAll(int fd, std::string_view piece) {
    while (!piece.empty()) {
        const ssize_t n = ::write(fd, piece.data(), piece.size());
        if (n <= 0) {
            return false;
        }
        piece.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The plain write: the same bytes in the same pieces of a megabyte.
bool PlainWrite(int fd, std::string_view text) {
    constexpr std::size_t kPiece = std::size_t{1} << 20;
    // substr shortens the last piece by itself: 2.5 MiB of text goes out as 1, 1 and 0.5 MiB.
    for (std::size_t at = 0; at < text.size(); at += kPiece) {
        if (!WriteAll(fd, text.substr(at, kPiece))) {
            return false;
        }
    }
    return true;
}

// O_TRUNC empties a file left by the previous iteration, so each pass writes from nothing. A
// failed open gives -1, on which write() fails in turn, and WriteAll then returns false.
int OpenForWriting(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

std::string ReadWhole(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // Zeroed so that after a failed open the size stays 0 and the result is an empty string.
    struct stat st {};
    ::fstat(fd, &st);
    std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t got = 0;
    // Repeats because read() may return less than was asked for; got is both the count so far and
    // the offset of the next read.
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n <= 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // Cuts off the zero filling if the file ended before the size fstat gave.
    bytes.resize(got);
    return bytes;
}

// Keyed by benchmark and record count, such as "save/1000"; CheckBudgets looks the ratios up under
// the same strings, so a key must change in both places.
std::map<std::string, double> gRatios;
std::map<std::string, double> gFigures;

void BM_Save(benchmark::State& state) {
    const auto records = static_cast<std::int32_t>(state.range(0));
    World& w = WorldOf(records);
    const std::string saveFile = BenchFile("saves_bench.save");
    const std::string plainFile = BenchFile("saves_bench.plain");
    double saveTotal = 0;
    std::vector<double> ratios;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        int fd = OpenForWriting(saveFile);
        const bool saved = WriteSave(w.colony.State(), [fd](std::string_view piece) {
                               return WriteAll(fd, piece);
                           }).whole;
        ::close(fd);
        const auto t1 = Clock::now();
        fd = OpenForWriting(plainFile);
        const bool written = PlainWrite(fd, w.text);
        ::close(fd);
        const auto t2 = Clock::now();
        if (!saved || !written) {
            state.SkipWithError("cannot write beside the benchmark");
            break;
        }
        saveTotal += Seconds(t1 - t0);
        ratios.push_back(Seconds(t1 - t0) / Seconds(t2 - t1));
        state.SetIterationTime(Seconds(t1 - t0));
    }
    const double ratio = MedianRatio(ratios);
    state.counters["write_ratio"] = ratio;
    state.counters["bytes_per_record"] =
        static_cast<double>(w.text.size()) / static_cast<double>(records);
    gRatios["save/" + std::to_string(records)] = ratio;
    gFigures["bytes/" + std::to_string(records)] =
        static_cast<double>(w.text.size()) / static_cast<double>(records);
    gFigures["save ms/" + std::to_string(records)] =
        1000 * saveTotal / static_cast<double>(state.iterations());
    ::unlink(saveFile.c_str());
    ::unlink(plainFile.c_str());
}
BENCHMARK(BM_Save)->Arg(1000)->Arg(100000)->Arg(1000000)->UseManualTime()->Unit(
    benchmark::kMillisecond);

// The load of `text` beside the plain read of its bytes, as the ratio `key` and its figure.
void TimeLoad(benchmark::State& state, const std::string& text, const std::string& key) {
    const std::string file = BenchFile("saves_bench.load");
    {
        const int fd = OpenForWriting(file);
        PlainWrite(fd, text);
        ::close(fd);
    }
    NullView view;
    ScriptedRandom random;
    Colony colony(view, random);
    double loadTotal = 0;
    std::vector<double> ratios;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        {
            const std::string text = ReadWhole(file);
            LoadResult loaded = ReadSave(text);
            if (loaded.error) {
                state.SkipWithError(loaded.error->reason.c_str());
                break;
            }
            colony.Restore(std::move(loaded.game.state));
        }
        const auto t1 = Clock::now();
        {
            const std::string text = ReadWhole(file);
            std::vector<std::string_view> lines;
            for (std::size_t at = 0; at < text.size();) {
                const auto* nl =
                    static_cast<const char*>(std::memchr(text.data() + at, '\n', text.size() - at));
                const std::size_t end =
                    nl != nullptr ? static_cast<std::size_t>(nl - text.data()) : text.size();
                lines.emplace_back(text.data() + at, end - at);
                at = end + 1;
            }
            benchmark::DoNotOptimize(lines.data());
        }
        const auto t2 = Clock::now();
        (void)colony.TakeState();
        loadTotal += Seconds(t1 - t0);
        ratios.push_back(Seconds(t1 - t0) / Seconds(t2 - t1));
        state.SetIterationTime(Seconds(t1 - t0));
    }
    const double ratio = MedianRatio(ratios);
    state.counters["read_ratio"] = ratio;
    gRatios["load/" + key] = ratio;
    gFigures["load ms/" + key] = 1000 * loadTotal / static_cast<double>(state.iterations());
    ::unlink(file.c_str());
}

void BM_Load(benchmark::State& state) {
    const auto records = static_cast<std::int32_t>(state.range(0));
    TimeLoad(state, WorldOf(records).text, std::to_string(records));
}
BENCHMARK(BM_Load)->Arg(1000)->Arg(100000)->Arg(1000000)->UseManualTime()->Unit(
    benchmark::kMillisecond);

// A colony of 10 000 years played through the game, its journal whole: what the journal costs the
// file and the load.
constexpr std::int32_t kJournalYears = 10000;

const ColonyState& Played10000() {
    static const ColonyState played = PlayedColony(kJournalYears, 20270103);
    return played;
}

void BM_LoadJournal(benchmark::State& state) {
    const ColonyState& played = Played10000();
    static const std::string text = SaveText(played);
    const std::string key = std::to_string(kJournalYears) + " years";
    ColonyState bare = played;
    bare.journal.founded = false; // the same colony with a journal that keeps no commands
    const std::size_t without = SaveText(bare).size();
    gFigures["file bytes/" + key] = static_cast<double>(text.size());
    gFigures["file bytes without journal/" + key] = static_cast<double>(without);
    gFigures["journal commands/" + key] = static_cast<double>(played.journal.commands.size());
    gFigures["journal bytes per command"] = static_cast<double>(text.size() - without) /
                                            static_cast<double>(played.journal.commands.size());
    TimeLoad(state, text, key);
}

// The same colony without its commands: what its chronicle alone costs the load.
void BM_LoadJournalBare(benchmark::State& state) {
    ColonyState bare = Played10000();
    bare.journal.founded = false;
    TimeLoad(state, SaveText(bare), std::to_string(kJournalYears) + " years without journal");
}
BENCHMARK(BM_LoadJournalBare)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadJournal)->UseManualTime()->Unit(benchmark::kMillisecond);

// Going back through the journal, each replayed from the snapshots the game keeps in memory:
// the mean of the timed runs in milliseconds, kept with the ratios for its budget.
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
    gRatios["undo ms/100000"] = total / static_cast<double>(state.iterations());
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
    gRatios["return ms/10000 years"] = total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ReturnLong)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(12);

// What the save's fsync adds, on its own: a plain write of the same bytes with and without it.
void BM_Fsync(benchmark::State& state) {
    const auto records = static_cast<std::int32_t>(state.range(0));
    World& w = WorldOf(records);
    const std::string file = BenchFile("saves_bench.sync");
    double syncTotal = 0;
    for (auto _ : state) {
        // Truncated and rewritten on every pass, so that each sync has the whole text to flush;
        // only the fdatasync call is timed.
        const int fd = OpenForWriting(file);
        PlainWrite(fd, w.text);
        const auto t0 = Clock::now();
        ::fdatasync(fd);
        const auto t1 = Clock::now();
        ::close(fd);
        syncTotal += Seconds(t1 - t0);
        state.SetIterationTime(Seconds(t1 - t0));
    }
    gFigures["fsync ms/" + std::to_string(records)] =
        1000 * syncTotal / static_cast<double>(state.iterations());
    ::unlink(file.c_str());
}
BENCHMARK(BM_Fsync)->Arg(1000)->Arg(100000)->Arg(1000000)->UseManualTime()->Unit(
    benchmark::kMillisecond);

int CheckBudgets() {
    const Budget budgets[] = {
        {"save/1000", 3.0, "save, 1 000 records, times the plain write"},
        {"save/100000", 3.0, "save, 100 000 records, times the plain write"},
        {"save/1000000", 3.0, "save, 1 000 000 records, times the plain write"},
        {"load/1000", 4.0, "load, 1 000 records, times the plain read"},
        {"load/100000", 4.0, "load, 100 000 records, times the plain read"},
        {"load/1000000", 4.0, "load, 1 000 000 records, times the plain read"},
        {"load/10000 years", 4.0, "load, 10 000 years of journal, times the plain read"},
        {"undo ms/100000", 100.0, "undo, 100 000 records, milliseconds"},
        {"return ms/10000 years", 100.0, "return to a year of 10 000, milliseconds"},
    };
    int missed = PrintBudgets(budgets, gRatios);
    std::printf("\nFigures:\n");
    for (const auto& [name, value] : gFigures) {
        std::printf("  %-40s %12.2f\n", name.c_str(), value);
    }
    return missed == 0 ? 0 : 1;
}

} // namespace
} // namespace colony

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Flags the library did not take end the program with 2, before anything is measured; a missed
    // budget gives 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Has to come after the run, because the benchmarks fill the maps it reads.
    return colony::CheckBudgets();
}
