// Colonies that move between the page and the window: a file the page kept opens in the window
// with --game and plays on as the same game played in the window alone; the window's files that
// the page's tests open are what the window writes; a damaged or foreign file is named as the
// page names it (web/tests/fixtures/damaged/reasons.tsv, read by the page's tests too).
//   OLMARA_WRITE_WEB_FIXTURES=DIR   writes the window's files anew into DIR
#include "harness.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <iterator>

using namespace olmara::test;

namespace {

const QString kFixtures = QStringLiteral(OLMARA_SOURCE_DIR "/web/tests/fixtures");

void PassYears(Game& game, int years) {
    for (int i = 0; i < years; ++i) {
        game.Click("Button5");
    }
}

} // namespace

class PageFilesTest : public QObject {
    Q_OBJECT
private slots:
    void pageFilePlaysOnInTheWindow();
    void windowFilesThePageOpens_data();
    void windowFilesThePageOpens();
    void damagedFilesNamedAsOnThePage_data();
    void damagedFilesNamedAsOnThePage();

private:
    // A game of the window on a file of its own, played by `play` from its start (or from
    // `from`, a file copied in first), and the bytes it kept when closed.
    QByteArray Played(std::uint64_t seed, const QString& from, const std::function<void(Game&)>& play) {
        const QString file = dir_.path() + QStringLiteral("/game%1.olmara").arg(++games_);
        if (!from.isEmpty()) {
            QFile::remove(file);
            if (!QFile::copy(from, file)) {
                return "<no copy of " + from.toUtf8() + ">";
            }
        }
        Game game(seed);
        game.KeepIn(file);
        game.Open();
        if (!game.errors.isEmpty()) {
            return game.errors.join('\n').toUtf8();
        }
        play(game);
        game.Close();
        return Bytes(file);
    }

    QTemporaryDir dir_;
    int games_ = 0;
};

// web/tests/fixtures/page-seed31.olmara is what the page keeps after a new colony of seed 31
// and two years (its test checks that byte for byte). The window on that file, three years
// more, keeps what the window keeps after the same five years of its own.
void PageFilesTest::pageFilePlaysOnInTheWindow() {
    const QString pageFile = kFixtures + QStringLiteral("/page-seed31.olmara");
    const QByteArray alone = Played(31, {}, [](Game& game) {
        game.NewColony();
        PassYears(game, 2);
    });
    if (const QByteArray out = qgetenv("OLMARA_WRITE_WEB_FIXTURES"); !out.isEmpty()) {
        QFile f(QString::fromLocal8Bit(out) + QStringLiteral("/page-seed31.olmara"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(alone);
    }
    QCOMPARE(alone, Bytes(pageFile));

    // Another seed: the random numbers go on from the file.
    const QByteArray onFromPage = Played(5, pageFile, [](Game& game) {
        QCOMPARE(game.Rules().State().counters[colony::CounterId::God], 2);
        PassYears(game, 3);
    });
    const QByteArray onAlone = Played(31, {}, [](Game& game) {
        game.NewColony();
        PassYears(game, 5);
    });
    QVERIFY(onFromPage.startsWith("olmara-colony " + QByteArray::number(colony::kSaveVersion) + "\n"));
    QCOMPARE(onFromPage, onAlone);
}

// The window's files that the page's tests open, each played here as the page plays it on:
// those files must be the window's own bytes. Seed 77: a new colony, a year, the census browsed
// and closed, a year; then three years more in a new window; or left with the census open at
// its fifth record.
static void Played77(Game& game) {
    game.NewColony();
    PassYears(game, 1);
    QVERIFY(game.Choose("N2"));
    for (int i = 0; i < 3; ++i) {
        game.Click("Button9");
    }
    game.Click("ok");
    PassYears(game, 1);
}

static void PlayedOn77(Game& game) {
    Played77(game);
    game.Close();
    game.Open();
    PassYears(game, 3);
}

static void CensusOpen77(Game& game) {
    game.NewColony();
    PassYears(game, 1);
    QVERIFY(game.Choose("N2"));
    for (int i = 0; i < 4; ++i) {
        game.Click("Button9");
    }
    QCOMPARE(game.Text("ee"), QString("5"));
}

struct WindowFile {
    const char* name;
    void (*play)(Game&);
};
constexpr WindowFile kWindowFiles[] = {
    {"desktop-seed77.olmara", Played77},
    {"desktop-seed77-on.olmara", PlayedOn77},
    {"desktop-census.olmara", CensusOpen77},
};

void PageFilesTest::windowFilesThePageOpens_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < static_cast<int>(std::size(kWindowFiles)); ++i) {
        QTest::newRow(kWindowFiles[i].name) << i;
    }
}

void PageFilesTest::windowFilesThePageOpens() {
    QFETCH(int, index);
    const WindowFile& file = kWindowFiles[index];
    const QByteArray bytes = Played(77, {}, file.play);
    if (const QByteArray out = qgetenv("OLMARA_WRITE_WEB_FIXTURES"); !out.isEmpty()) {
        QFile f(QString::fromLocal8Bit(out) + '/' + file.name);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QCOMPARE(bytes, Bytes(kFixtures + '/' + file.name));
}

void PageFilesTest::damagedFilesNamedAsOnThePage_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("told");
    const QString table = kFixtures + QStringLiteral("/damaged/reasons.tsv");
    const QStringList lines = QString::fromUtf8(Bytes(table)).split('\n', Qt::SkipEmptyParts);
    int rows = 0;
    for (const QString& line : lines) {
        if (line.startsWith('#')) {
            continue;
        }
        const QStringList f = line.split('\t');
        QCOMPARE(f.size(), 3);
        QTest::newRow(f[0].toUtf8().constData())
            << kFixtures + QStringLiteral("/damaged/") + f[0]
            << QStringLiteral(", строка %1: %2. ").arg(f[1], f[2]);
        ++rows;
    }
    QVERIFY2(rows > 0, qPrintable(table));
}

void PageFilesTest::damagedFilesNamedAsOnThePage() {
    QFETCH(QString, file);
    QFETCH(QString, told);
    const QString copy = dir_.path() + QStringLiteral("/damaged.olmara");
    QFile::remove(copy);
    QVERIFY(QFile::copy(file, copy));
    Game game;
    game.KeepIn(copy);
    game.Open();
    QCOMPARE(game.errors.size(), 1);
    QVERIFY2(game.errors[0].contains(told), qPrintable(game.errors[0]));
    QVERIFY(!game.Form().LoadedFromFile());
    game.Close();
    QDir dir(dir_.path());
    for (const QString& aside : dir.entryList({QStringLiteral("damaged.olmara.unreadable*")})) {
        QVERIFY(dir.remove(aside));
    }
}

QTEST_MAIN(PageFilesTest)
#include "pagefiles_test.moc"
