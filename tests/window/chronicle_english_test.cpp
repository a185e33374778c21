// The chronicle's window in English, loaded as the game loads it: this program is not linked with
// the library, which the test's library path finds, so the library keeps a copy of the seam of
// its own, as it does beside the game.
#include "chronicle/chronicleview.h"
#include "harness.h"
#include "shown/people.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QGraphicsSimpleTextItem>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextDocumentFragment>

#include <algorithm>

using namespace olmara::test;

// Qt Test runs the private slot as one test whose steps build on each other: the language is set
// up, a short game is played, its chronicle is opened, the window's texts are gathered, and the
// people are sorted last.
class ChronicleEnglishTest : public QObject {
    Q_OBJECT
private slots:
    void shownInEnglish();
};

// In English the chronicle's window shows no Russian but the colonists' names, every heading of
// its tables is as wide as its title, and the people sorted by occupation are in the English
// words' order.
void ChronicleEnglishTest::shownInEnglish() {
    // Declared before the game, so it is constructed first and outlives it.
    const Language english("en", QStringLiteral(OLMARA_QM_DIR));
    QVERIFY2(english.Missing().isEmpty(), qPrintable(english.Missing()));
    Game game(20240611);
    game.Open();
    game.NewColony();
    game.PressCell(3, 2); // the starting field, and two to work it
    game.Click("Button3");
    game.Click("Button3");
    game.Click("Button1");
    // The births figures are expected to name year 3 further down, so the number of turns here and
    // that pattern must change together.
    for (int i = 0; i < 3; ++i) {
        game.Click("Button5");
    }
    // The key press below is meant for the active window, so the test waits for the activation
    // first.
    game.Form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&game.Form()));
    QTest::keyClick(&game.Form(), Qt::Key_F2);
    // The collected errors are checked before the pointer, so that a failure prints their text and
    // not just a null Chronicle().
    QVERIFY2(game.errors.isEmpty(), qPrintable(game.errors.join('\n')));
    QVERIFY(game.Form().Chronicle() != nullptr);
    QWidget* window = game.Form().Chronicle()->Window();
    // The widths of buttons and columns checked below depend on this size, and are read only once
    // the window is exposed.
    window->resize(960, 720);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->windowTitle(), QString("Colony chronicle"));

    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    QStringList russian;
    // Gathers every Russian text with its place instead of failing at the first, so one run lists
    // them all. The list is judged after the tables have been read.
    const auto check = [&](const QString& where, const QString& text) {
        if (text.contains(cyrillic)) {
            russian << where + ": " + text;
        }
    };
    auto* tabs = window->findChild<QTabWidget*>();
    QVERIFY(tabs != nullptr);
    for (int t = 0; t < tabs->count(); ++t) {
        // Each page has to be the current one in turn, since the buttons of the other pages are
        // not visible and their widths would be skipped below.
        tabs->setCurrentIndex(t);
        check("tab", tabs->tabText(t));
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            check(label->objectName(), label->text());
        }
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            check(button->objectName(), button->text());
            if (button->isVisible() && !button->text().isEmpty()) {
                // The caption must leave 4 pixels spare: a button 80 wide takes a text of 76 at
                // most.
                QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <=
                             button->width() - 4,
                         qPrintable(button->text()));
            }
        }
        for (const QComboBox* box : window->findChildren<QComboBox*>()) {
            for (int i = 0; i < box->count(); ++i) {
                check(box->objectName(), box->itemText(i));
            }
        }
    }
    const QList<QChartView*> views = window->findChildren<QChartView*>();
    // The exact count keeps the loop below from passing with a chart absent.
    QCOMPARE(views.size(), 3);
    for (const QChartView* view : views) {
        QChart* chart = view->chart();
        for (const QAbstractAxis* axis : chart->axes()) {
            check(view->objectName() + " axis", axis->titleText());
        }
        for (const QAbstractSeries* series : chart->series()) {
            check(view->objectName() + " line", series->name());
        }
        // Graphics items are not widgets that findChildren could return, so the chart's direct
        // child items are walked and those that are not simple text are skipped.
        for (const QGraphicsItem* item : chart->childItems()) {
            if (const auto* t = dynamic_cast<const QGraphicsSimpleTextItem*>(item)) {
                check(view->objectName() + " scale", t->text());
            }
        }
    }
    // The label holds rich text, so the markup is dropped and non-breaking spaces become ordinary
    // ones, which the pattern below is written with.
    const QString births =
        QTextDocumentFragment::fromHtml(window->findChild<QLabel*>("birthsFigures")->text())
            .toPlainText()
            .replace(QChar(0xA0), ' ');
    // Anchored at both ends, so nothing may stand before or after the figures; the counts
    // themselves may be any digits.
    QVERIFY2(births.contains(QRegularExpression(
                 "^Births and deaths — year 3: ■ born \\d+, ■ died of old age \\d+, ■ of hunger \\d+$")),
             qPrintable(births));
    for (const QTableView* table : window->findChildren<QTableView*>()) {
        const QAbstractItemModel* model = table->model();
        const QHeaderView* header = table->horizontalHeader();
        const bool people = table->objectName() == "peopleTable";
        for (int c = 0; c < model->columnCount(); ++c) {
            const QString title = model->headerData(c, Qt::Horizontal).toString();
            check(table->objectName() + " title", title);
            if (!people || c != colony::pcName) {
                // At most the first 50 rows of a table are read, which bounds the work on long
                // ones.
                for (int r = 0; r < std::min(model->rowCount(), 50); ++r) {
                    check(table->objectName() + " cell",
                          model->data(model->index(r, c)).toString());
                }
            }
            // A hidden section has size 0, so no title would fit it.
            if (!header->isSectionHidden(c)) {
                // The lines of a title stand one under another, so each is measured alone: lines
                // of 30 and 50 pixels need a column of 50, not 80.
                for (const QString& line : title.split('\n')) {
                    const int wide = header->fontMetrics().horizontalAdvance(line);
                    QVERIFY2(wide <= header->sectionSize(c), qPrintable(line));
                }
            }
        }
    }
    QVERIFY2(russian.isEmpty(), qPrintable(russian.join('\n')));

    auto* people = window->findChild<QTableView*>("peopleTable");
    // Sorting goes through the view, and the rows are then read from its model in the order shown.
    people->sortByColumn(colony::pcJob, Qt::AscendingOrder);
    QStringList jobs;
    for (int r = 0; r < people->model()->rowCount(); ++r) {
        jobs << people->model()->data(people->model()->index(r, colony::pcJob)).toString();
    }
    jobs.removeDuplicates();
    // With fewer than three different occupations the order would prove little.
    QVERIFY2(jobs.size() >= 3, qPrintable(jobs.join(", ")));
    QStringList sorted = jobs;
    // Compares without regard to case, so a capital letter does not put a word ahead of the
    // others.
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QCOMPARE(jobs, sorted);
}

// Supplies main() with the application object. The class is declared in this source file, so its
// moc code is included after it.
QTEST_MAIN(ChronicleEnglishTest)
#include "chronicle_english_test.moc"
