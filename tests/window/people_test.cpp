// The chronicle's tab "Жители": a model over the colony's own records, offscreen.
#include "chroniclewindow.h"
#include "harness.h"
#include "people.h"

#include "colony/texts.h"
#include "window/qtvalues.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <numeric>

using namespace olmara::test;
using colony::TColonist;
using olmara::ChronicleWindow;
using olmara::FromView;
using olmara::PeopleModel;
using olmara::PeopleTab;

namespace {

// Checks the colonist table at three levels: the model alone, the tab widget around it, and the
// tab inside a running game. The expected result is worked out apart from the model: a hand-made
// or copied list of records is sorted with a comparison written here, and the model's rows are
// then held against it. The model gets its records through a reader function, so a test changes
// the records first, then tells the model, then compares. Sorting and filters are set once and
// must survive the changes that follow.
TColonist Person(const colony::NameString& name, int sex, int age, const colony::JobString& job,
                 bool homeless, int buried = 0) {
    TColonist c;
    c.Name = name;
    c.Sex = static_cast<std::uint8_t>(sex);
    c.Age = age;
    c.Lifespan = age + 10;
    c.Job = job;
    c.Homeless = homeless ? 1 : 0;
    // A burial year of 0 stands for a living person, so life and burial year agree in a record
    // made here. Somebody buried in year 0 cannot be made this way.
    c.Alive = buried == 0 ? 1 : 0;
    c.BuriedYear = buried;
    return c;
}

// A small colony's records: every column has ties and every kind of value.
std::vector<TColonist> Fixture() {
    using namespace colony::text;
    // The order matters: filtersAndCounts_data names records by their place here, counted from 1,
    // so moving or adding one changes its lists and the totals 12, 9 and 2. The ties are
    // deliberate cases for the sort: two women share a name (1 and 7), two people are 30 (1 and
    // 5), two were buried in 12 (3 and 8).
    return {
        Person(WomenNames[1], 0, 30, kPloughman, false),   // Маша
        Person(MenNames[3], 1, 7, kChild, true),           // Алёша
        Person(MenNames[0], 1, 61, kDead, false, 12),      // Саша
        Person(WomenNames[0], 0, 0, kChild, false),        // Аня
        Person(MenNames[4], 1, 30, kIdle, true),           // Андрей
        Person(WomenNames[7], 0, 45, kDead, true, 3),      // Света
        Person(WomenNames[1], 0, 19, kHunter, false),      // Маша
        Person(MenNames[7], 1, 88, kDead, false, 12),      // Вова
        Person(MenNames[2], 1, 25, kWoodcutter, false),    // Миша
        Person(WomenNames[4], 0, 52, kStonecutter, false), // Лена
        Person(MenNames[6], 1, 16, kIdle, false),          // Ваня
        Person(WomenNames[2], 0, 2, kChild, false),        // Миля
    };
}

// The records as the game keeps them, read through the same kind of function it gives.
struct Records {
    std::vector<TColonist> all;
    olmara::ColonistRecords Reader() {
        // The span is made anew at each call, so it stays right after the vector grows and moves
        // its storage. The function holds the address of this object, which must therefore outlive
        // the model and stay in place.
        return [this] { return std::span<const TColonist>(all); };
    }
};

// The row is a place in the table as now sorted and filtered, not a record's index; RecordOf leads
// from one to the other.
QString Cell(const QAbstractItemModel& model, int row, int column) {
    return model.index(row, column).data().toString();
}

// The order the player expects of a column: numbers by value, the life column with the living
// first and the dead by their burial, the other texts alphabetically whatever the case; equal
// values in the order of the census either way.
bool Before(const TColonist& a, int ia, const TColonist& b, int ib, int column,
            Qt::SortOrder order) {
    const auto text = [column](const TColonist& c) {
        switch (column) {
        case PeopleModel::cName:
            return QString::fromStdString(c.Name.Utf8()).trimmed();
        case PeopleModel::cSex:
            return c.Sex == 1 ? QString("мужчина") : QString("женщина");
        case PeopleModel::cJob:
            return QString::fromStdString(c.Job.Utf8());
        case PeopleModel::cHome:
            return c.Homeless == 0 ? QString("есть") : QString("нет");
        default:
            return QString();
        }
    };
    int cmp = 0;
    switch (column) {
    case PeopleModel::cNumber:
        cmp = ia - ib;
        break;
    case PeopleModel::cAge:
        cmp = a.Age < b.Age ? -1 : a.Age > b.Age ? 1 : 0;
        break;
    case PeopleModel::cLife: {
        const auto key = [](const TColonist& c) { return c.Alive == 1 ? -1 : c.BuriedYear; };
        cmp = key(a) < key(b) ? -1 : key(a) > key(b) ? 1 : 0;
        break;
    }
    default:
        cmp = QString::compare(text(a), text(b), Qt::CaseInsensitive);
    }
    if (order == Qt::DescendingOrder) {
        cmp = -cmp;
    }
    return cmp != 0 ? cmp < 0 : ia < ib;
}

// Every record shown once, in the order of the column.
void CheckOrder(const PeopleModel& model, const std::vector<TColonist>& all, int column,
                Qt::SortOrder order) {
    // Comes first because the loop below uses each row as an index into the expected list. A
    // failed QCOMPARE leaves this function only; callers that go on afterwards have to ask
    // QTest::currentTestFailed().
    QCOMPARE(model.rowCount(), static_cast<int>(all.size()));
    std::vector<int> expected(all.size());
    std::iota(expected.begin(), expected.end(), 0);
    std::sort(expected.begin(), expected.end(), [&](int x, int y) {
        return Before(all[static_cast<std::size_t>(x)], x, all[static_cast<std::size_t>(y)], y,
                      column, order);
    });
    for (int row = 0; row < model.rowCount(); ++row) {
        // Checked twice over, by index and by the text a player sees: record index 4 must show the
        // number 5.
        QCOMPARE(model.RecordOf(row), expected[static_cast<std::size_t>(row)]);
        QCOMPARE(Cell(model, row, PeopleModel::cNumber).toInt(),
                 expected[static_cast<std::size_t>(row)] + 1);
    }
}

// Returns null when the form does not become active or the chronicle has no such tab, since the
// QTest macros cannot leave a function that returns a value. Callers check the pointer before
// using it.
PeopleTab* OpenPeople(Game& game) {
    game.Form().activateWindow();
    if (!QTest::qWaitForWindowActive(&game.Form())) {
        return nullptr;
    }
    QTest::keyClick(&game.Form(), Qt::Key_F2);
    // The cast also gives null when there is no chronicle, so one test covers both cases.
    auto* window = dynamic_cast<ChronicleWindow*>(game.Form().Chronicle());
    if (window == nullptr || window->People() == nullptr) {
        return nullptr;
    }
    auto* tabs = window->findChild<QTabWidget*>();
    tabs->setCurrentWidget(window->People());
    return window->People();
}

// The records of the real game, slot 1 first.
std::vector<TColonist> GameRecords(const Game& game) {
    // Slot 0 is passed over, so index 0 of the result is colonist number 1, as CheckOrder expects.
    // The result is a copy and goes stale with the next turn; take it again after each one.
    const std::vector<TColonist>& all = game.Rules().State().colonists;
    return {all.begin() + 1, all.begin() + 1 + game.Rules().ColonistCount()};
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the table of rows for
// the test of the same name. QFETCH finds a value by the column name given there, so the two must
// match.
class PeopleTest : public QObject {
    Q_OBJECT
private slots:
    void oneRowPerRecord();
    void sortsByEveryColumn_data();
    void sortsByEveryColumn();
    void filtersAndCounts_data();
    void filtersAndCounts();
    void followsDeathsAndBirths_data();
    void followsDeathsAndBirths();
    void followsTheRealGame();
    void followsAWorkerPutOn();
};

// Each record is a row with its own texts, the game's own words for the occupation and the life,
// and a word for the home (the census card's sentence would stand on every row); the model reads
// them where they lie.
void PeopleTest::oneRowPerRecord() {
    Records records{Fixture()};
    PeopleModel model(records.Reader());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 12);
    QCOMPARE(model.columnCount(), 7);
    QStringList titles;
    for (int c = 0; c < model.columnCount(); ++c) {
        titles.append(model.headerData(c, Qt::Horizontal).toString());
    }
    QCOMPARE(titles,
             QStringList({"№", "Имя", "Пол", "Возраст", "Занятие", "Дом", "Жив или похоронен"}));
    const QStringList first{"1",
                            "Маша",
                            "женщина",
                            "30",
                            "Пахарь",
                            QString("есть"),
                            FromView(colony::text::kAlive)};
    const QStringList third{"3",
                            "Саша",
                            "мужчина",
                            "61",
                            "мертвец",
                            QString("есть"),
                            "похоронен в 12"};
    for (int c = 0; c < model.columnCount(); ++c) {
        QCOMPARE(Cell(model, 0, c), first[c]);
        QCOMPARE(Cell(model, 2, c), third[c]);
    }
    QCOMPARE(Cell(model, 1, PeopleModel::cHome), QString("нет"));
    QCOMPARE(Cell(model, 1, PeopleModel::cName), QString("Алёша"));
    QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
    // Read where they lie: a change of a record shows at once.
    records.all[0].Age = 31;
    QCOMPARE(Cell(model, 0, PeopleModel::cAge), QString("31"));
    const PeopleModel::Counts& n = model.Count();
    QCOMPARE(n.records, 12);
    QCOMPARE(n.living, 9);
    QCOMPARE(n.homeless, 2);
    QCOMPARE(n.shown, 12);
}

void PeopleTest::sortsByEveryColumn_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    // Labels for the test rows, in the order of the model's column numbers; a new column needs a
    // name here at the same place.
    const char* names[] = {"number", "name", "sex", "age", "job", "home", "life"};
    for (int c = 0; c < PeopleModel::kColumns; ++c) {
        QTest::addRow("%s up", names[c]) << c << Qt::AscendingOrder;
        QTest::addRow("%s down", names[c]) << c << Qt::DescendingOrder;
    }
}

// A press on a column's header sorts by it, and again the other way; then the filters keep the
// order.
void PeopleTest::sortsByEveryColumn() {
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    Records records{Fixture()};
    PeopleTab tab(records.Reader());
    tab.resize(700, 400);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    QHeaderView* header = tab.Table()->horizontalHeader();
    // The middle of the section, in the viewport's coordinates. The place is known once the tab
    // has its size and is shown, hence the wait above.
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    // Pressing the section that already carries the sort arrow turns the order round. The number
    // column is always pressed a second time, so a repeated press is tried there whatever the
    // first one gave; if that overshoots the wanted order, the third press below brings it back.
    if (column == PeopleModel::cNumber || header->sortIndicatorOrder() != order) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }
    if (header->sortIndicatorOrder() != order) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }
    QCOMPARE(header->sortIndicatorSection(), column);
    QCOMPARE(header->sortIndicatorOrder(), order);
    CheckOrder(*tab.Model(), records.all, column, order);
    // The living only, in the same order.
    tab.findChild<QCheckBox*>("livingOnly")->setChecked(true);
    // Holds indices into all the records, not places among the living, because RecordOf goes on
    // counting the whole census while a filter is set.
    std::vector<int> livingOnes;
    for (std::size_t i = 0; i < records.all.size(); ++i) {
        if (records.all[i].Alive == 1) {
            livingOnes.push_back(static_cast<int>(i));
        }
    }
    std::sort(livingOnes.begin(), livingOnes.end(), [&](int x, int y) {
        return Before(records.all[static_cast<std::size_t>(x)], x,
                      records.all[static_cast<std::size_t>(y)], y, column, order);
    });
    QCOMPARE(tab.Model()->rowCount(), static_cast<int>(livingOnes.size()));
    for (int row = 0; row < tab.Model()->rowCount(); ++row) {
        QCOMPARE(tab.Model()->RecordOf(row), livingOnes[static_cast<std::size_t>(row)]);
    }
}

// The numbers are those of the census, listed in its order, as the test presses no header. Filters
// narrow each other: the idle are 5 and 11, the homeless 2, 5 and 6, so both together leave 5.
void PeopleTest::filtersAndCounts_data() {
    QTest::addColumn<bool>("living");
    QTest::addColumn<bool>("homeless");
    QTest::addColumn<QString>("job"); // as the list names it
    QTest::addColumn<QList<int>>("numbers");
    QTest::newRow("none") << false << false << "любое"
                          << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    QTest::newRow("the living") << true << false << "любое"
                                << QList<int>{1, 2, 4, 5, 7, 9, 10, 11, 12};
    QTest::newRow("the homeless, dead or alive") << false << true << "любое" << QList<int>{2, 5, 6};
    QTest::newRow("the living homeless") << true << true << "любое" << QList<int>{2, 5};
    QTest::newRow("children") << false << false << FromView(colony::text::kChild.Utf8())
                              << QList<int>{2, 4, 12};
    QTest::newRow("idle and homeless")
        << false << true << FromView(colony::text::kIdle.Utf8()) << QList<int>{5};
    QTest::newRow("the living dead")
        << true << false << FromView(colony::text::kDead.Utf8()) << QList<int>{};
    QTest::newRow("stonecutters") << false << false << FromView(colony::text::kStonecutter.Utf8())
                                  << QList<int>{10};
}

// The filters, alone and together, and the counts above the table.
void PeopleTest::filtersAndCounts() {
    QFETCH(bool, living);
    QFETCH(bool, homeless);
    QFETCH(QString, job);
    QFETCH(QList<int>, numbers);
    Records records{Fixture()};
    PeopleTab tab(records.Reader());
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    auto* jobs = tab.findChild<QComboBox*>("job");
    QStringList listed;
    for (int i = 0; i < jobs->count(); ++i) {
        listed.append(jobs->itemText(i));
    }
    // Each occupation stands once, though three records are children, and the list does not follow
    // the records: the first of them is a ploughman, yet his entry is third.
    QCOMPARE(listed, QStringList({"любое", "нахлебник", "Пахарь", "Охотник", "Лесоруб", "Камнетес",
                                  "ребёнок", "мертвец"}));
    tab.findChild<QCheckBox*>("livingOnly")->setChecked(living);
    tab.findChild<QCheckBox*>("homelessOnly")->setChecked(homeless);
    // findText gives -1 for a text not in the list, which would leave the box with no choice at
    // all, so the row's wording must match an entry.
    jobs->setCurrentIndex(jobs->findText(job));
    QList<int> shown;
    for (int row = 0; row < tab.Model()->rowCount(); ++row) {
        shown.append(Cell(*tab.Model(), row, PeopleModel::cNumber).toInt());
    }
    QCOMPARE(shown, numbers);
    // The first three figures describe the whole colony and stay at 12, 9 and 2 in every row; the
    // filters move only the last.
    QCOMPARE(
        tab.findChild<QLabel*>("peopleCounts")->text(),
        QString("Всего жило: 12 · живых: 9 · из них БОМЖей: 2 · в списке: %1").arg(numbers.size()));
}

void PeopleTest::followsDeathsAndBirths_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::newRow("by number") << int(PeopleModel::cNumber) << Qt::AscendingOrder;
    QTest::newRow("by name") << int(PeopleModel::cName) << Qt::AscendingOrder;
    QTest::newRow("by age, oldest first") << int(PeopleModel::cAge) << Qt::DescendingOrder;
    QTest::newRow("by life") << int(PeopleModel::cLife) << Qt::AscendingOrder;
    QTest::newRow("by occupation") << int(PeopleModel::cJob) << Qt::DescendingOrder;
}

// Year after year the living age and die and children are born at the end of the records: the
// order kept of the dead and the living's new order make the whole order again.
void PeopleTest::followsDeathsAndBirths() {
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    Records records{Fixture()};
    PeopleModel model(records.Reader());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Sorted once, before the years begin. Follow has to keep this column and direction by itself.
    model.sort(column, order);
    colony::Pcg32Random random(7);
    // Starts after the fixture's last burial, year 12, so anyone who dies here is buried later
    // than those already dead.
    for (int year = 13; year < 60; ++year) {
        for (TColonist& c : records.all) {
            // A dead record is never touched again. The order among the dead therefore holds from
            // year to year, while that of the living may change.
            if (c.Alive == 0) {
                continue;
            }
            ++c.Age;
            if (random.Random(8) == 0) {
                c.Alive = 0;
                c.Job = colony::text::kDead;
                c.BuriedYear = year;
            } else if (c.Age == 16) {
                // A coming of age moves a living person in the occupation column without any
                // death. Whoever dies at 16 is handled above and does not become idle.
                c.Job = colony::text::kIdle;
            }
        }
        for (int born = random.Random(4); born > 0; --born) {
            const int sex = random.Random(2);
            const auto& names = sex == 1 ? colony::text::MenNames : colony::text::WomenNames;
            // Growing the vector may move all the records; the model finds them again because its
            // reader makes a fresh span.
            records.all.push_back(Person(names[static_cast<std::size_t>(random.Random(8))], sex, 0,
                                         colony::text::kChild, random.Random(3) == 0));
        }
        // Called once, after all the year's deaths and births, and before anything is asked of the
        // model.
        model.Follow();
        CheckOrder(model, records.all, column, order);
        if (QTest::currentTestFailed()) {
            return;
        }
        const auto alive = std::count_if(records.all.begin(), records.all.end(),
                                         [](const TColonist& c) { return c.Alive == 1; });
        QCOMPARE(model.Count().living, alive);
    }
    // Fewer records than before: another colony. Its order is whole at once.
    records.all = Fixture();
    // The list shrinks here, which years of deaths and births never do, so the model is started
    // again instead of following. The column and direction chosen at the start must still hold.
    model.Reset();
    CheckOrder(model, records.all, column, order);
}

// In the real game the tab lists every colonist the census does, from the founders on, and
// follows every turn, sorted and filtered as the player left it; a new colony starts it again.
void PeopleTest::followsTheRealGame() {
    Game game(20240611);
    game.Open();
    game.NewColony();
    PeopleTab* tab = OpenPeople(game);
    QVERIFY(tab != nullptr);
    QVERIFY(tab->isVisible());
    QCOMPARE(tab->Model()->rowCount(), game.Rules().ColonistCount());
    tab->Table()->sortByColumn(PeopleModel::cAge, Qt::DescendingOrder);
    for (int turn = 0; turn < 40; ++turn) {
        game.Click("Button5");
        const std::vector<TColonist> records = GameRecords(game);
        CheckOrder(*tab->Model(), records, PeopleModel::cAge, Qt::DescendingOrder);
        if (QTest::currentTestFailed()) {
            return;
        }
        QVERIFY(tab->CountsText().startsWith(
            QString("Всего жило: %1 · живых: %2 · из них БОМЖей: %3")
                .arg(records.size())
                .arg(game.Rules().Counters()[colony::CounterId::KChelovek])
                .arg(game.Rules().Counters()[colony::CounterId::KBOMG])));
    }
    QVERIFY(game.Rules().ColonistCount() > 15);
    tab->findChild<QCheckBox*>("livingOnly")->setChecked(true);
    game.Click("Button5");
    QCOMPARE(tab->Model()->rowCount(), game.Rules().Counters()[colony::CounterId::KChelovek]);
    for (int row = 0; row < tab->Model()->rowCount(); ++row) {
        QCOMPARE(Cell(*tab->Model(), row, PeopleModel::cLife), FromView(colony::text::kAlive));
    }
    game.NewColony();
    QCOMPARE(tab->Model()->rowCount(), game.Rules().Counters()[colony::CounterId::KChelovek]);
    QCOMPARE(tab->Model()->Count().records, game.Rules().ColonistCount());
}

// A worker put on or taken off in the building dialog changes an occupation without a turn, and
// so does a workplace pulled down: the tab shows it at once.
void PeopleTest::followsAWorkerPutOn() {
    Game game;
    game.Open();
    game.NewColony();
    PeopleTab* tab = OpenPeople(game);
    QVERIFY(tab != nullptr);
    auto* jobs = tab->findChild<QComboBox*>("job");
    jobs->setCurrentIndex(jobs->findText(FromView(colony::text::kPloughman.Utf8())));
    // Nobody ploughs at the start, so each row that appears later is a worker put on in this test.
    QCOMPARE(tab->Model()->rowCount(), 0);
    game.PressCell(3, 2); // the starting field
    for (int worker = 1; worker <= 3; ++worker) {
        game.Click("Button3");
        // Checked after each press and with no turn between, so a table refreshed only at the turn
        // would fail at the first worker.
        QCOMPARE(tab->Model()->rowCount(), worker);
    }
    game.Click("Button2");
    QCOMPARE(tab->Model()->rowCount(), 2);
    game.Click("Button1");
    // Leaving the two workers in place, this press must not change the list.
    QCOMPARE(tab->Model()->rowCount(), 2);
    QVERIFY(game.Choose("Stroyka", "Unichtogit"));
    game.PressCell(3, 2);
    // Both remaining ploughmen lose the occupation with their field. They leave the filtered rows
    // but not the records, as the next check shows.
    QCOMPARE(tab->Model()->rowCount(), 0);
    QCOMPARE(tab->Model()->Count().records, game.Rules().ColonistCount());
}

// Supplies main with the application object that widgets need. The include after it brings in
// moc's output, needed because the Q_OBJECT class is declared in a source file and not in a
// header.
QTEST_MAIN(PeopleTest)
#include "people_test.moc"
