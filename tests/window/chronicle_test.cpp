// The chronicle window, offscreen, beside the real game window.
#include "accessibletable.h"
#include "chroniclecharts.h"
#include "chronicletable.h"
#include "chroniclewindow.h"
#include "harness.h"
#include "trouble.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QApplication>
#include <QChart>
#include <QDir>
#include <QFile>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QLabel>
#include <QLegend>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QValueAxis>
#include <QWheelEvent>
#include <QXYSeries>

#include "shown/translate.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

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

// A chronicle of `years` rows from year `first`.
void Fill(colony::Chronicle& chronicle, int years, int first = 0) {
    for (int year = first; year < first + years; ++year) {
        chronicle.Append(YearRow(year, 1000 + year % 700));
    }
}

// Where a year lies across a chart's view, in its viewport's pixels.
QPointF PixelOf(olmara::ChronicleChartView* view, qreal year) {
    QChart* chart = view->chart();
    const QPointF inChart = chart->mapToPosition(QPointF(year, 0), chart->series().front());
    QPointF at = view->mapFromScene(chart->mapToScene(inChart));
    at.setY(chart->plotArea().center().y());
    return at;
}

void Wheel(olmara::ChronicleChartView* view, QPointF at, int notches) {
    QWheelEvent event(at, view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &event);
    QCoreApplication::processEvents(); // the notches that came together are told
}

// The window shown at 960 x 720 and its charts laid out; none if they never are.
ChronicleCharts* ShownCharts(ChronicleWindow& window) {
    window.resize(960, 720);
    window.show();
    ChronicleCharts* charts = window.Charts();
    const auto laidOut = [charts] {
        const std::vector<olmara::ChronicleChartView*> views = charts->Views();
        return std::none_of(views.begin(), views.end(),
                            [](const auto* v) { return v->chart()->plotArea().isEmpty(); });
    };
    return QTest::qWaitForWindowExposed(&window) && QTest::qWaitFor(laidOut) ? charts : nullptr;
}

// Every point drawn lies in the span or is the one year beyond each end, and every year of the
// span is drawn when it is narrower than the pixels.
void CheckDrawnSpan(const ChronicleCharts& charts, const colony::Chronicle& chronicle) {
    const olmara::YearSpan span = charts.ShownYears();
    for (const olmara::ThinnedLine& line : charts.Lines()) {
        const QList<QPointF> points = line.Points();
        QVERIFY(!points.isEmpty());
        QVERIFY(points.front().x() >= span.first - 1);
        QVERIFY(points.back().x() <= span.last + 1);
        QVERIFY(points.front().x() <= span.first);
        QVERIFY(points.back().x() >= std::min(span.last, chronicle.Last().year));
        if (line.Stride() == 1) {
            for (int year = span.first; year <= span.last; ++year) {
                const auto i = static_cast<std::size_t>(year - chronicle.Rows().front().year);
                QVERIFY(points.contains(PointOf(line, chronicle.Rows()[i])));
            }
        }
    }
}

} // namespace

class ChronicleWindowTest : public QObject {
    Q_OBJECT
private slots:
    void f2OpensOrRaises_data();
    void f2OpensOrRaises();
    void followsEveryTurn();
    void keptColonyBringsItsYears_data();
    void keptColonyBringsItsYears();
    void csvRoundTrips();
    void csvAsThePageWritesIt_data();
    void csvAsThePageWritesIt();
    void failingExportGivesOneBox_data();
    void failingExportGivesOneBox();
    void csvCutShortIsNeverKept_data();
    void csvCutShortIsNeverKept();
    void hoverShowsAYear();
    void thinsWhatIsDrawnOnly();
    void opensOnAnyStart_data();
    void opensOnAnyStart();
    void wheelZoomsAroundThePointer();
    void zoomStaysOnTheYearsLived();
    void dragPansAndTheButtonsGoBack();
    void lastHundredYearsFollowTheTurns();
    void nothingCutShort_data();
    void nothingCutShort();
    void yearColumnStaysInView();
    void fullReadLeavesFewCellsBehind();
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

void ChronicleWindowTest::csvAsThePageWritesIt_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("header"); // none: the kept file's own
    QTest::newRow("Russian") << "ru" << QString();
    QTest::newRow("English") << "en"
                             << "Year,Living,Children,Free,Homeless,Born,Died,Died of old age,"
                                "Died of hunger,Food,Wood,Stone,Hides,Houses,Granaries,Fields,"
                                "Lodges,Sawmills,Quarries";
}

// The file of a scripted game, byte for byte as the page's tests expect the page's download to be:
// seed 77, a new colony and 40 years. OLMARA_REWRITE_GOLDEN=1 writes it anew. In English its
// header is English and its figures the same.
void ChronicleWindowTest::csvAsThePageWritesIt() {
    QFETCH(QString, language);
    QFETCH(QString, header);
    const Language shown(language.toStdString(), QStringLiteral(OLMARA_QM_DIR));
    QVERIFY2(shown.Missing().isEmpty(), qPrintable(shown.Missing()));
    Game game(77);
    game.Open();
    game.NewColony();
    for (int i = 0; i < 40; ++i) {
        game.Click("Button5");
    }
    PressF2(game);
    ChronicleWindow* window = Opened(game);
    QTemporaryDir dir;
    const QString path = dir.filePath("летопись.csv");
    QVERIFY(window->ExportCsv(path));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    const QString kept =
        QStringLiteral(OLMARA_SOURCE_DIR "/web/tests/fixtures/chronicle-seed77-40.csv");
    if (qEnvironmentVariableIntValue("OLMARA_REWRITE_GOLDEN") == 1) {
        QFile out(kept);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(bytes), bytes.size());
        return;
    }
    QFile file(kept);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(kept));
    QByteArray expected = file.readAll();
    if (!header.isEmpty()) {
        expected = header.toUtf8() + expected.mid(expected.indexOf('\n'));
    }
    QCOMPARE(bytes, expected);
    QCOMPARE(bytes.count('\n'), 41 + 1); // the header, the founding year and 40 more
    QCOMPARE(QByteArray::fromStdString(colony::ChronicleCsv(game.Rules().History())), expected);
}

void ChronicleWindowTest::failingExportGivesOneBox_data() {
    QTest::addColumn<QString>("where"); // under a temporary folder
    QTest::addColumn<QString>("reason");
    QTest::newRow("a missing folder") << "no/such/folder/летопись.csv"
                                      << "файла или папки нет";
    QTest::newRow("a folder") << ""
                              << "на месте файла папка";
}

void ChronicleWindowTest::failingExportGivesOneBox() {
    QFETCH(QString, where);
    QFETCH(QString, reason);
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
    QCOMPARE(box->text(), QString("Не удалось сохранить таблицу в файл %1: %2. Прежний файл с "
                                  "этим именем, если он был, не тронут.")
                              .arg(QDir::toNativeSeparators(path), reason));
    QVERIFY(!QFile::exists(dir.filePath("no")));
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    // The game goes on behind the box.
    QVERIFY(game.ButtonEnabled("Button5"));
}

void ChronicleWindowTest::csvCutShortIsNeverKept_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("before"); // a file of that name was there
    const std::pair<const char*, const char*> troubles[] = {
        {"readonly", "нет прав на запись в папку"},
        {"limit", "файл больше разрешённого размера"},
        {"full", "на диске нет места"},
    };
    for (const auto& [how, reason] : troubles) {
        for (const bool before : {false, true}) {
            QTest::addRow("%s, %s", how, before ? "over an old file" : "a new file")
                << how << reason << before;
        }
    }
}

// A file the disk takes only in part, or not at all, is told in the player's words, and leaves
// the old file as it was or no file.
void ChronicleWindowTest::csvCutShortIsNeverKept() {
    QFETCH(QString, how);
    QFETCH(QString, reason);
    QFETCH(bool, before);
    Trouble trouble(how);
    if (!trouble.Unavailable().isEmpty()) {
        QSKIP(qPrintable(trouble.Unavailable()));
    }
    colony::Chronicle chronicle;
    Fill(chronicle, 200); // past every limit, in one piece that Qt would keep in its buffer
    const QString path = trouble.File("летопись.csv");
    const QByteArray old = "Год\n1\n";
    if (before) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(old), old.size());
    }
    trouble.Set(true);
    const QString error = olmara::WriteChronicleCsv(chronicle, path);
    trouble.Set(false);
    QCOMPARE(error, reason);
    if (before) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
        QCOMPARE(trouble.Entries(), QStringList{"летопись.csv"});
    } else {
        QCOMPARE(trouble.Entries(), QStringList());
    }
    // Once the trouble is gone, the whole file.
    QCOMPARE(olmara::WriteChronicleCsv(chronicle, path), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray::fromStdString(colony::ChronicleCsv(chronicle)));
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
    // The offscreen screen has no room beside the game: as large as on a screen that has.
    window->resize(960, 720);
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
        window.ColonyReplaced();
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

// Each notch of the wheel narrows the years by a fifth around the year under the pointer, down to
// the narrowest span; back out, it ends at all years. The lines are drawn afresh for the span.
void ChronicleWindowTest::wheelZoomsAroundThePointer() {
    colony::Chronicle chronicle;
    Fill(chronicle, 20000, 40);
    ChronicleWindow window(chronicle);
    ChronicleCharts* charts = ShownCharts(window);
    QVERIFY(charts != nullptr);
    olmara::ChronicleChartView* view = charts->Views()[1];
    QCOMPARE(charts->Showing(), ChronicleCharts::Shown::All);
    QCOMPARE(charts->ShownYears(), (olmara::YearSpan{40, 20039}));

    constexpr qreal kYear = 15000;
    const auto* years = qobject_cast<QValueAxis*>(view->chart()->axes(Qt::Horizontal).front());
    const auto fraction = [years] {
        return (kYear - years->min()) / (years->max() - years->min());
    };
    // A notch of the wheel, as the player turns it over a year.
    const qreal drawn = years->max() - years->min();
    Wheel(view, PixelOf(view, kYear), 1);
    QCOMPARE(charts->Showing(), ChronicleCharts::Shown::Chosen);
    int width = charts->ShownYears().last - charts->ShownYears().first;
    QVERIFY2(std::abs(width - 0.8 * drawn) <= 1, qPrintable(QString::number(width)));
    QVERIFY(charts->ShownYears().first < kYear && kYear < charts->ShownYears().last);
    for (int notch = 0; notch < 60; ++notch) {
        const qreal before = fraction();
        charts->Zoom(kYear, 1);
        const olmara::YearSpan span = charts->ShownYears();
        QCOMPARE(charts->Showing(), ChronicleCharts::Shown::Chosen);
        QVERIFY2(span.last - span.first < width ||
                     span.last - span.first == ChronicleCharts::kLeastYears,
                 qPrintable(QString("%1-%2").arg(span.first).arg(span.last)));
        width = span.last - span.first;
        QVERIFY(width >= ChronicleCharts::kLeastYears);
        // The year under the pointer stays at its place across the axis, to within the rounding
        // of the ends to whole years.
        QVERIFY(span.first <= kYear && kYear <= span.last);
        QVERIFY2(
            std::abs(fraction() - before) <= 1.0 / width,
            qPrintable(QString("%1 then %2 of %3 years").arg(before).arg(fraction()).arg(width)));
        CheckDrawnSpan(*charts, chronicle);
        if (QTest::currentTestFailed()) {
            return;
        }
    }
    QCOMPARE(width, ChronicleCharts::kLeastYears);
    QVERIFY(charts->Lines().front().Stride() == 1);
    QVERIFY(charts->SpanText().startsWith(QString("Годы %1–%2 из 40–20039")
                                              .arg(charts->ShownYears().first)
                                              .arg(charts->ShownYears().last)));
    // The figures of a year under the pointer, zoomed in as before.
    QTest::mouseMove(view->viewport(), PixelOf(view, kYear).toPoint());
    QCOMPARE(charts->MarkedYear(), std::optional<int>(15000));
    for (int notch = 0; notch < 80 && charts->Showing() != ChronicleCharts::Shown::All; ++notch) {
        Wheel(view, PixelOf(view, kYear), -1);
    }
    QCOMPARE(charts->Showing(), ChronicleCharts::Shown::All);
    QCOMPARE(charts->ShownYears(), (olmara::YearSpan{40, 20039}));
    QVERIFY(charts->Lines().front().Stride() > 1);

    // Notches that come together, as from a wheel spun fast, are drawn once, all of them.
    int redraws = 0;
    connect(years, &QValueAxis::rangeChanged, this, [&redraws] { ++redraws; });
    const qreal all = years->max() - years->min();
    for (int notch = 0; notch < 3; ++notch) {
        QWheelEvent event(PixelOf(view, kYear), view->viewport()->mapToGlobal(PixelOf(view, kYear)),
                          QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(view->viewport(), &event);
    }
    QCOMPARE(charts->Showing(), ChronicleCharts::Shown::All);
    QCoreApplication::processEvents();
    QCOMPARE(redraws, 1);
    width = charts->ShownYears().last - charts->ShownYears().first;
    QVERIFY2(std::abs(width - 0.512 * all) <= 1, qPrintable(QString::number(width)));
}

// A colony alive in years 0 to 101 of 20 061, its first years the richest: as the wheel narrows
// the years around year 60, the scales shrink with the figures in view and the plot moves under
// the pointer. The year under the pointer stays under it all the same, so the zoom never slides
// off to the years of zeros; the headings name a year in view, under the pointer or not.
void ChronicleWindowTest::zoomStaysOnTheYearsLived() {
    colony::Chronicle chronicle;
    for (int year = 0; year <= 20061; ++year) {
        ChronicleRow row;
        row.year = year;
        if (year <= 101) {
            row = YearRow(year, year <= 40 ? 15000 : 500);
            row.living = year <= 40 ? 180 : 30;
        }
        chronicle.Append(row);
    }
    ChronicleWindow window(chronicle);
    ChronicleCharts* charts = ShownCharts(window);
    QVERIFY(charts != nullptr);
    olmara::ChronicleChartView* view = charts->Views()[0];
    const QPoint at = PixelOf(view, 60).toPoint();
    const auto yearAt = [view, at] {
        QChart* chart = view->chart();
        return chart->mapToValue(chart->mapFromScene(view->mapToScene(at)), chart->series().front())
            .x();
    };
    QTest::mouseMove(view->viewport(), at);
    const int hovered = qRound(yearAt());
    QVERIFY2(std::abs(hovered - 60) <= 30, qPrintable(QString::number(hovered)));
    QCOMPARE(charts->MarkedYear(), std::optional<int>(hovered));
    for (int notch = 0; notch < 40; ++notch) {
        const qreal before = yearAt();
        Wheel(view, at, 1);
        const olmara::YearSpan span = charts->ShownYears();
        const QString where = QString("notch %1: years %2–%3, %4 under the pointer, %5 before")
                                  .arg(notch + 1)
                                  .arg(span.first)
                                  .arg(span.last)
                                  .arg(yearAt())
                                  .arg(before);
        // To within the rounding of the span's ends to whole years.
        QVERIFY2(std::abs(yearAt() - before) <= 0.51, qPrintable(where));
        QVERIFY2(span.first <= hovered && hovered <= span.last, qPrintable(where));
        QCOMPARE(charts->MarkedYear(), std::optional<int>(qRound(yearAt())));
        QVERIFY2(charts->Readout().startsWith(QString("Люди — год %1: ").arg(qRound(yearAt()))),
                 qPrintable(where + ": " + charts->Readout()));
    }
    QCOMPARE(charts->ShownYears().last - charts->ShownYears().first, ChronicleCharts::kLeastYears);

    // The pointer gone, the headings tell the last year in view, not the chronicle's last.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view, &leave);
    QCOMPARE(charts->MarkedYear(), std::nullopt);
    const int last = charts->ShownYears().last;
    QVERIFY(charts->Readout().startsWith(QString("Люди — год %1: ").arg(last)));
    for (const QString& line : charts->Readout().split('\n')) {
        QVERIFY2(line.contains(QString(" — год %1: ").arg(last)), qPrintable(line));
    }

    // Moved on to years of zeros, the plot keeps its room; back to the last years, zeros too,
    // the room kept for the zoom goes.
    charts->ShowYears({10000, 10010});
    const qreal zoomedLeft = view->chart()->plotArea().left();
    QVERIFY(zoomedLeft > 45);
    charts->ShowLastYears();
    QTRY_VERIFY(view->chart()->plotArea().left() < zoomedLeft - 5);
}

// A drag moves the years with the pointer and stops at either end of the chronicle; with all
// years shown there is nothing to move. "Все годы" goes back and is then of no use.
void ChronicleWindowTest::dragPansAndTheButtonsGoBack() {
    colony::Chronicle chronicle;
    Fill(chronicle, 3000);
    ChronicleWindow window(chronicle);
    ChronicleCharts* charts = ShownCharts(window);
    QVERIFY(charts != nullptr);
    olmara::ChronicleChartView* view = charts->Views()[0];
    auto* all = charts->findChild<QPushButton*>("allYears");
    auto* last = charts->findChild<QPushButton*>("lastYears");
    QVERIFY(all != nullptr && last != nullptr);
    QVERIFY(!all->isEnabled());

    const auto drag = [view](QPointF from, qreal by) {
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, from.toPoint());
        QTest::mouseMove(view->viewport(), (from + QPointF(by / 2, 0)).toPoint());
        QTest::mouseMove(view->viewport(), (from + QPointF(by, 0)).toPoint());
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {},
                            (from + QPointF(by, 0)).toPoint());
        QCoreApplication::processEvents();
    };
    drag(PixelOf(view, 1500), -200);
    QCOMPARE(charts->Showing(), ChronicleCharts::Shown::All);

    charts->ShowYears({1000, 1400});
    QTRY_VERIFY(
        std::abs(view->chart()->axes(Qt::Horizontal).front()->property("min").toReal() - 1000) < 1);
    QVERIFY(all->isEnabled());
    const qreal perPixel = 400 / view->chart()->plotArea().width();
    // Pulled to the left, the later years come into sight.
    drag(PixelOf(view, 1200), -150);
    olmara::YearSpan span = charts->ShownYears();
    QCOMPARE(span.last - span.first, 400);
    QVERIFY2(std::abs(span.first - (1000 + 150 * perPixel)) <= 2,
             qPrintable(QString::number(span.first)));
    CheckDrawnSpan(*charts, chronicle);
    // Far to the right: it stops at the first year.
    for (int i = 0; i < 5; ++i) {
        drag(PixelOf(view, charts->ShownYears().first + 10), 600);
    }
    QCOMPARE(charts->ShownYears(), (olmara::YearSpan{0, 400}));
    charts->Pan(100000);
    QCOMPARE(charts->ShownYears(), (olmara::YearSpan{2599, 2999}));

    QTest::mouseClick(all, Qt::LeftButton);
    QCOMPARE(charts->Showing(), ChronicleCharts::Shown::All);
    QVERIFY(!all->isEnabled());
    QCOMPARE(charts->ShownYears(), (olmara::YearSpan{0, 2999}));
    QCOMPARE(charts->Lines().front().Points().front(),
             PointOf(charts->Lines().front(), chronicle.Rows().front()));
    QTest::mouseClick(last, Qt::LeftButton);
    QCOMPARE(charts->Showing(), ChronicleCharts::Shown::Last);
    QVERIFY(last->isChecked());
    QCOMPARE(charts->ShownYears(), (olmara::YearSpan{2900, 2999}));
    QTest::mouseClick(last, Qt::LeftButton); // pressed again: all years
    QCOMPARE(charts->Showing(), ChronicleCharts::Shown::All);
    QVERIFY(!last->isChecked());
}

// "Последние 100 лет" moves on with every turn of the real game, year by year; a span chosen by
// hand stays; a new colony starts afresh.
void ChronicleWindowTest::lastHundredYearsFollowTheTurns() {
    Game game;
    game.Open();
    game.NewColony();
    for (int i = 0; i < 130; ++i) {
        game.Click("Button5");
    }
    PressF2(game);
    ChronicleWindow* window = Opened(game);
    QVERIFY(window != nullptr);
    ChronicleCharts* charts = window->Charts();
    QTest::mouseClick(charts->findChild<QPushButton*>("lastYears"), Qt::LeftButton);
    QCOMPARE(charts->ShownYears(), (olmara::YearSpan{31, 130}));
    for (int year = 131; year <= 140; ++year) {
        game.Click("Button5");
        QCOMPARE(charts->ShownYears(), (olmara::YearSpan{year - 99, year}));
        QVERIFY(charts->SpanText().startsWith(
            QString("Последние 100 лет: %1–%2").arg(year - 99).arg(year)));
        CheckDrawnSpan(*charts, game.Rules().History());
        QVERIFY(charts->Readout().startsWith(QString("Люди — год %1: ").arg(year)));
    }
    charts->ShowYears({20, 60});
    game.Click("Button5");
    QCOMPARE(charts->ShownYears(), (olmara::YearSpan{20, 60}));
    game.NewColony();
    QCOMPARE(charts->Showing(), ChronicleCharts::Shown::All);
    QCOMPARE(charts->ShownYears(), (olmara::YearSpan{0, 0}));
}

void ChronicleWindowTest::nothingCutShort_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("scales"); // the stores' left and right
    const QStringList russian{"еда", "дерево, камень, шкуры"};
    QTest::newRow("the narrowest") << QSize(420, 620) << "ru" << russian;
    QTest::newRow("as it opens") << QSize(960, 720) << "ru" << russian;
    QTest::newRow("wide and low") << QSize(1400, 560) << "ru" << russian;
    const QStringList english{"food", "wood, stone, hides"};
    QTest::newRow("the narrowest, English") << QSize(420, 620) << "en" << english;
    QTest::newRow("wide and low, English") << QSize(1400, 560) << "en" << english;
}

// No text of a chart is cut to "...", the headings that stand for the legends hold their longest
// figures whole, and the stores' two scales are named above them.
void ChronicleWindowTest::nothingCutShort() {
    QFETCH(QSize, size);
    QFETCH(QString, language);
    QFETCH(QStringList, scales);
    const Language shown(language.toStdString(), QStringLiteral(OLMARA_QM_DIR));
    QVERIFY2(shown.Missing().isEmpty(), qPrintable(shown.Missing()));
    colony::Chronicle chronicle;
    Fill(chronicle, 1200);
    // The most a long colony's scales come to: stores in the millions, people in the thousands.
    ChronicleRow large = YearRow(1200, 99999999);
    large.living = large.children = large.free = large.homeless = 99999;
    large.births = large.oldAgeDeaths = large.hungerDeaths = 9999;
    large.wood = large.stone = large.hides = 9999999;
    chronicle.Append(large);
    ChronicleWindow window(olmara::ChronicleSource{chronicle, {}, colony::CurrentTranslator()});
    window.resize(size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ChronicleCharts* charts = window.Charts();
    QTest::qWait(100);
    for (olmara::ChronicleChartView* view : charts->Views()) {
        QVERIFY(!view->chart()->legend()->isVisible());
        for (const QGraphicsItem* item : view->scene()->items()) {
            QString text;
            if (const auto* t = dynamic_cast<const QGraphicsTextItem*>(item)) {
                text = t->toPlainText();
            } else if (const auto* t = dynamic_cast<const QGraphicsSimpleTextItem*>(item)) {
                text = t->text();
            }
            QVERIFY2(!text.contains("...") && !text.contains(QChar(0x2026)),
                     qPrintable(view->objectName() + ": " + text));
        }
    }
    // The headings hold the widest figures a row can have whole, at any width.
    ChronicleRow widest = YearRow(1201, std::numeric_limits<std::int32_t>::min());
    widest.living = widest.children = widest.free = widest.homeless = -2147483647;
    widest.births = widest.oldAgeDeaths = widest.hungerDeaths = -2147483647;
    widest.wood = widest.stone = widest.hides = -2147483647;
    chronicle.Append(widest);
    window.YearAdded();
    for (const char* name : {"peopleFigures", "storesFigures", "birthsFigures"}) {
        auto* heading = charts->findChild<QLabel*>(name);
        QVERIFY(heading != nullptr);
        QVERIFY2(heading->heightForWidth(heading->width()) <= heading->height(), name);
        QVERIFY(heading->text().contains("&#9632;") || heading->text().contains(QChar(0x25A0)));
    }
    QVERIFY(charts->Readout().contains(
        QString("%1 -2147483648, %2 -2147483647").arg(scales[0], scales[1].section(',', 0, 0))));
    // The stores' scales: food on the left, the other three on the right, each named above it.
    QChart* stores = charts->Views()[1]->chart();
    const QRectF plot = stores->plotArea();
    QStringList names;
    for (const QGraphicsItem* item : stores->childItems()) {
        if (const auto* t = dynamic_cast<const QGraphicsSimpleTextItem*>(item)) {
            const QRectF box = t->mapRectToParent(t->boundingRect());
            QVERIFY(stores->rect().contains(box));
            QVERIFY(box.bottom() <= plot.top());
            QVERIFY(t->text() == scales[0] ? box.left() < plot.left() + 10
                                           : box.right() > plot.right() - 10);
            names.append(t->text());
        }
    }
    QCOMPARE(names, scales);
}

// Scrolled sideways, the table keeps the years in view: a view of the year column alone lies
// over its left edge, rides up and down with it, and stays that one column after a reload.
void ChronicleWindowTest::yearColumnStaysInView() {
    colony::Chronicle chronicle;
    Fill(chronicle, 500, 7);
    ChronicleWindow window(chronicle);
    window.resize(480, 500);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<QTabWidget*>()->setCurrentIndex(1);
    QTableView* table = window.Table();
    auto* frozen = table->findChild<QTableView*>("frozenColumn");
    QVERIFY(frozen != nullptr);
    QTRY_VERIFY(frozen->isVisible());
    const auto check = [&] {
        QCOMPARE(frozen->model(), table->model());
        for (int c = 1; c < table->model()->columnCount(); ++c) {
            QVERIFY(frozen->isColumnHidden(c));
        }
        QCOMPARE(frozen->columnWidth(0), table->columnWidth(0));
        QCOMPARE(frozen->geometry().left(), table->viewport()->geometry().left());
        // The same row at the top of both, its year in the frozen column.
        const QModelIndex left = frozen->indexAt(QPoint(2, 2));
        const QModelIndex right = table->indexAt(QPoint(table->viewport()->width() - 5, 2));
        QCOMPARE(left.row(), right.row());
        QCOMPARE(left.column(), 0);
        QCOMPARE(left.data().toInt(), chronicle.Rows()[static_cast<std::size_t>(left.row())].year);
    };
    table->horizontalScrollBar()->setValue(table->horizontalScrollBar()->maximum());
    QVERIFY(table->horizontalScrollBar()->value() > table->columnWidth(0));
    table->verticalScrollBar()->setValue(123);
    check();
    QCOMPARE(frozen->indexAt(QPoint(2, 2)).row(), 123);
    chronicle.Append(YearRow(507, 5));
    window.ColonyReplaced();
    table->verticalScrollBar()->setValue(40);
    check();
    // The frozen view's scroll moves the table too, as a wheel over it does.
    frozen->verticalScrollBar()->setValue(200);
    QCOMPARE(table->verticalScrollBar()->value(), 200);
}

// A screen reader's full read of a long chronicle's table, cell by cell as the bus asks for them:
// every cell and column title reads as the table shows it, and what the read leaves in Qt's cache
// of interfaces does not grow with the table, so the window still closes at once. After the years
// change, the cells read the new ones.
void ChronicleWindowTest::fullReadLeavesFewCellsBehind() {
    constexpr int kYears = 20000;
    colony::Chronicle chronicle;
    Fill(chronicle, kYears);
    auto window = std::make_unique<ChronicleWindow>(chronicle);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->findChild<QTabWidget*>()->setCurrentIndex(1);
    const QAbstractItemModel* model = window->Table()->model();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window->Table());
    QVERIFY(table != nullptr && table->tableInterface() != nullptr);
    QAccessibleTableInterface* cells = table->tableInterface();
    const int columns = static_cast<int>(kChronicleColumns.size());
    QCOMPARE(cells->rowCount(), kYears);
    QCOMPARE(cells->columnCount(), columns);
    const auto textAt = [cells](int row, int column) {
        QAccessibleInterface* cell = cells->cellAt(row, column);
        return cell != nullptr ? cell->text(QAccessible::Name) : QStringLiteral("(none)");
    };

    std::vector<QAccessible::Id> read;
    read.reserve(static_cast<std::size_t>(kYears * columns));
    for (int row = 0; row < kYears; ++row) {
        for (int column = 0; column < columns; ++column) {
            QAccessibleInterface* cell = cells->cellAt(row, column);
            QVERIFY(cell != nullptr && cell->tableCellInterface() != nullptr);
            QCOMPARE(cell->text(QAccessible::Name), model->index(row, column).data().toString());
            QCOMPARE(table->child(table->indexOfChild(cell)), cell);
            if (row == 0) {
                const QList<QAccessibleInterface*> titles =
                    cell->tableCellInterface()->columnHeaderCells();
                QCOMPARE(titles.size(), 1);
                QCOMPARE(titles.front()->text(QAccessible::Name),
                         model->headerData(column, Qt::Horizontal).toString());
            }
            read.push_back(QAccessible::uniqueId(cell));
        }
        // The bus brings each request in an event of its own.
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    const auto kept = std::count_if(read.begin(), read.end(), [](QAccessible::Id id) {
        return QAccessible::accessibleInterface(id) != nullptr;
    });
    QVERIFY2(
        kept <= olmara::AccessibleTable::kKeptCells,
        qPrintable(QString("%1 of the %2 cells read are still kept").arg(kept).arg(read.size())));

    chronicle.Append(YearRow(kYears, 5));
    window->YearAdded();
    QCOMPARE(textAt(kYears, 0), QString::number(kYears));
    QCOMPARE(textAt(kYears - 1, 0), QString::number(kYears - 1));
    chronicle.Clear();
    Fill(chronicle, 3, 100);
    window->ColonyReplaced();
    QCOMPARE(cells->rowCount(), 3);
    QCOMPARE(textAt(2, 0), QStringLiteral("102"));
    QCOMPARE(textAt(3, 0), QStringLiteral("(none)"));
    window->close();
    window.reset();
}

QTEST_MAIN(ChronicleWindowTest)
#include "chronicle_test.moc"
