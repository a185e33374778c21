// The chronicle window, offscreen, beside the real game window.
#include "chroniclecharts.h"
#include "chronicletable.h"
#include "chroniclewindow.h"
#include "harness.h"

#include <QAbstractItemModelTester>
#include <QChart>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QMessageBox>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QValueAxis>
#include <QXYSeries>

using namespace olmara::test;
using colony::ChronicleRow;
using olmara::ChronicleCharts;
using olmara::ChronicleWindow;
using olmara::kChronicleColumns;

namespace {

// As a player does: into the game's window, then the key.
void PressF2(Game& game) {
    game.Form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&game.Form()));
    QTest::keyClick(&game.Form(), Qt::Key_F2);
}

// The game's chronicle window, none before its first opening.
ChronicleWindow* Opened(const Game& game) {
    return dynamic_cast<ChronicleWindow*>(const_cast<Game&>(game).Form().Chronicle());
}

const std::vector<ChronicleRow>& Rows(const Game& game) {
    return game.Rules().History().Rows();
}

QPointF PointOf(const olmara::ThinnedLine& line, const ChronicleRow& row) {
    return {static_cast<qreal>(row.year), static_cast<qreal>(line.Of()(row))};
}

QList<QPointF> Points(const olmara::ThinnedLine& line) {
    return line.Points();
}

int VisibleBoxes(const QWidget* w) {
    int n = 0;
    for (const QMessageBox* box : w->findChildren<QMessageBox*>()) {
        n += box->isVisible() ? 1 : 0;
    }
    return n;
}

// A year of a small colony; `food` as given.
ChronicleRow YearRow(int year, int food) {
    ChronicleRow row;
    row.year = year;
    row.living = 10 + year % 50;
    row.children = 3;
    row.free = 2;
    row.homeless = year % 2;
    row.births = year % 3;
    row.food = food;
    row.wood = 200 + 5 * (year % 50);
    row.stone = 50;
    row.hides = 7;
    return row;
}

// Events run until no chart is laid out again for a while; false if they never come to rest.
bool Settle(const int& layouts) {
    for (int round = 0; round < 20; ++round) {
        const int before = layouts;
        QTest::qWait(50);
        if (layouts == before) {
            return true;
        }
    }
    return false;
}

} // namespace

class ChronicleWindowTest : public QObject {
    Q_OBJECT
private slots:
    void f2OpensOrRaises_data();
    void f2OpensOrRaises();
    void placedBesideTheGame();
    void followsEveryTurn();
    void keptColonyBringsItsYears_data();
    void keptColonyBringsItsYears();
    void csvRoundTrips();
    void failingExportGivesOneBox_data();
    void failingExportGivesOneBox();
    void hoverShowsAYear();
    void thinsWhatIsDrawnOnly();
    void opensOnAnyStart_data();
    void opensOnAnyStart();
};

void ChronicleWindowTest::f2OpensOrRaises_data() {
    QTest::addColumn<QString>("shown"); // what lies over the map
    QTest::newRow("nothing") << "";
    QTest::newRow("building dialog") << "Kletka";
    QTest::newRow("census") << "GB1";
}

void ChronicleWindowTest::f2OpensOrRaises() {
    QFETCH(QString, shown);
    Game game;
    game.Open();
    game.NewColony();
    if (shown == "Kletka") {
        game.PressCell(3, 2); // the starting field
    } else if (shown == "GB1") {
        QVERIFY(game.Choose("N2"));
    }
    if (!shown.isEmpty()) {
        QVERIFY(game.Find<QGroupBox>(qPrintable(shown))->isVisible());
    }
    QVERIFY(game.Form().Chronicle() == nullptr);

    PressF2(game);
    ChronicleWindow* window = Opened(game);
    QVERIFY(window != nullptr);
    QVERIFY(window->isVisible());
    QVERIFY(window->isWindow());
    QCOMPARE(window->windowModality(), Qt::NonModal);
    QCOMPARE(window->windowTitle(), QString("Летопись колонии"));
    QCOMPARE(window->Model()->rowCount(), 1);
    if (!shown.isEmpty()) {
        QVERIFY(game.Find<QGroupBox>(qPrintable(shown))->isVisible());
    }

    // Once more: the same window; closed, it comes back with the same key.
    PressF2(game);
    QCOMPARE(Opened(game), window);
    QCOMPARE(game.Form().findChildren<ChronicleWindow*>().size(), 1);
    window->close();
    QVERIFY(!window->isVisible());
    PressF2(game);
    QCOMPARE(Opened(game), window);
    QVERIFY(window->isVisible());
}

// Where the screen has room beside the game, the chronicle lies there, level with it, whole.
void ChronicleWindowTest::placedBesideTheGame() {
    QWidget game;
    game.setGeometry(10, 0, 200, 150);
    game.show();
    colony::Chronicle chronicle;
    ChronicleWindow window(chronicle, &game);
    window.PlaceBeside(game);
    const QRect screen = game.screen()->availableGeometry();
    QVERIFY(screen.width() - 210 >= 560); // room on the right, none on the left
    QVERIFY(screen.contains(window.frameGeometry()));
    QVERIFY(!window.frameGeometry().intersects(game.frameGeometry()));
    QVERIFY(window.geometry().left() > game.frameGeometry().right());
    QCOMPARE(window.geometry().top(), game.geometry().top());
}

// Turns played before the window opens are there when it does; after that each turn adds its
// point to every line and its row to the table at once, and a new colony starts them afresh.
void ChronicleWindowTest::followsEveryTurn() {
    Game game;
    game.Open();
    game.NewColony();
    for (int i = 0; i < 5; ++i) {
        game.Click("Button5");
    }
    PressF2(game);
    ChronicleWindow* window = Opened(game);
    QVERIFY(window != nullptr);
    QAbstractItemModelTester tester(window->Model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    const auto check = [&] {
        const std::vector<ChronicleRow>& rows = Rows(game);
        for (const olmara::ThinnedLine& line : window->Charts()->Lines()) {
            const QList<QPointF> points = line.Points();
            QCOMPARE(points.size(), static_cast<qsizetype>(rows.size()));
            QCOMPARE(points.back(), PointOf(line, rows.back()));
        }
        QCOMPARE(window->Model()->rowCount(), static_cast<int>(rows.size()));
    };
    check();
    for (int year = 6; year <= 60; ++year) {
        game.Click("Button5");
        QCOMPARE(Rows(game).back().year, year);
        check();
        if (QTest::currentTestFailed()) {
            return;
        }
    }
    // Every point and every cell is its row's.
    const std::vector<ChronicleRow>& rows = Rows(game);
    for (const olmara::ThinnedLine& line : window->Charts()->Lines()) {
        const QList<QPointF> points = line.Points();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            QCOMPARE(points[static_cast<qsizetype>(i)], PointOf(line, rows[i]));
        }
    }
    const QAbstractItemModel* model = window->Model();
    QCOMPARE(model->columnCount(), static_cast<int>(kChronicleColumns.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < kChronicleColumns.size(); ++c) {
            const QModelIndex index = model->index(static_cast<int>(r), static_cast<int>(c));
            QCOMPARE(model->data(index).toInt(), kChronicleColumns[c].value(rows[r]));
            QVERIFY(!(model->flags(index) & Qt::ItemIsEditable));
        }
    }
    QCOMPARE(window->Table()->editTriggers(), QAbstractItemView::NoEditTriggers);

    game.NewColony();
    QCOMPARE(Rows(game).size(), 1u);
    check();
}

void ChronicleWindowTest::keptColonyBringsItsYears_data() {
    QTest::addColumn<QString>("kept"); // how the file was made
    QTest::newRow("by this game") << "played";
    QTest::newRow("by the previous version") << "fixture";
}

// A colony brought back from its file shows the chronicle the file holds at the first F2; a
// file of the previous version starts it at the year it was loaded.
void ChronicleWindowTest::keptColonyBringsItsYears() {
    QFETCH(QString, kept);
    QTemporaryDir dir;
    const QString file = dir.filePath("colony.olmara");
    std::vector<ChronicleRow> expected;
    if (kept == "played") {
        Game first;
        first.KeepIn(file);
        first.Open();
        first.NewColony();
        for (int i = 0; i < 7; ++i) {
            first.Click("Button5");
        }
        expected = Rows(first);
        QCOMPARE(expected.size(), 8u);
        first.Close();
    } else {
        QVERIFY(QFile::copy(OLMARA_SOURCE_DIR "/tests/saves/fixtures/colony-v1.olmara", file));
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
    }
    Game game;
    game.KeepIn(file);
    game.Open();
    QVERIFY(game.errors.isEmpty());
    if (kept == "fixture") {
        QCOMPARE(Rows(game).size(), 1u);
        QCOMPARE(Rows(game).front().year, 1);
        QCOMPARE(Rows(game).front().living, 16);
        expected = Rows(game);
        game.Click("Button1"); // the building dialog it was saved with
    }
    QVERIFY(Rows(game) == expected);
    PressF2(game);
    ChronicleWindow* window = Opened(game);
    QVERIFY(window != nullptr);
    game.Click("Button5");
    expected.push_back(Rows(game).back());
    QCOMPARE(expected.back().year, expected.front().year + static_cast<int>(expected.size()) - 1);
    const QAbstractItemModel* model = window->Model();
    QCOMPARE(model->rowCount(), static_cast<int>(expected.size()));
    for (std::size_t r = 0; r < expected.size(); ++r) {
        for (std::size_t c = 0; c < kChronicleColumns.size(); ++c) {
            QCOMPARE(model->data(model->index(static_cast<int>(r), static_cast<int>(c))).toInt(),
                     kChronicleColumns[c].value(expected[r]));
        }
    }
    for (const olmara::ThinnedLine& line : window->Charts()->Lines()) {
        QCOMPARE(line.Points().front(), PointOf(line, expected.front()));
        QCOMPARE(line.Points().size(), static_cast<qsizetype>(expected.size()));
    }
    game.Close();
}

void ChronicleWindowTest::csvRoundTrips() {
    Game game;
    game.Open();
    game.NewColony();
    PressF2(game);
    ChronicleWindow* window = Opened(game);
    QTemporaryDir dir;
    const QString path = dir.filePath("летопись.csv");
    // Written twice: the second file replaces the first.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 25; ++i) {
            game.Click("Button5");
        }
        QVERIFY(window->ExportCsv(path));
        QCOMPARE(VisibleBoxes(window), 0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
        const std::vector<ChronicleRow>& rows = Rows(game);
        QCOMPARE(lines.size(), static_cast<qsizetype>(rows.size()) + 2); // header, rows, ""
        QVERIFY(lines.back().isEmpty());
        const QStringList header = lines.front().split(',');
        QCOMPARE(header.size(), static_cast<qsizetype>(kChronicleColumns.size()));
        QCOMPARE(header[0], QString("Год"));
        QCOMPARE(header[7], QString("Умерло от старости"));
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const QStringList cells = lines[static_cast<qsizetype>(r) + 1].split(',');
            QCOMPARE(cells.size(), static_cast<qsizetype>(kChronicleColumns.size()));
            for (std::size_t c = 0; c < kChronicleColumns.size(); ++c) {
                bool number = false;
                QCOMPARE(cells[static_cast<qsizetype>(c)].toInt(&number),
                         kChronicleColumns[c].value(rows[r]));
                QVERIFY(number);
            }
        }
    }
}

void ChronicleWindowTest::failingExportGivesOneBox_data() {
    QTest::addColumn<QString>("where"); // under a temporary folder
    QTest::newRow("a missing folder") << "no/such/folder/летопись.csv";
    QTest::newRow("a folder") << "";
}

void ChronicleWindowTest::failingExportGivesOneBox() {
    QFETCH(QString, where);
    Game game;
    game.Open();
    game.NewColony();
    game.Click("Button5");
    PressF2(game);
    ChronicleWindow* window = Opened(game);
    QTemporaryDir dir;
    const QString path = where.isEmpty() ? dir.path() : dir.filePath(where);
    QVERIFY(!window->ExportCsv(path));
    QCOMPARE(VisibleBoxes(window), 1);
    const QMessageBox* box = window->findChild<QMessageBox*>();
    QVERIFY(box->text().contains(QDir::toNativeSeparators(path)));
    QVERIFY(!QFile::exists(dir.filePath("no")));
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    // The game goes on behind the box.
    QVERIFY(game.ButtonEnabled("Button5"));
}

// The pointer over a year marks it on the three charts and tells its figures in their titles.
void ChronicleWindowTest::hoverShowsAYear() {
    Game game;
    game.Open();
    game.NewColony();
    for (int i = 0; i < 30; ++i) {
        game.Click("Button5");
    }
    PressF2(game);
    ChronicleWindow* window = Opened(game);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    ChronicleCharts* charts = window->Charts();
    olmara::ChronicleChartView* view = charts->Views().front();
    QChart* chart = view->chart();
    QTRY_VERIFY(!chart->plotArea().isEmpty());
    const ChronicleRow& row = Rows(game)[12];
    const QPointF inChart = chart->mapToPosition(QPointF(12, 1), chart->series().front());
    const QPoint at = view->mapFromScene(chart->mapToScene(inChart));
    QTest::mouseMove(window->windowHandle(), view->viewport()->mapTo(window, at));
    QCOMPARE(charts->MarkedYear(), std::optional<int>(12));
    const QStringList titles = charts->Readout().split('\n');
    QCOMPARE(titles.size(), 3);
    QCOMPARE(titles[0], QString("Люди — год 12: жители %1, дети %2, свободные %3, БОМЖи %4")
                            .arg(row.living)
                            .arg(row.children)
                            .arg(row.free)
                            .arg(row.homeless));
    QVERIFY(titles[1].startsWith(QString("Запасы — год 12: еда %1,").arg(row.food)));
    QVERIFY(titles[2].contains(QString("от голода %1").arg(row.hungerDeaths)));

    // Off the plot: no mark, and the last year's figures.
    QTest::mouseMove(window->windowHandle(), view->viewport()->mapTo(window, QPoint(1, 1)));
    QCOMPARE(charts->MarkedYear(), std::nullopt);
    QVERIFY(charts->Readout().startsWith("Люди — год 30: "));
}

// A line of thousands of years keeps a few points per pixel column: every run's first, lowest,
// highest and last; the recent years one by one. Built a year at a time it is what it would be
// built at once, and the rows stay as they were.
void ChronicleWindowTest::thinsWhatIsDrawnOnly() {
    constexpr std::size_t kColumns = 16;
    colony::Chronicle chronicle;
    ChronicleCharts charts(chronicle, kColumns);
    colony::Pcg32Random random(99);
    std::vector<ChronicleRow> written;
    for (int year = 0; year < 1500; ++year) {
        ChronicleRow row;
        row.year = 40 + year; // a colony brought back at year 40
        row.living = random.Random(1000) - 200;
        row.food = year % 97 == 13 ? 50000 : random.Random(100);
        row.hungerDeaths = random.Random(3);
        chronicle.Append(row);
        written.push_back(row);
        charts.YearAdded();
        const std::vector<ChronicleRow>& rows = chronicle.Rows();
        for (const olmara::ThinnedLine& line : charts.Lines()) {
            const QList<QPointF> points = Points(line);
            const std::size_t stride = line.Stride();
            if (rows.size() <= kColumns) {
                QCOMPARE(points.size(), static_cast<qsizetype>(rows.size()));
            }
            QVERIFY(rows.size() / stride <= kColumns);
            const std::size_t recent = std::max(stride, olmara::ThinnedLine::kChunk);
            QVERIFY(points.size() <= static_cast<qsizetype>(4 * kColumns + recent));
            QCOMPARE(points.front(), PointOf(line, rows.front()));
            QCOMPARE(points.back(), PointOf(line, rows.back()));
            qreal low = points.front().y();
            qreal high = low;
            for (qsizetype i = 1; i < points.size(); ++i) {
                QVERIFY(points[i].x() > points[i - 1].x());
                low = std::min(low, points[i].y());
                high = std::max(high, points[i].y());
            }
            const auto [lowest, highest] = std::minmax_element(
                rows.begin(), rows.end(), [&line](const ChronicleRow& a, const ChronicleRow& b) {
                    return line.Of()(a) < line.Of()(b);
                });
            QCOMPARE(low, static_cast<qreal>(line.Of()(*lowest)));
            QCOMPARE(high, static_cast<qreal>(line.Of()(*highest)));
        }
        if (QTest::currentTestFailed()) {
            return;
        }
        if (year % 211 == 0 || year == 1499) {
            const ChronicleCharts atOnce(chronicle, kColumns);
            for (std::size_t i = 0; i < charts.Lines().size(); ++i) {
                QCOMPARE(Points(charts.Lines()[i]), Points(atOnce.Lines()[i]));
            }
        }
    }
    QVERIFY(chronicle.Rows() == written);
    QVERIFY(charts.Lines().front().Stride() > 1);
}

void ChronicleWindowTest::opensOnAnyStart_data() {
    QTest::addColumn<int>("first");      // the year of the one row when the window opens; -1: none
    QTest::addColumn<bool>("newColony"); // then the rows become a new colony's year 0
    QTest::addColumn<int>("jump");       // the food of the fourth year turn after; 0: as before
    QTest::newRow("a kept game without rows") << -1 << false << 0;
    QTest::newRow("no rows, then a new colony") << -1 << true << 0;
    QTest::newRow("one row at a late year") << 40 << false << 0;
    QTest::newRow("a sudden jump") << 0 << false << 200000;
}

// The window open while the chronicle is empty or starts late, then year turns: every scale
// keeps a few ticks even for a moment, the layouts come to rest, and the plots stay in line.
void ChronicleWindowTest::opensOnAnyStart() {
    QFETCH(int, first);
    QFETCH(bool, newColony);
    QFETCH(int, jump);
    colony::Chronicle chronicle;
    if (first >= 0) {
        chronicle.Append(YearRow(first, 1000));
    }
    ChronicleWindow window(chronicle);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ChronicleCharts* charts = window.Charts();

    // Read as a range changes, before Qt Charts makes an item for every tick of it.
    qreal mostTicks = 0;
    int layouts = 0;
    for (olmara::ChronicleChartView* view : charts->Views()) {
        QChart* chart = view->chart();
        connect(chart, &QChart::plotAreaChanged, this, [&layouts] { ++layouts; });
        for (QAbstractAxis* abstract : chart->axes()) {
            auto* axis = qobject_cast<QValueAxis*>(abstract);
            QVERIFY(axis != nullptr);
            const auto count = [axis, &mostTicks] {
                mostTicks = std::max(mostTicks, (axis->max() - axis->min()) / axis->tickInterval());
            };
            connect(axis, &QValueAxis::minChanged, this, count);
            connect(axis, &QValueAxis::maxChanged, this, count);
        }
    }
    QVERIFY(Settle(layouts));

    int year = first;
    if (newColony) {
        chronicle.Clear();
        chronicle.Append(YearRow(0, 1000));
        window.Reload();
        year = 0;
    }
    for (int turn = 1; turn <= 8; ++turn) {
        ++year;
        chronicle.Append(YearRow(year, turn == 4 && jump != 0 ? jump : 1000 + 37 * turn));
        window.YearAdded();
        QVERIFY2(mostTicks <= 20, qPrintable(QString("%1 ticks on a scale").arg(mostTicks)));
        QVERIFY2(Settle(layouts), "the charts are laid out again and again");
        const QRectF area = charts->Views().front()->chart()->plotArea();
        for (const olmara::ChronicleChartView* view : charts->Views()) {
            const QRectF other = view->chart()->plotArea();
            QVERIFY(std::abs(other.left() - area.left()) <= 1);
            QVERIFY(std::abs(other.right() - area.right()) <= 1);
        }
    }
    QVERIFY(charts->Readout().startsWith(QString("Люди — год %1: ").arg(year)));
}

QTEST_MAIN(ChronicleWindowTest)
#include "chronicle_test.moc"
