// The window without a mouse: a colony played from the keyboard alone keeps what the same actions
// keep by mouse; the map's cursor and the focus are drawn only while the keys are in use; and a
// screen reader finds the map as a table of named cells and the counters named with their values.
#include "harness.h"
#include "mapbox.h"

#include "shown/spoken.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using namespace olmara::test;
using olmara::MapBox;

namespace {

// A key as a player presses it: into the open menu, or to what has the focus.
void Key(Game& game, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* to = QApplication::activePopupWidget();
    if (to == nullptr) {
        to = game.Form().focusWidget() != nullptr ? game.Form().focusWidget() : &game.Form();
    }
    QTest::keyClick(to, key, modifiers);
}

void Keys(Game& game, Qt::Key key, int times) {
    for (int i = 0; i < times; ++i) {
        Key(game, key);
    }
}

// Tab until the widget of that name has the focus; false when Tab goes round without it.
bool TabTo(Game& game, const char* name) {
    for (int i = 0; i < 40; ++i) {
        const QWidget* focus = game.Form().focusWidget();
        if (focus != nullptr && focus->objectName() == QLatin1String(name)) {
            return true;
        }
        Key(game, Qt::Key_Tab);
    }
    return false;
}

// F10, then Right to the menu bar's entry of that number from the first, then Down to its item of
// that number from the first. F10 opens the first menu with no item chosen; Right opens the next
// with its first item chosen, as Qt's menus go.
void Menu(Game& game, int menu, int item) {
    Key(game, Qt::Key_F10);
    Keys(game, Qt::Key_Right, menu);
    Keys(game, Qt::Key_Down, menu == 0 ? item + 1 : item);
    Key(game, Qt::Key_Return);
}

// The map's cursor to the cell, from wherever it stands, and its press.
void PressByKeys(Game& game, int col, int row) {
    QVERIFY(TabTo(game, "Image3"));
    const colony::MapCursor at = game.Find<MapBox>("Image3")->Cursor();
    Keys(game, col > at.column ? Qt::Key_Right : Qt::Key_Left, std::abs(col - at.column));
    Keys(game, row > at.row ? Qt::Key_Down : Qt::Key_Up, std::abs(row - at.row));
    Key(game, Qt::Key_Return);
}

void Open(Game& game) {
    game.Open();
    game.Form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&game.Form()));
}

constexpr QRgb kCursor = 0xFFFFFF00;

bool ShowsCursor(const QImage& map) {
    for (int y = 0; y < map.height(); ++y) {
        for (int x = 0; x < map.width(); ++x) {
            if (map.pixel(x, y) == kCursor) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void aColonyPlayedByKeysKeepsWhatTheMouseKeeps();
    void theCursorAndTheFocusShowOnlyUnderTheKeyboard();
    void escapeGivesUpOnlyAChosenCommand();
    void tabGoesThroughEachPanelFromItsTop();
    void aScreenReaderReadsTheMapAndTheCounters();
};

void KeyboardTest::aColonyPlayedByKeysKeepsWhatTheMouseKeeps() {
    QTemporaryDir dir;
    const QString byKeys = dir.filePath(QStringLiteral("keys.olmara"));
    const QString byMouse = dir.filePath(QStringLiteral("mouse.olmara"));
    {
        Game game(5);
        game.KeepIn(byKeys);
        Open(game);
        Menu(game, 0, 0); // Игра / Новая
        QVERIFY(game.Form().Game().State().GameStarted());
        // A field costs more food than a new colony has: a lodge takes its place.
        Menu(game, 1, 3); // Стройка / Сторожка
        PressByKeys(game, 6, 4);
        QCOMPARE(game.Rules().Map(6, 4).Kind, colony::bkLodge);
        Menu(game, 1, 0); // Стройка / Дом
        PressByKeys(game, 3, 8);
        QCOMPARE(game.Rules().Map(3, 8).Kind, colony::bkHouse);
        PressByKeys(game, 6, 4);
        QVERIFY(game.Find<QWidget>("Kletka")->isVisible());
        const int free = game.Rules().Counters()[colony::CounterId::KChelSV];
        QVERIFY(TabTo(game, "Button3"));
        Key(game, Qt::Key_Return);
        QCOMPARE(game.Rules().Counters()[colony::CounterId::KChelSV], free - 1);
        QVERIFY(TabTo(game, "Button1"));
        Key(game, Qt::Key_Space);
        QVERIFY(!game.Find<QWidget>("Kletka")->isVisible());
        for (int i = 0; i < 3; ++i) {
            Key(game, Qt::Key_Return, Qt::ControlModifier);
        }
        QCOMPARE(game.Rules().Counters()[colony::CounterId::God], 3);
        // Перепись, on the bar itself, by way of Left from the menu after it and back.
        Key(game, Qt::Key_F10);
        Keys(game, Qt::Key_Right, 3);
        Key(game, Qt::Key_Left);
        QCOMPARE(game.Form().menuBar()->activeAction(), game.Find<QAction>("N2"));
        Key(game, Qt::Key_Return);
        QVERIFY(game.Find<QWidget>("GB1")->isVisible());
        QVERIFY(TabTo(game, "ok"));
        Key(game, Qt::Key_Return);
        QVERIFY(!game.Find<QWidget>("GB1")->isVisible());
        QVERIFY(game.errors.isEmpty());
        game.Close();
    }
    {
        Game game(5);
        game.KeepIn(byMouse);
        game.Open();
        PlaySmallColony(game);
        game.Close();
    }
    QCOMPARE(Bytes(byKeys), Bytes(byMouse));
}

void KeyboardTest::theCursorAndTheFocusShowOnlyUnderTheKeyboard() {
    Game game;
    Open(game);
    game.NewColony();
    const QImage underMouse = game.MapPixels();
    QVERIFY(TabTo(game, "Image3"));
    Key(game, Qt::Key_Right);
    QVERIFY(ShowsCursor(game.MapPixels()));
    QCOMPARE(game.Find<MapBox>("Image3")->Cursor(), (colony::MapCursor{2, 1}));
    QVERIFY(game.Form().testAttribute(Qt::WA_KeyboardFocusChange));
    QTest::mouseClick(game.Find<QLabel>("KFood"), Qt::LeftButton);
    QCOMPARE(game.MapPixels(), underMouse);
    QVERIFY(!game.Form().testAttribute(Qt::WA_KeyboardFocusChange));
    // The next key brings it back where it was.
    Key(game, Qt::Key_Down);
    QVERIFY(ShowsCursor(game.MapPixels()));
    QCOMPARE(game.Find<MapBox>("Image3")->Cursor(), (colony::MapCursor{2, 2}));
    // Off the map it is gone.
    QVERIFY(TabTo(game, "Button5"));
    QCOMPARE(game.MapPixels(), underMouse);
}

void KeyboardTest::escapeGivesUpOnlyAChosenCommand() {
    Game game;
    Open(game);
    game.NewColony();
    const qsizetype lines = game.LogLines().size();
    Key(game, Qt::Key_Escape);
    QCOMPARE(game.LogLines().size(), lines);
    QVERIFY(game.Choose("Stroyka", "Dom"));
    QVERIFY(game.Rules().PendingCommand() != 0);
    Key(game, Qt::Key_Escape);
    QCOMPARE(game.Rules().PendingCommand(), 0);
    game.PressCell(6, 6);
    QCOMPARE(game.Rules().Map(6, 6).Kind, colony::bkNone);
}

void KeyboardTest::tabGoesThroughEachPanelFromItsTop() {
    Game game;
    Open(game);
    game.NewColony();
    QVERIFY(game.Build("Storogka", 6, 4));
    const struct {
        const char* open;
        QStringList order;
    } cases[] = {
        {"Kletka", {"Image3", "Button2", "Button3", "Button1", "Memo1"}},
        {"GB1", {"Image3", "Button8", "Button9", "ok", "Memo1"}},
    };
    for (const auto& c : cases) {
        if (QLatin1String(c.open) == QLatin1String("Kletka")) {
            game.PressCell(6, 4);
        } else {
            QVERIFY(game.Choose("N2"));
        }
        QVERIFY(game.Find<QWidget>(c.open)->isVisible());
        QVERIFY(TabTo(game, "Image3"));
        QStringList order{QStringLiteral("Image3")};
        for (int i = 1; i < c.order.size(); ++i) {
            Key(game, Qt::Key_Tab);
            order.append(game.Form().focusWidget()->objectName());
        }
        QCOMPARE(order, c.order);
        game.Click(QLatin1String(c.open) == QLatin1String("Kletka") ? "Button1" : "ok");
    }
}

void KeyboardTest::aScreenReaderReadsTheMapAndTheCounters() {
    Game game;
    Open(game);
    game.NewColony();
    QVERIFY(game.Build("Dom", 6, 6));
    auto* map = game.Find<MapBox>("Image3");
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(map);
    QVERIFY(table != nullptr && table->tableInterface() != nullptr);
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Карта колонии"));
    QCOMPARE(table->childCount(), colony::kMapSize * colony::kMapSize);
    QCOMPARE(table->tableInterface()->rowCount(), colony::kMapSize);
    QCOMPARE(table->tableInterface()->columnCount(), colony::kMapSize);
    for (int row = 1; row <= colony::kMapSize; ++row) {
        for (int col = 1; col <= colony::kMapSize; ++col) {
            QAccessibleInterface* cell = table->tableInterface()->cellAt(row - 1, col - 1);
            QVERIFY(cell != nullptr && cell->tableCellInterface() != nullptr);
            QCOMPARE(cell->text(QAccessible::Name),
                     QString::fromStdString(colony::CellSpoken(game.Form().Game(), {col, row})));
            QCOMPARE(table->indexOfChild(cell), (row - 1) * colony::kMapSize + col - 1);
            QCOMPARE(cell->tableCellInterface()->rowIndex(), row - 1);
        }
    }
    QVERIFY(table->tableInterface()
                ->cellAt(5, 5)
                ->text(QAccessible::Name)
                .startsWith(QStringLiteral("Дом, столбец 6, ряд 6, ещё ")));
    // A cell pressed by a screen reader is pressed as a click on it.
    table->tableInterface()->cellAt(4, 7)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    QVERIFY(game.Find<QWidget>("Kletka")->isVisible() == false);
    QVERIFY(game.Choose("Stroyka", "Storogka"));
    table->tableInterface()->cellAt(4, 7)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    QCOMPARE(game.Rules().Map(8, 5).Kind, colony::bkLodge);

    const colony::WindowShown shown = game.Form().Shown();
    for (const char* counter : {"KFood", "KHoom", "Deti"}) {
        QCOMPARE(game.Find<QLabel>(counter)->accessibleName(),
                 QString::fromStdString(colony::CounterSpoken(shown, counter)));
    }
    QVERIFY(game.Find<QLabel>("KHoom")->accessibleName().endsWith(
        QStringLiteral(": %1").arg(game.Rules().Counters()[colony::CounterId::KHoom])));

    // The cursor's cell is the table's focus while the map has the focus.
    QVERIFY(TabTo(game, "Image3"));
    Key(game, Qt::Key_Right);
    QAccessibleInterface* focus = table->focusChild();
    QVERIFY(focus != nullptr && focus->state().focused);
    QCOMPARE(focus->text(QAccessible::Name),
             QString::fromStdString(colony::CellSpoken(game.Form().Game(), map->Cursor())));
    QVERIFY(TabTo(game, "Button5"));
    QCOMPARE(table->focusChild(), nullptr);

    // The year's lines on the year's counter: the log's last lines once the year is passed.
    game.Click("Button5");
    const QStringList told = game.Find<QLabel>("God")->accessibleDescription().split(u'\n');
    QVERIFY(!told.front().isEmpty());
    QCOMPARE(game.LogLines().mid(game.LogLines().size() - told.size()), told);
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
