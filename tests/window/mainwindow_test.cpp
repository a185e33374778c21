// The main window and the map, through the real widgets and menu actions.
#include "cmdline.h"
#include "colony/rules.h"
#include "colony/savegame.h"
#include "fake_view.h"
#include "harness.h"
#include "layout.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace olmara::test;
using olmara::TForm1;

Q_DECLARE_METATYPE(colony::CounterId)

namespace {

const QColor kGround(0, 128, 0);
const QColor kGrid(255, 255, 255);
const QColor kAqua(0, 255, 255);

const char* const kCounters[] = {"KChelovek", "KFood",      "KDerevo",     "KKamen",
                                 "KShkura",   "KHoom",      "KZakroma",    "KPole",
                                 "KStorogka", "KLesopilka", "KKamenolomny"};

// Every pixel of a cell's ground has this colour.
bool CellIs(const QImage& map, int col, int row, const QColor& colour) {
    const QPoint c = CellCorner(col, row);
    for (int y = c.y(); y < c.y() + colony::kCellSide; ++y) {
        for (int x = c.x(); x < c.x() + colony::kCellSide; ++x) {
            if (map.pixelColor(x, y) != colour) {
                return false;
            }
        }
    }
    return true;
}

// The top line the log shows starts at the top of its view: none is cut in half.
bool TopLineWhole(const QTextEdit* memo) {
    const int scrolled = memo->verticalScrollBar()->value();
    const QTextDocument* doc = memo->document();
    bool whole = scrolled == 0;
    for (QTextBlock b = doc->firstBlock(); b.isValid() && !whole; b = b.next()) {
        const qreal top = doc->documentLayout()->blockBoundingRect(b).top();
        for (int l = 0; l < b.layout()->lineCount(); ++l) {
            whole = whole || std::abs(top + b.layout()->lineAt(l).y() - scrolled) < 0.5;
        }
    }
    return whole;
}

bool GridIntact(const QImage& map) {
    for (int k = 0; k <= colony::kMapSize; ++k) {
        for (int t = 0; t < colony::kMapPixels; ++t) {
            const int line = colony::kCellPitch * k;
            if (map.pixelColor(line, t) != kGrid || map.pixelColor(t, line) != kGrid) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void firstShown();
    void frame();
    void geometry();
    void fonts_data();
    void fonts();
    void hintsOnlyOnTheCounters();
    void legend();
    void newColony();
    void logWrapsAndFollowsTheNewestLine();
    void logDropsItsOldestLinesAsTheColonyDoes();
    void hitTest_data();
    void hitTest();
    void buildAndDemolish();
    void doubleClickIsTwoPresses();
    void pictureOfAnotherSize();
    void badPicture_data();
    void badPicture();
    void picturesFailTogether();
    void noPicturesAnywhere();
    void picturesFolder_data();
    void picturesFolder();
    void sameSeedSameFounders();
    void counterWrapsPastItsLimit_data();
    void counterWrapsPastItsLimit();
    void chronicleLibraryMissing_data();
    void chronicleLibraryMissing();
};

void MainWindowTest::firstShown() {
    Game game;
    game.Open();
    QVERIFY(game.errors.isEmpty());
    QCOMPARE(game.Text("God"), QString("прошло лет..."));
    for (const char* counter : kCounters) {
        QCOMPARE(game.Text(counter), QString("0"));
    }
    QCOMPARE(game.Text("KChelSV"), QString("свободных человек = 0"));
    QCOMPARE(game.Text("KBOMG"), QString("количество БОМЖей = 0"));
    QCOMPARE(game.Text("Deti"), QString("детей в колонии = 0"));

    QVERIFY(!game.ButtonEnabled("Button5"));
    QVERIFY(game.MenuEnabled("Game"));
    QVERIFY(!game.MenuEnabled("Stroyka"));
    QVERIFY(!game.MenuEnabled("N2"));
    QVERIFY(!game.Choose("Stroyka", "Dom"));
    QVERIFY(!game.Choose("N2"));
    QVERIFY(game.Find<QWidget>("Kletka")->isHidden());
    QVERIFY(game.Find<QWidget>("GB1")->isHidden());

    const QStringList memo{"Привет!",       "Здесь Вы можете ", "видеть различную",
                           "информацию и ", "пояснения.",       QString(35, '-')};
    QCOMPARE(game.LogLines(), memo);
    auto* memo1 = game.Find<QTextEdit>("Memo1");
    QVERIFY(memo1->isReadOnly());
    QCOMPARE(memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    for (QTextBlock b = memo1->document()->begin(); b.isValid(); b = b.next()) {
        QCOMPARE(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
    // Typing into the log changes nothing.
    memo1->setFocus();
    QTest::keyClicks(memo1, "abc");
    QCOMPARE(game.LogLines(), memo);

    // A press on the map before the first game opens nothing and builds nothing.
    game.PressCell(5, 5);
    QVERIFY(game.Find<QWidget>("Kletka")->isHidden());
    QCOMPARE(game.Rules().Map(5, 5).Kind, colony::bkNone);
}

void MainWindowTest::frame() {
    Game game;
    TForm1& form = game.Open();
    QCOMPARE(form.windowTitle(), QString("Ольмара - Версия 1.0"));
    QCOMPARE(form.centralWidget()->size(), QSize(692, 425));
    QCOMPARE(form.size(), QSize(692, form.menuBar()->height() + 425));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    // The icon at every size the desktop has it in.
    QList<QSize> sizes;
    for (const int side : {OLMARA_ICON_SIZES}) {
        sizes.append(QSize(side, side));
    }
    QList<QSize> available = form.windowIcon().availableSizes();
    std::sort(available.begin(), available.end(),
              [](QSize a, QSize b) { return a.width() < b.width(); });
    QCOMPARE(available, sizes);
    const QRect screen = form.screen()->availableGeometry();
    QVERIFY(qAbs(form.geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(form.geometry().center().y() - screen.center().y()) <= 1);

    // The menu bar: two menus, then the census as a command of its own; no shortcuts anywhere.
    const QList<QAction*> bar = form.menuBar()->actions();
    QCOMPARE(bar.size(), 3);
    QCOMPARE(bar[0]->text(), QString("Игра"));
    QCOMPARE(bar[1]->text(), QString("Стройка"));
    QCOMPARE(bar[2]->text(), QString("Перепись населения"));
    QVERIFY(bar[2]->menu() == nullptr);
    QCOMPARE(game.Find<QMenu>("Game")->actions().size(), 1);
    QCOMPARE(game.Find<QMenu>("Game")->actions()[0]->text(), QString("Новая"));
    QStringList building;
    for (const QAction* a : game.Find<QMenu>("Stroyka")->actions()) {
        building.append(a->text());
    }
    QCOMPARE(building, QStringList({"Дом", "Закрома", "Поле", "Сторожка", "Лесопилка",
                                    "Каменоломня", "Уничтожить", "Отмена постройки"}));
    for (const QAction* a : form.findChildren<QAction*>()) {
        QVERIFY2(a->shortcut().isEmpty() && !a->text().contains('&'), qPrintable(a->text()));
    }
    // The page draws its menus from the table of layout/: the window's are the same.
    for (const olmara::layout::MenuItem& item : olmara::layout::MenuItems()) {
        const QString name = QString::fromUtf8(item.name.data(), qsizetype(item.name.size()));
        const auto* action = form.findChild<QAction*>(name);
        QVERIFY2(action != nullptr, qPrintable(name));
        if (!item.caption.empty()) {
            QCOMPARE(action->text(),
                     QString::fromUtf8(item.caption.data(), qsizetype(item.caption.size())));
        }
        // The menus' names are literals of the table, so their data ends in a zero.
        const QList<QAction*> holder = item.menu.empty()
                                           ? form.menuBar()->actions()
                                           : game.Find<QMenu>(item.menu.data())->actions();
        QVERIFY2(holder.contains(action), qPrintable(name));
    }
    QCOMPARE(bar.size() - 1, qsizetype(olmara::layout::Menus().size()));
    for (std::size_t i = 0; i < olmara::layout::Menus().size(); ++i) {
        const std::string_view caption = olmara::layout::Menus()[i].caption;
        QCOMPARE(bar[qsizetype(i)]->text(),
                 QString::fromUtf8(caption.data(), qsizetype(caption.size())));
    }
    // The page sets its open menus by the table's look, which is Fusion's menu at the desktop's
    // font: the rows' height, the font, the text's room on either side of the widest and the
    // least width.
    const olmara::layout::MenuLook& look = olmara::layout::kMenuLook;
    for (const olmara::layout::Menu& row : olmara::layout::Menus()) {
        auto* menu = game.Find<QMenu>(row.name.data());
        QCOMPARE(QFontInfo(menu->font()).pixelSize(), look.font.pixels);
        int widest = 0;
        for (QAction* a : menu->actions()) {
            QCOMPARE(menu->actionGeometry(a).height(), look.rowHeight);
            widest = std::max(widest, menu->fontMetrics().horizontalAdvance(a->text()));
        }
        QCOMPARE(menu->sizeHint(),
                 QSize(std::max(look.minWidth, look.textLeft + widest + look.textRight),
                       look.rowHeight * int(menu->actions().size())));
    }

    // The status bar: the credit line 570 pixels wide, the keys of the guide, the chronicle and
    // the adviser in the rest, with how many warnings stand; both centred.
    auto* part0 = game.Find<QLabel>("StatusBar1Panel0");
    auto* part1 = game.Find<QLabel>("StatusBar1Panel1");
    QCOMPARE(part0->width(), 570);
    QVERIFY(part0->text().contains("README.md"));
    QVERIFY2(part1->text().startsWith("F3 советы: 0"), qPrintable(part1->text()));
    QVERIFY(part1->geometry().left() >= 570);
    QVERIFY(part1->geometry().right() <= 691);
    QCOMPARE(part0->alignment(), Qt::AlignCenter);
    QCOMPARE(part1->alignment(), Qt::AlignCenter);
    QVERIFY(part0->fontMetrics().horizontalAdvance(part0->text()) < part0->contentsRect().width());
    // The keys in one line of the credit line's font, whole, as the label itself lays them out.
    QCOMPARE(QFontInfo(part1->font()).pixelSize(), QFontInfo(part0->font()).pixelSize());
    QVERIFY(!part1->text().contains('\n'));
    const QSize needs = part1->sizeHint() - QSize(2 * part1->frameWidth(), 2 * part1->frameWidth());
    QVERIFY2(needs.width() <= part1->contentsRect().width() &&
                 needs.height() <= part1->contentsRect().height(),
             qPrintable(QString("%1 x %2 in %3 x %4")
                            .arg(needs.width())
                            .arg(needs.height())
                            .arg(part1->contentsRect().width())
                            .arg(part1->contentsRect().height())));
}

// What the layout table does not say of itself: every control lies inside its parent and inside
// the client area, and no two controls of one parent lie on each other but where the layout means
// them to, the later one above.
void MainWindowTest::geometry() {
    struct Overlap {
        const char* lower;
        const char* upper;
        const char* why;
    };
    const Overlap intended[] = {
        {"Image3", "Kletka", "the building dialog lies over the map"},
        {"Image3", "GB1", "the census lies over the map"},
        {"Kletka", "GB1", "the two panels share the place over the map, one shown at a time"},
        {"Label8", "Label9", "the census card's lines are set closer than they are high"},
        {"Label9", "Label10", "the census card's lines are set closer than they are high"},
    };
    const auto isIntended = [&intended](const QWidget* lower, const QWidget* upper) {
        return std::any_of(std::begin(intended), std::end(intended), [&](const Overlap& o) {
            return lower->objectName() == o.lower && upper->objectName() == o.upper;
        });
    };
    const auto where = [](const QWidget* w) {
        const QRect r = w->geometry();
        return QStringLiteral("%1 at %2,%3 %4 x %5 in %6 (%7 x %8)")
            .arg(w->objectName())
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height())
            .arg(w->parentWidget()->objectName())
            .arg(w->parentWidget()->width())
            .arg(w->parentWidget()->height());
    };

    Game game;
    TForm1& form = game.Open();
    QWidget* client = form.centralWidget();
    const QRect clientArea(0, 0, 692, 425);
    QCOMPARE(client->rect(), clientArea);
    QStringList names = olmara::LayoutPlaces().keys();
    names.sort();
    QMap<QWidget*, QList<QWidget*>> byParent;
    for (const QString& name : names) {
        auto* w = form.findChild<QWidget*>(name);
        QVERIFY2(w != nullptr, qPrintable(name));
        QWidget* parent = w->parentWidget();
        QVERIFY2(parent == client || names.contains(parent->objectName()), qPrintable(where(w)));
        QVERIFY2(!w->size().isEmpty(), qPrintable(where(w)));
        QVERIFY2(parent->rect().contains(w->geometry()), qPrintable(where(w)));
        QVERIFY2(clientArea.contains(QRect(w->mapTo(client, QPoint(0, 0)), w->size())),
                 qPrintable(where(w)));
        byParent[parent].append(w);
    }
    QStringList found; // "lower upper"
    for (const QList<QWidget*>& siblings : byParent) {
        for (QWidget* a : siblings) {
            for (QWidget* b : siblings) {
                const QObjectList& order = a->parentWidget()->children();
                if (order.indexOf(a) >= order.indexOf(b) ||
                    !a->geometry().intersects(b->geometry())) {
                    continue;
                }
                QVERIFY2(isIntended(a, b),
                         qPrintable(where(a) + " and " + where(b) + " overlap, " +
                                    (isIntended(b, a) ? "the wrong one above" : "unmeant")));
                found.append(a->objectName() + ' ' + b->objectName());
            }
        }
    }
    // Each one meant is there, so that the list says what the layout does.
    for (const Overlap& o : intended) {
        QVERIFY2(found.contains(QStringLiteral("%1 %2").arg(o.lower, o.upper)), o.why);
    }
    // The panels lie wholly over the map, not over the year below it.
    const QRect map = game.Find<QWidget>("Image3")->geometry();
    for (const char* panel : {"Kletka", "GB1"}) {
        QVERIFY2(map.contains(game.Find<QWidget>(panel)->geometry()), panel);
    }
}

void MainWindowTest::fonts_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("family"); // as fontconfig finds it
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("background"); // invalid: the parent's
    const QColor none;
    const QColor purple(128, 0, 128), maroon(128, 0, 0), black(0, 0, 0), olive(128, 128, 0);
    QTest::newRow("KFood") << "KFood"
                           << "Liberation Sans" << 13 << true << purple << none;
    QTest::newRow("KKamenolomny") << "KKamenolomny"
                                  << "Liberation Sans" << 13 << true << purple << none;
    QTest::newRow("God") << "God"
                         << "Liberation Serif" << 16 << true << maroon << kAqua;
    QTest::newRow("Deti") << "Deti"
                          << "Liberation Serif" << 13 << true << maroon << none;
    QTest::newRow("KBOMG") << "KBOMG"
                           << "Liberation Serif" << 13 << true << maroon << none;
    QTest::newRow("Button5") << "Button5"
                             << "Liberation Serif" << 13 << true << black << none;
    QTest::newRow("Memo1") << "Memo1"
                           << "Liberation Sans" << 11 << true << maroon << olive;
    QTest::newRow("Panel1") << "Panel1"
                            << "Liberation Sans" << 11 << false << QColor() << kAqua;
    QTest::newRow("Panel5") << "Panel5"
                            << "Liberation Sans" << 11 << false << QColor() << kAqua;
}

void MainWindowTest::fonts() {
    QFETCH(QString, control);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    QFETCH(QColor, background);
    Game game;
    TForm1& form = game.Open();
    auto* w = form.findChild<QWidget*>(control);
    QVERIFY(w != nullptr);
    const QFontInfo info(w->font());
    QCOMPARE(info.family(), family);
    QCOMPARE(info.pixelSize(), pixels);
    QCOMPARE(info.bold(), bold);
    if (colour.isValid()) {
        const QPalette::ColorRole role =
            qobject_cast<QPushButton*>(w) != nullptr ? QPalette::ButtonText
            : qobject_cast<QTextEdit*>(w) != nullptr ? QPalette::Text
                                                     : QPalette::WindowText;
        QCOMPARE(w->palette().color(QPalette::Active, role), colour);
    }
    if (background.isValid()) {
        const QPalette::ColorRole role =
            qobject_cast<QTextEdit*>(w) != nullptr ? QPalette::Base : QPalette::Window;
        QCOMPARE(w->palette().color(role), background);
        // What is on the screen, just inside the border.
        const QImage shown = w->grab().toImage();
        QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() - 3), background);
    }
}

void MainWindowTest::hintsOnlyOnTheCounters() {
    Game game;
    TForm1& form = game.Open();
    const QMap<QString, QString> hints{
        {"KChelovek", "численность населения"},
        {"KFood", "еда"},
        {"KDerevo", "дерево"},
        {"KKamen", "камень"},
        {"KShkura", "шкуры"},
        {"KHoom", "количество домов"},
        {"KZakroma", "закрома"},
        {"KPole", "количество полей"},
        {"KStorogka", "сторожки"},
        {"KLesopilka", "количество лесопилок"},
        {"KKamenolomny", "каменоломни"},
    };
    QMap<QString, QString> found;
    for (const QWidget* w : form.findChildren<QWidget*>()) {
        if (!w->toolTip().isEmpty()) {
            found.insert(w->objectName(), w->toolTip());
        }
    }
    QVERIFY(form.toolTip().isEmpty());
    QCOMPARE(found, hints);
}

void MainWindowTest::legend() {
    Game game;
    game.Open();
    const QImage stores = game.Find<QWidget>("Image1")->grab().toImage();
    const QImage buildings = game.Find<QWidget>("Image2")->grab().toImage();
    QCOMPARE(stores.size(), QSize(40, 178));
    QCOMPARE(buildings.size(), QSize(40, 214));
    // Aqua around and between the pictures, each picture in its 30 x 30 square every 35 pixels.
    const QStringList storeFiles{"men.bmp", "food.bmp", "derevo.bmp", "kamen.bmp", "shkura.bmp"};
    const QStringList buildingFiles{"hoom.bmp",     "zakroma.bmp",   "pole.bmp",
                                    "storojka.bmp", "lesopilka.bmp", "Kamenolomny.bmp"};
    const auto check = [](const QImage& image, const QStringList& files) {
        for (int k = 0; k < files.size(); ++k) {
            const int top = 5 + 35 * k;
            QCOMPARE(image.pixelColor(5, top), PictureColour(files[k]));
            QCOMPARE(image.pixelColor(34, top + 29), PictureColour(files[k]));
            QCOMPARE(image.pixelColor(4, top), kAqua);
            QCOMPARE(image.pixelColor(35, top + 29), kAqua);
            QCOMPARE(image.pixelColor(20, top + 32), kAqua);
        }
        QCOMPARE(image.pixelColor(0, 0), kAqua);
        QCOMPARE(image.pixelColor(39, image.height() - 1), kAqua);
    };
    check(stores, storeFiles);
    check(buildings, buildingFiles);
}

void MainWindowTest::newColony() {
    Game game;
    game.Open();
    game.NewColony();
    QCOMPARE(game.Text("God"), QString("0 год со дня основания колонии"));
    const QMap<QString, QString> counters{
        {"KChelovek", "15"}, {"KFood", "10000"},  {"KDerevo", "400"},    {"KKamen", "100"},
        {"KShkura", "150"},  {"KHoom", "2"},      {"KZakroma", "1"},     {"KPole", "1"},
        {"KStorogka", "0"},  {"KLesopilka", "0"}, {"KKamenolomny", "0"},
    };
    for (auto it = counters.begin(); it != counters.end(); ++it) {
        QCOMPARE(game.Text(qPrintable(it.key())), it.value());
    }
    QCOMPARE(game.Text("KChelSV"), QString("свободных человек = 15"));
    QCOMPARE(game.Text("KBOMG"), QString("количество БОМЖей = 0"));
    QCOMPARE(game.Text("Deti"), QString("детей в колонии = 0"));
    QVERIFY(game.ButtonEnabled("Button5"));
    QVERIFY(game.MenuEnabled("Game"));
    QVERIFY(game.MenuEnabled("Stroyka"));
    QVERIFY(game.MenuEnabled("N2"));

    const QString separator(36, '-');
    QCOMPARE(
        game.LogLines(),
        QStringList({"* НАЧАЛО НОВОЙ ИГРЫ *", separator, "Построен дом!", separator,
                     "Построен дом!", separator, "Поле распахано, теперь можно выращивать пшеницу!",
                     separator, "Закрома для хранения урожая построены!", separator,
                     "ИТАК! Вы староста этой колонии и теперь все зависит от Вас,будет ли "
                     "наша колония процветать или придет в упадок...",
                     "Ну, а мы простые крестьяне готовы выполнять Ваши распоряжения.", separator}));

    const QImage map = game.MapPixels();
    QCOMPARE(map.size(), QSize(colony::kMapPixels, colony::kMapPixels));
    const QMap<QPair<int, int>, QString> built{
        {{3, 3}, "hoom.bmp"}, {{4, 2}, "hoom.bmp"}, {{3, 2}, "pole.bmp"}, {{2, 2}, "zakroma.bmp"}};
    for (int col = 1; col <= 12; ++col) {
        for (int row = 1; row <= 12; ++row) {
            const QString file = built.value({col, row});
            const QColor colour = file.isEmpty() ? kGround : PictureColour(file);
            QVERIFY2(CellIs(map, col, row, colour),
                     qPrintable(QString("cell %1, %2").arg(col).arg(row)));
        }
    }
    QVERIFY(GridIntact(map));

    // A second new colony starts over: the buildings of the first game are gone from the map.
    QVERIFY(game.Build("Kamenolomnyy", 8, 8));
    game.NewColony();
    QVERIFY(CellIs(game.MapPixels(), 8, 8, kGround));
    QCOMPARE(game.LogLines().size(), 13);
}

void MainWindowTest::logWrapsAndFollowsTheNewestLine() {
    Game game;
    game.Open();
    game.NewColony();
    auto* memo = game.Find<QTextEdit>("Memo1");
    // The greeting is wider than the log, so it takes more than one line on the screen.
    const QTextBlock greeting = memo->document()->findBlockByNumber(10);
    QVERIFY(greeting.text().startsWith("ИТАК!"));
    QVERIFY(greeting.layout()->lineCount() > 1);
    QCOMPARE(memo->horizontalScrollBar()->maximum(), 0);

    QScrollBar* bar = memo->verticalScrollBar();
    const QTextDocument* doc = memo->document();
    // Line after line, at every height the log then has, the top line shown starts at the top
    // of the view: none is cut in half.
    for (int i = 0; i < 20; ++i) {
        QVERIFY(game.Choose("Stroyka", "N1"));
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY2(
            TopLineWhole(memo),
            qPrintable(QString("scrolled by %1 after %2 refusals").arg(bar->value()).arg(i + 1)));
    }
    QCOMPARE(game.LogLines().last(), QString(36, '-'));
    QVERIFY(bar->maximum() > 0);
    // The newest line is inside the visible part of the log.
    const QTextBlock last = doc->lastBlock();
    const QRectF lastRect = doc->documentLayout()->blockBoundingRect(last);
    QVERIFY(lastRect.bottom() - bar->value() <= memo->viewport()->height());
    QVERIFY(lastRect.top() - bar->value() >= 0);
}

// A log as long as the colony keeps, and lines past it: the oldest go from the memo as they go
// from the colony, so the memo shows what a reload of the colony shows.
void MainWindowTest::logDropsItsOldestLinesAsTheColonyDoes() {
    QTemporaryDir dir;
    const QString file = dir.path() + "/colony.olmara";
    Game game;
    game.KeepIn(file);
    game.Open();
    game.NewColony();
    game.Close();
    colony::LoadResult read = colony::ReadSave(Bytes(file).toStdString());
    QVERIFY(!read.error);
    // The new colony's lines over and over: a kept log holds only lines the rules write.
    std::vector<std::string>& log = read.game.state.log;
    for (std::size_t i = 0, first = log.size(); log.size() < colony::kLogLimit; ++i) {
        log.push_back(log[i % first]);
    }
    Write(file, QByteArray::fromStdString(colony::SaveText(read.game.state)));
    game.Open();
    QVERIFY2(game.errors.isEmpty(), qPrintable(game.errors.join("; ")));
    QCOMPARE(game.LogLines().size(), static_cast<qsizetype>(colony::kLogLimit));

    for (int i = 0; i < 3; ++i) {
        QVERIFY(game.Choose("Stroyka", "N1"));
    }
    QStringList kept;
    for (const std::string& line : game.Rules().State().log) {
        kept.append(QString::fromStdString(line));
    }
    QCOMPARE(kept.size(), static_cast<qsizetype>(colony::kLogLimit));
    QCOMPARE(game.LogLines(), kept);
    // The new top line is centred as the rest, the newest is shown, and whole lines at the top.
    auto* memo = game.Find<QTextEdit>("Memo1");
    QCOMPARE(memo->document()->firstBlock().blockFormat().alignment(), Qt::AlignHCenter);
    QCOMPARE(memo->verticalScrollBar()->value(), memo->verticalScrollBar()->maximum());
    QVERIFY(TopLineWhole(memo));
}

void MainWindowTest::hitTest_data() {
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("building"); // a starting building stands on the cell
    const int left = Qt::LeftButton;
    QTest::newRow("grid corner below right of (1,1)") << QPoint(31, 31) << left << 1 << 1 << false;
    QTest::newRow("first pixel of (2,2)") << QPoint(32, 32) << left << 2 << 2 << true;
    QTest::newRow("last pixel of the map") << QPoint(372, 372) << left << 12 << 12 << false;
    QTest::newRow("left border") << QPoint(0, 200) << left << 0 << 0 << false;
    QTest::newRow("top border") << QPoint(200, 0) << left << 0 << 0 << false;
    QTest::newRow("grid line right of (3,3)") << QPoint(93, 70) << left << 3 << 3 << true;
    QTest::newRow("right button") << QPoint(100, 160) << int(Qt::RightButton) << 4 << 6 << false;
    QTest::newRow("right button on the field")
        << QPoint(70, 40) << int(Qt::RightButton) << 3 << 2 << true;
    QTest::newRow("middle button") << QPoint(342, 1) << int(Qt::MiddleButton) << 12 << 1 << false;
}

void MainWindowTest::hitTest() {
    QFETCH(QPoint, press);
    QFETCH(int, button);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(bool, building);
    Game game;
    game.Open();
    game.NewColony();
    const auto mouse = static_cast<Qt::MouseButton>(button);

    // With nothing pending, a press selects its cell and opens a building's dialog.
    game.Press(press.x(), press.y(), mouse);
    QCOMPARE(game.Rules().SelCol(), col);
    QCOMPARE(game.Rules().SelRow(), row);
    QCOMPARE(game.Find<QWidget>("Kletka")->isVisible(), building);
    if (building) {
        game.Click("Button1");
    }

    // A pending demolition is carried out on a building and waits on anywhere else.
    QVERIFY(game.Choose("Stroyka", "Unichtogit"));
    game.Press(press.x(), press.y(), mouse);
    QCOMPARE(game.Rules().SelCol(), col);
    QCOMPARE(game.Rules().SelRow(), row);
    QCOMPARE(game.Rules().PendingCommand(), building ? 0 : int(colony::cmdDemolish));
    if (col != 0) {
        QCOMPARE(game.Rules().Map(col, row).Kind, colony::bkNone);
    }
}

void MainWindowTest::buildAndDemolish() {
    Game game;
    game.Open();
    game.NewColony();

    // "Дом" waits through a press on a house and on no cell, then builds on an empty cell.
    QVERIFY(game.Choose("Stroyka", "Dom"));
    QCOMPARE(game.LogLines().last(), QString("Укажите место для постройки дома."));
    game.PressCell(3, 3);
    game.Press(0, 100);
    QCOMPARE(game.Rules().PendingCommand(), colony::bkHouse);
    game.PressCell(6, 7, Qt::RightButton);
    QCOMPARE(game.Rules().PendingCommand(), 0);
    QCOMPARE(game.Text("KHoom"), QString("3"));
    QCOMPARE(game.Text("KDerevo"), QString("300"));
    QCOMPARE(game.LogLines().last(), QString(36, '-'));
    QVERIFY(CellIs(game.MapPixels(), 6, 7, PictureColour("hoom.bmp")));
    QVERIFY(GridIntact(game.MapPixels()));

    // A command that cannot be paid for ends on the shortage path.
    QVERIFY(game.Choose("Stroyka", "Zakrom"));
    QCOMPARE(game.Rules().PendingCommand(), 0);
    QCOMPARE(
        game.LogLines().mid(game.LogLines().size() - 3),
        QStringList({"Не хватает ресурсов на постройку.", "Команда отменена!", QString(36, '-')}));

    // Demolition waits through a press on an empty cell, then clears the house's square.
    QVERIFY(game.Choose("Stroyka", "Unichtogit"));
    game.PressCell(9, 9);
    QCOMPARE(game.Rules().PendingCommand(), colony::cmdDemolish);
    game.PressCell(6, 7);
    QCOMPARE(game.Rules().PendingCommand(), 0);
    QCOMPARE(game.Text("KHoom"), QString("2"));
    QVERIFY(game.LogLines().contains("Постройка разрушена!"));
    const QImage map = game.MapPixels();
    QVERIFY(CellIs(map, 6, 7, kGround));
    QVERIFY(GridIntact(map));
    QVERIFY(CellIs(map, 3, 3, PictureColour("hoom.bmp")));
}

void MainWindowTest::doubleClickIsTwoPresses() {
    Game game;
    game.Open();
    game.NewColony();
    QVERIFY(game.Choose("Stroyka", "Dom"));
    // As the system delivers a double click: press, release, double click, release. The first
    // press builds the house, the second opens its dialog.
    const QPoint p = CellCorner(7, 7) + QPoint(10, 10);
    auto* map = game.Find<QWidget>("Image3");
    QTest::mousePress(map, Qt::LeftButton, {}, p);
    QTest::mouseRelease(map, Qt::LeftButton, {}, p);
    QCOMPARE(game.Rules().Map(7, 7).Kind, colony::bkHouse);
    QVERIFY(game.Find<QWidget>("Kletka")->isHidden());
    QTest::mouseDClick(map, Qt::LeftButton, {}, p);
    QTest::mouseRelease(map, Qt::LeftButton, {}, p);
    QCOMPARE(game.Rules().Map(7, 7).Kind, colony::bkHouse);
    QVERIFY(game.Find<QWidget>("Kletka")->isVisible());
}

void MainWindowTest::pictureOfAnotherSize() {
    Game game;
    game.Folder().WriteSized("hoom.bmp", 40);
    game.Open();
    QVERIFY(game.errors.isEmpty());
    game.NewColony();
    // Drawn at its own size from the cell's corner, over the grid lines beyond the cell.
    const QImage map = game.MapPixels();
    const QPoint c = CellCorner(3, 3);
    QCOMPARE(map.pixelColor(c + QPoint(39, 39)), PictureColour("hoom.bmp"));
    QCOMPARE(map.pixelColor(c + QPoint(30, 10)), PictureColour("hoom.bmp"));
    QCOMPARE(map.pixelColor(c + QPoint(40, 40)), kGround);
}

void MainWindowTest::badPicture_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("how");
    QTest::newRow("legend picture missing") << "kamen.bmp"
                                            << "missing";
    QTest::newRow("building picture missing") << "pole.bmp"
                                              << "missing";
    QTest::newRow("first picture a text file") << "men.bmp"
                                               << "text";
    QTest::newRow("a PNG under the BMP name") << "Kamenolomny.bmp"
                                              << "png";
    QTest::newRow("an empty file") << "zakroma.bmp"
                                   << "empty";
}

void MainWindowTest::badPicture() {
    QFETCH(QString, file);
    QFETCH(QString, how);
    Game game;
    if (how == "missing") {
        game.Folder().Remove(file);
    } else if (how == "text") {
        game.Folder().WriteBytes(file, "not a picture\n");
    } else if (how == "png") {
        game.Folder().WritePng(file);
    } else {
        game.Folder().WriteBytes(file, {});
    }
    game.Open();
    // One message for the file, though a building's file is read twice.
    QCOMPARE(game.errors.size(), 1);
    QVERIFY2(game.errors[0].contains("Image/" + file), qPrintable(game.errors[0]));

    // Every other step of the start-up is done.
    QCOMPARE(game.Text("KFood"), QString("0"));
    QVERIFY(!game.ButtonEnabled("Button5"));
    QVERIFY(!game.MenuEnabled("Stroyka"));
    const QImage stores = game.Find<QWidget>("Image1")->grab().toImage();
    QCOMPARE(stores.pixelColor(5, 145), PictureColour("shkura.bmp"));
    const QImage buildings = game.Find<QWidget>("Image2")->grab().toImage();
    QCOMPARE(buildings.pixelColor(5, 180),
             file == "Kamenolomny.bmp" ? QColor(Qt::white) : PictureColour("Kamenolomny.bmp"));

    // The game is playable, with a blank picture where the file was.
    game.NewColony();
    QVERIFY(CellIs(game.MapPixels(), 3, 2,
                   file == "pole.bmp" ? QColor(Qt::white) : PictureColour("pole.bmp")));
    QVERIFY(CellIs(game.MapPixels(), 2, 2,
                   file == "zakroma.bmp" ? QColor(Qt::white) : PictureColour("zakroma.bmp")));
    QVERIFY(game.Build("Kamenolomnyy", 10, 10));
    QVERIFY(
        CellIs(game.MapPixels(), 10, 10,
               file == "Kamenolomny.bmp" ? QColor(Qt::white) : PictureColour("Kamenolomny.bmp")));
    game.Click("Button5");
    QCOMPARE(game.Text("God"), QString("1 год со дня основания колонии"));
    QCOMPARE(game.errors.size(), 1);
}

void MainWindowTest::picturesFailTogether() {
    Game game;
    game.Folder().Remove("kamen.bmp");
    game.Folder().WriteBytes("pole.bmp", "not a picture\n");
    game.Folder().Remove("Kamenolomny.bmp");
    QVERIFY(QDir(game.Folder().ImageDir()).mkdir("Kamenolomny.bmp"));
    game.Open();
    // One box before the window opens, one line for each file with its reason, in the order
    // they were read; a building's file read twice is listed once.
    QCOMPARE(game.errors.size(), 1);
    const QString here = QDir::currentPath();
    QCOMPARE(game.errors[0], QString("Не удалось прочитать картинки:\n"
                                     "Image/kamen.bmp в папке %1: файла нет;\n"
                                     "Image/pole.bmp в папке %1: это не картинка BMP;\n"
                                     "Image/Kamenolomny.bmp в папке %1: на месте файла папка.")
                                 .arg(here));
    game.NewColony();
    game.Click("Button5");
    QCOMPARE(game.errors.size(), 1);
}

void MainWindowTest::noPicturesAnywhere() {
    // No Image/ in the working folder, and none installed beside the test's binary.
    Game game(1, false);
    game.Open();
    QCOMPARE(game.errors.size(), 1);
    // Every file in the order it is read, and the one reason they share: the installed
    // folder is not there either, nor Image/ in the working folder or beside the program.
    QCOMPARE(game.errors[0],
             QString("Не удалось прочитать картинки %1 в папке %2: этой папки нет, и нет папки "
                     "Image ни в папке %3, ни в папке программы %4.")
                 .arg(PictureFiles().join(", "), olmara::PicturesFolder(), QDir::currentPath(),
                      QCoreApplication::applicationDirPath()));
    game.NewColony();
    QVERIFY(game.Build("Kamenolomnyy", 10, 10));
}

void MainWindowTest::picturesFolder_data() {
    QTest::addColumn<QString>("here");   // what the working folder holds as Image
    QTest::addColumn<QString>("beside"); // what the binary's folder holds as Image
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("expected"); // "here", "beside" or "installed"
    // clang-format off
    QTest::newRow("a folder Image") << "folder" << "folder" << true << "here";
    QTest::newRow("a folder Image, nothing installed") << "folder" << "" << false << "here";
    QTest::newRow("beside the binary") << "" << "folder" << true << "beside";
    QTest::newRow("beside the binary, nothing installed") << "" << "folder" << false << "beside";
    QTest::newRow("nothing") << "" << "" << true << "installed";
    QTest::newRow("nothing anywhere") << "" << "" << false << "installed";
    QTest::newRow("a file named Image") << "file" << "" << true << "installed";
    QTest::newRow("files named Image") << "file" << "file" << true << "installed";
    // clang-format on
}

// The working folder first, then beside the binary as a build tree keeps it, then the installed
// folder; a file named Image is no folder of pictures.
void MainWindowTest::picturesFolder() {
    QFETCH(QString, here);
    QFETCH(QString, beside);
    QFETCH(bool, installed);
    QFETCH(QString, expected);
    // An installed tree, prefix/bin and prefix/share/olmara/Image, and a working folder apart.
    QTemporaryDir prefix;
    QVERIFY(QDir(prefix.path()).mkpath("bin"));
    if (installed) {
        QVERIFY(QDir(prefix.path()).mkpath("share/olmara/Image"));
    }
    Game game(1, false);
    const auto make = [](const QString& what, const QString& path) {
        if (what == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else if (what == "file") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    };
    make(here, "Image");
    make(beside, prefix.path() + "/bin/Image");
    const QString folder = olmara::PicturesFolder(prefix.path() + "/bin");
    QCOMPARE(folder, expected == "here"     ? QString("Image")
                     : expected == "beside" ? prefix.path() + "/bin/Image"
                                            : prefix.path() + "/share/olmara/Image");
}

void MainWindowTest::sameSeedSameFounders() {
    const auto founders = [](std::uint64_t seed) {
        Game game(seed);
        game.Open();
        game.NewColony();
        QStringList cards;
        if (!game.Choose("N2")) {
            return cards;
        }
        for (int slot = 1; slot <= 15; ++slot) {
            cards.append(game.Text("name") + '|' + game.Text("Label4"));
            game.Click("Button9");
        }
        return cards;
    };
    const std::optional<std::uint64_t> seed = olmara::ParseCommandLine({"--seed", "20240611"}).seed;
    QVERIFY(seed.has_value());
    const QStringList first = founders(*seed);
    QCOMPARE(first.size(), 15);
    QCOMPARE(founders(*seed), first);
    QVERIFY(founders(*seed + 1) != first);
}

void MainWindowTest::counterWrapsPastItsLimit_data() {
    QTest::addColumn<QString>("item"); // the workplace built
    QTest::addColumn<int>("workers");
    QTest::addColumn<QString>("counter");
    QTest::addColumn<colony::CounterId>("id");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("shown"); // after one year
    constexpr int top = std::numeric_limits<std::int32_t>::max();
    // 4 hunters bring 20 hides, 3 woodcutters 60 wood, 2 stonecutters 20 stone, a lodge 1000
    // food; past 2147483647 each counter goes on from -2147483648.
    QTest::newRow("hides") << "Storogka" << 4 << "KShkura" << colony::CounterId::KShkura << top - 5
                           << "-2147483634";
    QTest::newRow("wood") << "Lesopilkaa" << 3 << "KDerevo" << colony::CounterId::KDerevo
                          << top - 10 << "-2147483599";
    QTest::newRow("stone") << "Kamenolomnyy" << 2 << "KKamen" << colony::CounterId::KKamen
                           << top - 1 << "-2147483630";
    // Food wrapped below zero feeds nobody: the whole colony goes hungry and keeps it all.
    QTest::newRow("food") << "Storogka" << 0 << "KFood" << colony::CounterId::KFood << top - 499
                          << "-2147483148";
}

void MainWindowTest::counterWrapsPastItsLimit() {
    QFETCH(QString, item);
    QFETCH(int, workers);
    QFETCH(QString, counter);
    QFETCH(colony::CounterId, id);
    QFETCH(int, start);
    QFETCH(QString, shown);
    Game game;
    game.Open();
    game.NewColony();
    QVERIFY(game.Build(qPrintable(item), 6, 6));
    game.PressCell(6, 6);
    for (int i = 0; i < workers; ++i) {
        game.Click("Button3");
    }
    game.Click("Button1");
    QCOMPARE(game.Rules().Map(6, 6).Occupied, workers);

    // Nobody plays two billion years: the counter is set near its limit directly. The window
    // owns the colony, which is const only as the window hands it out.
    colony::ColonyTestPeer peer(const_cast<colony::Colony&>(game.Rules()));
    peer.Counters()[id] = start;

    game.Click("Button5");
    QCOMPARE(game.Text("God"), QString("1 год со дня основания колонии"));
    QCOMPARE(game.Text(qPrintable(counter)), shown);
    QCOMPARE(QString::number(game.Rules().Counters()[id]), shown);
    if (counter == "KFood") {
        QVERIFY(
            game.LogLines().contains("Людям не хватает еды! Продолжительность жизни снижается!"));
    }
}

void MainWindowTest::chronicleLibraryMissing_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("told");
    QTest::newRow("Russian") << "ru" << "Летопись колонии не открывается: ";
    QTest::newRow("English") << "en" << "The colony's chronicle will not open: ";
}

// This program is not linked with the chronicle's library and the build keeps it elsewhere: F2
// tells that it cannot open the chronicle, once a press, and the game goes on.
void MainWindowTest::chronicleLibraryMissing() {
    QFETCH(QString, language);
    QFETCH(QString, told);
    const Language shown(language.toStdString(), QStringLiteral(OLMARA_QM_DIR));
    QVERIFY2(shown.Missing().isEmpty(), qPrintable(shown.Missing()));
    Game game;
    game.Open();
    game.NewColony();
    game.Form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&game.Form()));
    for (int press = 1; press <= 2; ++press) {
        QTest::keyClick(&game.Form(), Qt::Key_F2);
        QCOMPARE(game.errors.size(), press);
        QVERIFY2(game.errors.back().startsWith(told),
                 qPrintable(game.errors.back()));
    }
    QVERIFY(game.Form().Chronicle() == nullptr);
    game.Click("Button5");
    QCOMPARE(game.Rules().Counters()[colony::CounterId::God], 1);
}

QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
