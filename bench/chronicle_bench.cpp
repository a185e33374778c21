// A year turn's update of the chronicle window at 10, 10 000 and 100 000 years, beside appending
// the same points to plain QLists; a zoom or a pan of its charts at 10 000 and 100 000; and a
// screen reader's read of every cell of its table followed by the window's close, at 2 000 and
// 20 000 years. The window is shown (offscreen unless QT_QPA_PLATFORM says otherwise); "drawn"
// includes the repaint that follows. Budgets are checked after the run; a missed one exits
// non-zero.
#include "window/chronicle/chroniclecharts.h"
#include "window/chronicle/chroniclewindow.h"

#include "colony/random.h"

#include <QAccessible>
#include <QApplication>
#include <QList>
#include <QPointF>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
using colony::ChronicleRow;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// A colony's years as they go: numbers that wander, with bad years now and then.
class Years {
public:
    ChronicleRow Next() {
        ChronicleRow r;
        r.year = year_++;
        living_ = std::max(0, living_ + random_.Random(11) - 5);
        food_ = std::max(0, food_ + random_.Random(2001) - 1000);
        r.living = living_;
        r.children = living_ / 4;
        r.free = living_ / 3;
        r.homeless = random_.Random(1 + living_ / 5);
        r.births = random_.Random(10);
        r.oldAgeDeaths = random_.Random(5);
        r.hungerDeaths = food_ == 0 ? random_.Random(8) : 0;
        r.food = food_;
        r.wood = 400 + random_.Random(300);
        r.stone = 100 + random_.Random(100);
        r.hides = 150 + random_.Random(50);
        r.buildings = {4, 2, 3, 1, 1, 1};
        return r;
    }

private:
    colony::Pcg32Random random_{2026};
    std::int32_t year_ = 0;
    std::int32_t living_ = 100;
    std::int32_t food_ = 20000;
};

std::map<std::string, double> gMicros; // per update, by figure and years

// A figure's mean time per iteration over `total` seconds, and the points its charts drew.
void Record(benchmark::State& state, const olmara::ChronicleCharts& charts, const char* figure,
            std::size_t years, double total) {
    std::size_t points = 0;
    for (const olmara::ThinnedLine& line : charts.Lines()) {
        points += static_cast<std::size_t>(line.Points().size());
    }
    state.counters["points_drawn"] = static_cast<double>(points);
    gMicros[std::string(figure) + "/" + std::to_string(years)] =
        total / static_cast<double>(state.iterations()) * 1e6;
}

// The window over a chronicle of `years` rows; each iteration appends a year and updates it. Every
// 50 updates the chronicle goes back to `years` rows, so the figure stays the one at that length.
void Update(benchmark::State& state, bool drawn) {
    const auto years = static_cast<std::size_t>(state.range(0));
    colony::Chronicle chronicle;
    Years source;
    const auto refill = [&] {
        chronicle.Clear();
        source = Years();
        for (std::size_t i = 0; i < years; ++i) {
            chronicle.Append(source.Next());
        }
    };
    refill();
    olmara::ChronicleWindow window(chronicle);
    window.resize(1200, 800);
    window.show();
    QApplication::processEvents();
    double total = 0;
    int sinceRefill = 0;
    for (auto _ : state) {
        if (++sinceRefill == 50) {
            refill();
            window.ColonyReplaced();
            QApplication::processEvents();
            sinceRefill = 0;
        }
        chronicle.Append(source.Next());
        const auto t0 = Clock::now();
        window.YearAdded();
        if (drawn) {
            QApplication::processEvents();
        }
        const auto t1 = Clock::now();
        total += Seconds(t1 - t0);
        state.SetIterationTime(Seconds(t1 - t0));
    }
    Record(state, *window.Charts(), drawn ? "drawn" : "update", years, total);
}

void BM_ChartUpdate(benchmark::State& state) {
    Update(state, false);
}
void BM_ChartUpdateDrawn(benchmark::State& state) {
    Update(state, true);
}
BENCHMARK(BM_ChartUpdate)
    ->Arg(10)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChartUpdateDrawn)
    ->Arg(10)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// A notch of the wheel or a step of a drag over a chronicle of `years` rows, drawn: in and out by
// turns around its middle, or the span of a tenth of the years moved on by a hundredth of them.
void Browse(benchmark::State& state, bool zoom) {
    const auto years = static_cast<std::size_t>(state.range(0));
    colony::Chronicle chronicle;
    Years source;
    for (std::size_t i = 0; i < years; ++i) {
        chronicle.Append(source.Next());
    }
    olmara::ChronicleWindow window(chronicle);
    window.resize(1200, 800);
    window.show();
    QApplication::processEvents();
    olmara::ChronicleCharts& charts = *window.Charts();
    const int first = chronicle.Rows().front().year;
    const int width = static_cast<int>(years / 10);
    int step = 0;
    double total = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        if (zoom) {
            charts.Zoom(first + static_cast<qreal>(years) / 2, step % 2 == 0 ? 1 : -1);
        } else {
            const int at = (step * width / 10) % static_cast<int>(years - width);
            charts.ShowYears({first + at, first + at + width});
        }
        QApplication::processEvents();
        const auto t1 = Clock::now();
        ++step;
        total += Seconds(t1 - t0);
        state.SetIterationTime(Seconds(t1 - t0));
    }
    Record(state, charts, zoom ? "zoom" : "pan", years, total);
}

void BM_ZoomDrawn(benchmark::State& state) {
    Browse(state, true);
}
void BM_PanDrawn(benchmark::State& state) {
    Browse(state, false);
}
BENCHMARK(BM_ZoomDrawn)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PanDrawn)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same eleven points a turn adds, appended to eleven plain lists of `years` points.
void BM_PlainQList(benchmark::State& state) {
    const auto years = static_cast<qsizetype>(state.range(0));
    std::vector<QList<QPointF>> lists(11);
    Years source;
    for (QList<QPointF>& list : lists) {
        list.reserve(years);
        for (qsizetype i = 0; i < years; ++i) {
            list.append(QPointF(static_cast<qreal>(i), static_cast<qreal>(i % 100)));
        }
    }
    double total = 0;
    for (auto _ : state) {
        const ChronicleRow row = source.Next();
        const std::int32_t figures[] = {row.living, row.children,     row.free,        row.homeless,
                                        row.food,   row.wood,         row.stone,       row.hides,
                                        row.births, row.oldAgeDeaths, row.hungerDeaths};
        const auto t0 = Clock::now();
        for (std::size_t i = 0; i < lists.size(); ++i) {
            lists[i].append(QPointF(row.year, figures[i]));
        }
        benchmark::DoNotOptimize(lists.back().constData());
        const auto t1 = Clock::now();
        total += Seconds(t1 - t0);
        state.SetIterationTime(Seconds(t1 - t0));
        if (lists.front().size() > years + 1000) {
            for (QList<QPointF>& list : lists) {
                list.resize(years);
            }
        }
    }
    gMicros["qlist/" + std::to_string(years)] =
        total / static_cast<double>(state.iterations()) * 1e6;
}
BENCHMARK(BM_PlainQList)
    ->Arg(10)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Every cell of the table read through its accessible interface, as the bus asks for them one
// request at a time, then the window closed and destroyed: the figure is per cell read.
void BM_FullReadAndClose(benchmark::State& state) {
    const auto years = static_cast<std::size_t>(state.range(0));
    colony::Chronicle chronicle;
    Years source;
    for (std::size_t i = 0; i < years; ++i) {
        chronicle.Append(source.Next());
    }
    double total = 0;
    double closing = 0;
    std::size_t cells = 0;
    for (auto _ : state) {
        auto window = std::make_unique<olmara::ChronicleWindow>(chronicle);
        window->resize(1200, 800);
        window->show();
        QApplication::processEvents();
        const auto t0 = Clock::now();
        QAccessibleTableInterface* table =
            QAccessible::queryAccessibleInterface(window->Table())->tableInterface();
        qsizetype read = 0;
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                read += table->cellAt(row, column)->text(QAccessible::Name).size();
            }
            QApplication::processEvents();
        }
        benchmark::DoNotOptimize(read);
        cells = static_cast<std::size_t>(table->rowCount() * table->columnCount());
        const auto t1 = Clock::now();
        window->close();
        window.reset();
        const auto t2 = Clock::now();
        total += Seconds(t2 - t0);
        closing += Seconds(t2 - t1);
        state.SetIterationTime(Seconds(t2 - t0));
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["cells"] = static_cast<double>(cells);
    state.counters["close_ms"] = closing / runs * 1e3;
    gMicros["read/" + std::to_string(years)] = total / runs / static_cast<double>(cells) * 1e6;
    gMicros["close/" + std::to_string(years)] = closing / runs * 1e6;
}
BENCHMARK(BM_FullReadAndClose)
    ->Arg(2000)
    ->Arg(20000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int CheckBudgets() {
    std::printf("\nPer turn, in microseconds:\n  %-8s %12s %12s %12s\n", "years", "update", "drawn",
                "plain QList");
    for (const char* years : {"10", "10000", "100000"}) {
        std::printf("  %-8s %12.1f %12.1f %12.3f\n", years, gMicros["update/" + std::string(years)],
                    gMicros["drawn/" + std::string(years)], gMicros["qlist/" + std::string(years)]);
    }
    std::printf(
        "\nA notch of the wheel or a step of a drag, drawn, in microseconds:\n  %-8s %12s %12s\n",
        "years", "zoom", "pan");
    for (const char* years : {"10000", "100000"}) {
        std::printf("  %-8s %12.1f %12.1f\n", years, gMicros["zoom/" + std::string(years)],
                    gMicros["pan/" + std::string(years)]);
    }
    // Past the pixels the lines are thinned, so a longer chronicle costs no more to follow or to
    // browse.
    int missed = 0;
    std::printf("\nBudgets:\n");
    for (const char* figure : {"update", "drawn", "zoom", "pan"}) {
        const auto shorter = gMicros.find(std::string(figure) + "/10000");
        const auto longer = gMicros.find(std::string(figure) + "/100000");
        if (shorter == gMicros.end() || longer == gMicros.end()) {
            continue; // filtered out of this run
        }
        const bool ok = longer->second <= 2 * shorter->second;
        missed += ok ? 0 : 1;
        std::printf("  %-6s at 100 000 years %8.1f us vs %.1f us at 10 000 (budget 2 x) %s\n",
                    figure, longer->second, shorter->second, ok ? "ok" : "MISSED");
    }
    // A read and a close cost the same per cell at any length of the chronicle.
    const auto shorter = gMicros.find("read/2000");
    const auto longer = gMicros.find("read/20000");
    if (shorter != gMicros.end() && longer != gMicros.end()) {
        const bool ok = longer->second <= 2 * shorter->second;
        missed += ok ? 0 : 1;
        std::printf(
            "  a full read and close, per cell, at 20 000 years %.3f us vs %.3f us at 2 000 "
            "(budget 2 x; the close alone %.1f ms and %.1f ms) %s\n",
            longer->second, shorter->second, gMicros["close/20000"] / 1e3,
            gMicros["close/2000"] / 1e3, ok ? "ok" : "MISSED");
    }
    return missed == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return CheckBudgets();
}
