// The real game saving a colony of 100 000 records year after year, killed with SIGKILL at
// random moments: after every kill the file loads and is exactly one of the states saved. Each
// run starts from the file the last one left, over the lock the killed game left behind.
//   OLMARA_KILLS=N   kills N times (default 200)
#include "colony/savegame.h"
#include "large_colony.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

std::string Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

} // namespace

class KillTest : public QObject {
    Q_OBJECT
private slots:
    void everyKillLeavesASavedState();
};

void KillTest::everyKillLeavesASavedState() {
    const char* env = std::getenv("OLMARA_KILLS");
    const int kills = env != nullptr && *env != '\0' ? std::atoi(env) : OLMARA_DEFAULT_KILLS;
    QTemporaryDir dir;
    const QString file = dir.path() + "/colony.olmara";

    // The model plays the same years in this process, from the same first file.
    colony::NullView view;
    colony::Pcg32Random random(0);
    colony::Colony model(view, random);
    {
        colony::Colony first(view, random);
        first.Restore(colony::LargeColony(100000, 11));
        colony::SaveExtras extras;
        extras.randomState = 20261222;
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QByteArray::fromStdString(colony::SaveText(first, extras)));
    }
    {
        colony::LoadResult start = colony::ReadSave(Bytes(file));
        QVERIFY(!start.error);
        random.SetState(start.game.extras.randomState);
        model.Restore(std::move(start.game.state));
    }
    const std::int32_t firstYear = model.Counters().God;

    colony::Pcg32Random delays(5);
    int survived = 0;
    for (int k = 0; k < kills; ++k) {
        QProcess game;
        game.setWorkingDirectory(QString::fromUtf8(OLMARA_BINARY_DIR));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("OLMARA_TEST_TURNS", "100000");
        game.setProcessEnvironment(env);
        game.start(QString::fromUtf8(OLMARA_BINARY), {"--game", file});
        QVERIFY(game.waitForStarted());
        // Killed once the first turn of this run is saved, somewhere in the saves that follow.
        while (!game.canReadLine()) {
            QVERIFY2(game.waitForReadyRead(20000), qPrintable(game.readAllStandardError()));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delays.Random(60000)));
        game.kill();
        QVERIFY(game.waitForFinished(10000));
        QCOMPARE(game.exitStatus(), QProcess::CrashExit);

        const std::string text = Bytes(file);
        const colony::LoadResult saved = colony::ReadSave(text);
        QVERIFY2(
            !saved.error,
            qPrintable(QString("kill %1: line %2: %3")
                           .arg(k)
                           .arg(saved.error ? saved.error->line : 0)
                           .arg(QString::fromStdString(saved.error ? saved.error->reason : ""))));
        const std::int32_t year = saved.game.state.counters.God;
        QVERIFY2(year > model.Counters().God, "no year was saved in a run");
        while (model.Counters().God < year) {
            model.Button5Click();
        }
        colony::SaveExtras extras;
        extras.randomState = random.State();
        QVERIFY2(colony::SaveText(model, extras) == text,
                 qPrintable(QString("kill %1: year %2 is not the state saved").arg(k).arg(year)));
        ++survived;
    }
    const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    std::printf("kills: %d survived, years %d to %d, files left: %s\n", survived, firstYear,
                model.Counters().God, qPrintable(left.join(' ')));
}

QTEST_MAIN(KillTest)
#include "kill_test.moc"
