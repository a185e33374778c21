// The game's window saving a colony of 100 000 records year after year (olmara_turn_player),
// killed with SIGKILL at random moments: after every kill the file loads and is exactly one of
// the states saved. Each run starts from the file the last one left, over the lock the killed
// game left behind. A few games on files of their own are killed side by side, so that the waits
// overlap.
//   OLMARA_KILLS=N   kills N times in all (default 200)
#include "colony/game.h"
#include "colony/savegame.h"
#include "large_colony.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

namespace {

std::string Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

// The year of a save, read from its counters without reading the rest.
std::int32_t YearOf(const std::string& text) {
    const std::size_t at = text.find("\ncounters ");
    return at == std::string::npos ? -2 : std::atoi(text.c_str() + at + 10);
}

// One game killed again and again, and the same game played in this process beside it.
class Lane {
public:
    Lane(const QString& file, std::uint64_t seed) : file_(file), delays_(seed) {
        colony::ColonyState first = colony::LargeColony(100000, seed);
        first.randomState = seed * 7919;
        const std::string text = colony::SaveText(first);
        QFile out(file_);
        if (!out.open(QIODevice::WriteOnly)) {
            error = "cannot write " + file_.toStdString();
            return;
        }
        out.write(QByteArray::fromStdString(text));
        out.close();
        colony::LoadResult start = colony::ReadSave(text);
        if (start.error) {
            error = "the first file does not load: " + start.error->reason;
            return;
        }
        model_.Load(std::move(start.game.state));
        firstYear = Year();
    }

    void Run(int kills) {
        for (int k = 0; k < kills && error.empty(); ++k) {
            KillOnce(k);
        }
    }

    std::string error;
    int survived = 0;
    std::int32_t firstYear = 0;
    std::int32_t Year() const { return model_.State().counters[colony::CounterId::God]; }

private:
    void KillOnce(int k) {
        QProcess game;
        game.setWorkingDirectory(QString::fromUtf8(OLMARA_BINARY_DIR));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        game.setProcessEnvironment(env);
        game.setStandardErrorFile(QProcess::nullDevice());
        game.start(QString::fromUtf8(OLMARA_TURN_PLAYER), {file_, "100000"});
        if (!game.waitForStarted()) {
            error = "the game did not start";
            return;
        }
        // Killed once the first year of this run is saved, somewhere in the saves that follow.
        while (!game.canReadLine()) {
            if (!game.waitForReadyRead(60000)) {
                error = "kill " + std::to_string(k) + ": the game saved nothing";
                return;
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delays_.Random(40000)));
        game.kill();
        game.waitForFinished(20000);

        const std::string text = Bytes(file_);
        const std::int32_t year = YearOf(text);
        if (year <= Year()) {
            error = "kill " + std::to_string(k) + ": no year was saved in a run";
            return;
        }
        while (Year() < year) {
            model_.Run(colony::Command::Of(colony::Verb::PassYear));
        }
        // The model's text loads, as the round trips show; the file must be that text exactly.
        if (colony::SaveText(model_.State()) != text) {
            const colony::LoadResult r = colony::ReadSave(text);
            error = "kill " + std::to_string(k) + ": year " + std::to_string(year) +
                    " is not the state saved" +
                    (r.error ? ": line " + std::to_string(r.error->line) + ": " + r.error->reason
                             : std::string());
            return;
        }
        ++survived;
    }

    QString file_;
    colony::NullView view_;
    colony::Pcg32Random random_{0};
    colony::Game model_{view_, random_};
    colony::Pcg32Random delays_;
};

} // namespace

class KillTest : public QObject {
    Q_OBJECT
private slots:
    void everyKillLeavesASavedState();
};

void KillTest::everyKillLeavesASavedState() {
    const char* env = std::getenv("OLMARA_KILLS");
    const int kills = env != nullptr && *env != '\0' ? std::atoi(env) : OLMARA_DEFAULT_KILLS;
    constexpr int kLanes = 3;
    QTemporaryDir dir;
    std::vector<std::unique_ptr<Lane>> lanes;
    for (int i = 0; i < kLanes; ++i) {
        lanes.push_back(std::make_unique<Lane>(dir.path() + QString("/colony%1.olmara").arg(i),
                                               static_cast<std::uint64_t>(11 + i)));
        QVERIFY2(lanes.back()->error.empty(), lanes.back()->error.c_str());
    }
    std::vector<std::thread> threads;
    for (int i = 0; i < kLanes; ++i) {
        const int share = kills / kLanes + (i < kills % kLanes ? 1 : 0);
        threads.emplace_back(
            [&lanes, i, share] { lanes[static_cast<std::size_t>(i)]->Run(share); });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    int survived = 0;
    for (const auto& lane : lanes) {
        QVERIFY2(lane->error.empty(), lane->error.c_str());
        survived += lane->survived;
        std::printf("kills: game from year %d saved up to year %d\n", lane->firstYear,
                    lane->Year());
    }
    QCOMPARE(survived, kills);
    const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    std::printf("kills: %d survived; files left: %s\n", survived, qPrintable(left.join(' ')));
}

QTEST_MAIN(KillTest)
#include "kill_test.moc"
