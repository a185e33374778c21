// A save of a colony of 100 000 records as the window makes it: the records written, the
// temporary file flushed to the disk and renamed over the old one. It runs on the window's
// thread, so this is how long the window waits at a save point.
#include "colony/savegame.h"
#include "large_colony.h"
#include "scripted_random.h"
#include "window/gamefile.h"
#include "window/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

std::unique_ptr<QTemporaryDir> gDir;
std::unique_ptr<olmara::GameFile> gFile;
std::unique_ptr<olmara::TForm1> gForm;

bool Prepare(std::int32_t records) {
    gDir = std::make_unique<QTemporaryDir>(QDir::currentPath() + "/saves_window_bench-XXXXXX");
    const QString path = gDir->path() + "/colony.olmara";
    {
        colony::NullView view;
        colony::ScriptedRandom random;
        colony::Colony c(view, random);
        c.Restore(colony::LargeColony(records, 7));
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly)) {
            return false;
        }
        out.write(QByteArray::fromStdString(colony::SaveText(c.State(), {})));
    }
    gFile = std::make_unique<olmara::GameFile>(path);
    gFile->Lock();
    static int failures = 0;
    gForm = std::make_unique<olmara::TForm1>(
        1,
        [](const QString& m) {
            std::fprintf(stderr, "%s\n", qPrintable(m));
            ++failures;
        },
        gFile.get());
    return gForm->LoadedFromFile() && failures == 0;
}

void BM_WindowSave(benchmark::State& state) {
    for (auto _ : state) {
        gForm->SaveGame();
    }
    state.counters["records"] = 100000;
}
BENCHMARK(BM_WindowSave)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The turn button: a year of 100 000 records and the save after it.
void BM_WindowTurnAndSave(benchmark::State& state) {
    QPushButton* turn = gForm->findChild<QPushButton*>(QStringLiteral("Button5"));
    for (auto _ : state) {
        turn->click();
    }
}
BENCHMARK(BM_WindowTurnAndSave)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // The pictures are read from Image/ in the window's build folder.
    QDir::setCurrent(QString::fromUtf8(OLMARA_PROBE_DIR));
    if (!Prepare(100000)) {
        std::fprintf(stderr, "saves_window_bench: the colony could not be loaded\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gForm.reset();
    gFile.reset();
    return 0;
}
