// Going back through the real window: undo and redo by their keys, and a return to a year from
// the chronicle's table, each kept in the game's file and drawn whole.
#include "chroniclewindow.h"
#include "harness.h"

#include "colony/savegame.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace olmara::test;
using olmara::ChronicleWindow;

namespace {

struct Keys {
    int key;
    Qt::KeyboardModifiers modifiers;
};
constexpr Keys kUndo{Qt::Key_Z, Qt::ControlModifier};
constexpr Keys kRedoShiftZ{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier};
constexpr Keys kRedoY{Qt::Key_Y, Qt::ControlModifier};

// As a player does: into the game's window, then the keys, to whatever has the focus there.
void Press(Game& game, Keys keys) {
    game.Form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&game.Form()));
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : &game.Form(), keys.key, keys.modifiers);
}

// The state as the game would keep it now.
std::string KeptNow(const Game& game) {
    std::string text;
    colony::WriteSave(game.Rules().State(), [&text](std::string_view piece) {
        text += piece;
        return true;
    });
    return text;
}

// What the game's own window draws: the map's pixels, the log and every label.
struct Drawn {
    QImage map;
    QStringList log;
    QStringList labels;
    bool operator==(const Drawn&) const = default;
};
Drawn DrawnOf(Game& game) {
    Drawn drawn{game.MapPixels(), game.LogLines(), {}};
    for (const QLabel* label : game.Form().findChildren<QLabel*>()) {
        if (label->window() == &game.Form()) {
            drawn.labels.append(label->objectName() + ": " + label->text());
        }
    }
    return drawn;
}

// What a window opened on those bytes draws.
Drawn DrawnFrom(const QByteArray& bytes) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("opened.olmara"));
    Write(file, bytes);
    Game opened;
    opened.KeepIn(file);
    opened.Open();
    return DrawnOf(opened);
}

// A colony with a house and a lodge two years on, each command a save point.
const std::vector<std::function<void(Game&)>> kPlayed{
    [](Game& g) { QVERIFY(g.Choose("Stroyka", "Dom")); },
    [](Game& g) { g.PressCell(3, 8); },
    [](Game& g) { g.Click("Button5"); },
    [](Game& g) { QVERIFY(g.Choose("Stroyka", "Storogka")); },
    [](Game& g) { g.PressCell(6, 4); },
    [](Game& g) { g.Click("Button5"); },
    [](Game& g) { g.Click("Button5"); },
};

// The chronicle's table in sight; none if it is not.
ChronicleWindow* OpenChronicle(Game& game) {
    game.Form().ShowChronicle();
    auto* window = dynamic_cast<ChronicleWindow*>(game.Form().Chronicle());
    if (window == nullptr) {
        return nullptr;
    }
    window->findChild<QTabWidget*>()->setCurrentIndex(1);
    return QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

// The table's row of that year.
int RowOf(const Game& game, int year) {
    const auto& rows = game.Rules().History().Rows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].year == year) {
            return static_cast<int>(r);
        }
    }
    return -1;
}

// The row's menu, as a right click on its year opens it; none when it does not open.
QMenu* RowMenu(ChronicleWindow& window, int row) {
    QTableView* frozen = window.Table()->findChild<QTableView*>(QStringLiteral("frozenColumn"));
    window.Table()->scrollTo(frozen->model()->index(row, 0));
    const QPoint at = frozen->visualRect(frozen->model()->index(row, 0)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, frozen->viewport()->mapToGlobal(at));
    QApplication::sendEvent(frozen->viewport(), &event);
    QMenu* menu = window.RowMenu();
    return menu != nullptr && menu->isVisible() ? menu : nullptr;
}

// The return offered for that row: the menu's one item, or the button with the row chosen.
struct Offer {
    QString text;
    bool enabled = false;
    std::function<void()> take;
};
Offer OfferOf(ChronicleWindow& window, int row, bool byMenu) {
    if (byMenu) {
        QMenu* menu = RowMenu(window, row);
        if (menu == nullptr || menu->actions().size() != 1) {
            return {};
        }
        QAction* item = menu->actions().front();
        return {item->text(), item->isEnabled(), [menu, item] {
                    item->trigger();
                    menu->close();
                }};
    }
    window.Table()->selectRow(row);
    QPushButton* button = window.ReturnButton();
    if (button == nullptr) {
        return {};
    }
    return {button->text(), button->isEnabled(),
            [button] { QTest::mouseClick(button, Qt::LeftButton); }};
}

} // namespace

class UndoTest : public QObject {
    Q_OBJECT
private slots:
    void undoAndRedoByKeys_data();
    void undoAndRedoByKeys();
    void keysActAsTheGameAllows_data();
    void keysActAsTheGameAllows();
    void returnFromTheTable_data();
    void returnFromTheTable();
    void returnNotKeptAsideIsNotMade();
    void returnOnlyToTheYearsKept();
    void returnInEnglish();

private:
    QString File(const QString& name = QStringLiteral("colony.olmara")) const {
        return dir_.path() + '/' + name;
    }
    // The played colony in a game kept in File(), and what its file held after each command,
    // the founding's first.
    QList<QByteArray> Play(Game& game);
    QTemporaryDir dir_;
};

QList<QByteArray> UndoTest::Play(Game& game) {
    QList<QByteArray> kept;
    if (!QDir(dir_.path()).removeRecursively() || !QDir().mkpath(dir_.path())) {
        qWarning("no folder for the game");
        return kept;
    }
    game.KeepIn(File());
    game.Open();
    game.NewColony();
    kept.append(Bytes(File()));
    for (const auto& command : kPlayed) {
        command(game);
        kept.append(Bytes(File()));
    }
    return kept;
}

void UndoTest::undoAndRedoByKeys_data() {
    QTest::addColumn<int>("redoKey");
    QTest::addColumn<int>("redoModifiers");
    QTest::newRow("Ctrl+Shift+Z") << kRedoShiftZ.key << static_cast<int>(kRedoShiftZ.modifiers);
    QTest::newRow("Ctrl+Y") << kRedoY.key << static_cast<int>(kRedoY.modifiers);
}

// Each undo keeps the file the game kept a command earlier and draws it as a window opened on
// that file does; each redo the file a command later, and the game goes on as if never undone.
void UndoTest::undoAndRedoByKeys() {
    QFETCH(int, redoKey);
    QFETCH(int, redoModifiers);
    const Keys redo{redoKey, static_cast<Qt::KeyboardModifiers>(redoModifiers)};
    Game game(7);
    const QList<QByteArray> kept = Play(game);
    QCOMPARE(kept.size(), static_cast<qsizetype>(kPlayed.size() + 1));
    // The log, the one text of the window a player can select, leaves the keys to the game.
    game.Find<QTextEdit>("Memo1")->setFocus();
    for (qsizetype n = 1; n < kept.size(); ++n) {
        Press(game, kUndo);
        QCOMPARE(Bytes(File()), kept[kept.size() - 1 - n]);
        QVERIFY(DrawnOf(game) == DrawnFrom(kept[kept.size() - 1 - n]));
    }
    for (qsizetype n = 1; n < kept.size(); ++n) {
        Press(game, redo);
        QCOMPARE(Bytes(File()), kept[n]);
    }
    QVERIFY(DrawnOf(game) == DrawnFrom(kept.back()));
    game.Click("Button5");
    QVERIFY(game.errors.isEmpty());

    QTemporaryDir dir;
    Game never(7);
    never.KeepIn(dir.filePath(QStringLiteral("never.olmara")));
    never.Open();
    never.NewColony();
    for (const auto& command : kPlayed) {
        command(never);
    }
    never.Click("Button5");
    QCOMPARE(Bytes(File()), Bytes(dir.filePath(QStringLiteral("never.olmara"))));
}

void UndoTest::keysActAsTheGameAllows_data() {
    QTest::addColumn<int>("commands");  // of kPlayed after a new colony; -1: no colony yet
    QTest::addColumn<int>("undone");    // then taken back by Ctrl+Z
    QTest::addColumn<bool>("goneOn");   // then a year passed
    QTest::addColumn<bool>("undoes");   // whether Ctrl+Z changes the colony then
    QTest::addColumn<bool>("redoes");   // whether each redo key does
    QTest::newRow("before the first colony") << -1 << 0 << false << false << false;
    QTest::newRow("a new colony") << 0 << 0 << false << false << false;
    QTest::newRow("a command given") << 2 << 0 << false << true << false;
    QTest::newRow("a command taken back") << 2 << 1 << false << true << true;
    QTest::newRow("all taken back") << 2 << 2 << false << false << true;
    QTest::newRow("a new command after") << 2 << 1 << true << true << false;
}

// A key the game does not allow changes nothing, kept or drawn.
void UndoTest::keysActAsTheGameAllows() {
    QFETCH(int, commands);
    QFETCH(int, undone);
    QFETCH(bool, goneOn);
    QFETCH(bool, undoes);
    QFETCH(bool, redoes);
    Game game(7);
    game.KeepIn(File(QStringLiteral("gates.olmara")));
    QFile::remove(File(QStringLiteral("gates.olmara")));
    game.Open();
    if (commands >= 0) {
        game.NewColony();
    }
    for (int i = 0; i < commands; ++i) {
        kPlayed[static_cast<std::size_t>(i)](game);
    }
    for (int i = 0; i < undone; ++i) {
        Press(game, kUndo);
    }
    if (goneOn) {
        game.Click("Button5");
    }
    // A key puts the window in the keyboard's look (the map's cursor drawn), whatever it does.
    Press(game, Keys{Qt::Key_Control, Qt::NoModifier});
    const std::string before = KeptNow(game);
    const QByteArray file = Bytes(File(QStringLiteral("gates.olmara")));
    const Drawn drawn = DrawnOf(game);
    // Each key tried alone: one that acts is taken back by the other before the next.
    struct Tried {
        Keys keys;
        bool acts;
        Keys back;
    };
    for (const Tried& tried : {Tried{kUndo, undoes, kRedoY}, Tried{kRedoShiftZ, redoes, kUndo},
                               Tried{kRedoY, redoes, kUndo}}) {
        Press(game, tried.keys);
        QCOMPARE(KeptNow(game) != before, tried.acts);
        if (tried.acts) {
            Press(game, tried.back);
            QCOMPARE(KeptNow(game), before);
        } else {
            QCOMPARE(Bytes(File(QStringLiteral("gates.olmara"))), file);
            QVERIFY(DrawnOf(game) == drawn);
        }
    }
    QVERIFY(game.errors.isEmpty());
}

void UndoTest::returnFromTheTable_data() {
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("the row's menu") << true;
    QTest::newRow("the button under the table") << false;
}

// The colony becomes the one kept when the year began, its chronicle cut there and drawn whole;
// the one left behind is kept aside first and the player told where.
void UndoTest::returnFromTheTable() {
    QFETCH(bool, byMenu);
    Game game(7);
    const QList<QByteArray> kept = Play(game);
    QVERIFY(game.Choose("Stroyka", "Dom")); // and a command of the year it goes from
    const QByteArray left = Bytes(File());
    QCOMPARE(game.Rules().Counters()[colony::CounterId::God], 3);
    ChronicleWindow* window = OpenChronicle(game);
    QVERIFY(window != nullptr);

    const Offer offer = OfferOf(*window, RowOf(game, 1), byMenu);
    QCOMPARE(offer.text, QString("Вернуться в этот год"));
    QVERIFY(offer.enabled);
    offer.take();
    // The file kept when year 1 began: after the first year turn.
    QCOMPARE(Bytes(File()), kept[3]);
    QCOMPARE(game.Rules().Counters()[colony::CounterId::God], 1);
    QCOMPARE(window->Table()->model()->rowCount(), 2);
    QVERIFY(DrawnOf(game) == DrawnFrom(kept[3]));
    QCOMPARE(Bytes(File("colony-1.olmara")), left);
    QCOMPARE(AsideNotices(game).size(), 1);
    QCOMPARE(AsideNotices(game).front()->text(),
             QString("Прежняя колония, прожившая 3 года, сохранена в файле %1.\n\n"
                     "Вернуться к ней можно в окне «Сохранённые колонии» (кнопка ниже "
                     "или клавиша F4) или запустив игру так:\nolmara --game %1")
                 .arg(File("colony-1.olmara")));
    QVERIFY(game.errors.isEmpty());
    game.Close();
}

// The colony left behind cannot be kept aside: the player is told so, and nothing changes.
void UndoTest::returnNotKeptAsideIsNotMade() {
    Game game(7);
    const QList<QByteArray> kept = Play(game);
    ChronicleWindow* window = OpenChronicle(game);
    QVERIFY(window != nullptr);
    const Drawn drawn = DrawnOf(game);
    {
        const SizeLimit limit;
        OfferOf(*window, RowOf(game, 1), true).take();
    }
    QCOMPARE(game.errors,
             QStringList{QString("Прежнюю колонию не удалось сохранить отдельно (файл больше "
                                 "разрешённого размера), поэтому возврат к году 1 не сделан: "
                                 "прежняя осталась в файле %1.")
                             .arg(File())});
    QCOMPARE(Bytes(File()), kept.back());
    QCOMPARE(game.Rules().Counters()[colony::CounterId::God], 3);
    QCOMPARE(window->Table()->model()->rowCount(), 4);
    QVERIFY(DrawnOf(game) == drawn);
    QVERIFY(!QFile::exists(File("colony-1.olmara")));
    QVERIFY(AsideNotices(game).isEmpty());
    game.Close();
}

// A colony from a file that kept no journal goes back no further than the year it was loaded
// at; a window of the years alone offers no return at all.
void UndoTest::returnOnlyToTheYearsKept() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("colony.olmara"));
    Write(file, Bytes(QStringLiteral(OLMARA_SOURCE_DIR "/tests/saves/fixtures/colony-v2.olmara")));
    Game game(7);
    game.KeepIn(file);
    game.Open();
    QVERIFY(game.Form().LoadedFromFile());
    const int loadedAt = game.Rules().Counters()[colony::CounterId::God];
    QVERIFY(RowOf(game, loadedAt - 1) >= 0);
    ChronicleWindow* window = OpenChronicle(game);
    QVERIFY(window != nullptr);
    // Its own year too only once something was given in it: before, a return has nothing to
    // take back.
    for (const bool byMenu : {true, false}) {
        QVERIFY(!OfferOf(*window, RowOf(game, loadedAt - 1), byMenu).enabled);
        QVERIFY(!OfferOf(*window, RowOf(game, loadedAt), byMenu).enabled);
    }
    game.Click("Button1");
    for (const bool byMenu : {true, false}) {
        QVERIFY(!OfferOf(*window, RowOf(game, loadedAt - 1), byMenu).enabled);
        QVERIFY(OfferOf(*window, RowOf(game, loadedAt), byMenu).enabled);
    }
    game.Close();

    colony::Chronicle years;
    years.Append(colony::ChronicleRow{});
    ChronicleWindow alone(years);
    QVERIFY(alone.ReturnButton() == nullptr);
    QVERIFY(alone.RowMenu() == nullptr);
}

// The button, the row's menu and what a return that could not keep the colony aside tells.
void UndoTest::returnInEnglish() {
    const Language english("en", QStringLiteral(OLMARA_QM_DIR));
    QVERIFY2(english.Missing().isEmpty(), qPrintable(english.Missing()));
    Game game(7);
    Play(game);
    ChronicleWindow* window = OpenChronicle(game);
    QVERIFY(window != nullptr);
    QCOMPARE(OfferOf(*window, RowOf(game, 1), false).text, QString("Return to this year"));
    const Offer offer = OfferOf(*window, RowOf(game, 1), true);
    QCOMPARE(offer.text, QString("Return to this year"));
    {
        const SizeLimit limit;
        offer.take();
    }
    QCOMPARE(game.errors,
             QStringList{QString("The previous colony could not be put aside (the file is larger "
                                 "than allowed), so the return to year 1 was not made: the "
                                 "previous one stays in the file %1.")
                             .arg(File())});
    game.Close();
}

QTEST_MAIN(UndoTest)
#include "undo_test.moc"
