// Our windows beside the game, offscreen through the real window: the guide (F1) with its
// prices and pictures before anything is built, and the adviser (F3), whose warnings and their
// count in the status bar follow every command; where the three open on screens of every size,
// and their keys from each of them.
#include "adviserwindow.h"
#include "besidewindow.h"
#include "chronicle/chroniclewindow.h"
#include "guidewindow.h"
#include "harness.h"

#include "colony/adviser.h"
#include "layout/controls.h"
#include "shown/shown.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocumentFragment>

#include <algorithm>
#include <array>

using namespace olmara::test;
using olmara::AdviserWindow;
using olmara::GuideWindow;
using olmara::Placement;
using olmara::Room;

namespace {

void Press(Game& game, Qt::Key key) {
    game.Form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&game.Form()));
    QTest::keyClick(&game.Form(), key);
}

// The count of warnings in the status bar, which comes first whatever else its width takes.
QString Keys(const Game& game) {
    return game.Find<QLabel>("StatusBar1Panel1")->text().section(QStringLiteral(" · "), 0, 0);
}

QString ExpectedKeys(std::size_t warnings) {
    return QStringLiteral("F3 советы: %1").arg(warnings);
}

// The adviser's own sentences, one a line, as the window shows them under its heading.
QStringList Sentences(const std::vector<colony::Advice>& warnings) {
    QStringList lines;
    for (const colony::Advice& a : warnings) {
        lines.append(QStringLiteral("• ") + QString::fromStdString(a.text));
    }
    return lines;
}

QStringList Shown(const AdviserWindow& adviser) {
    return adviser.findChild<QTextBrowser*>(QStringLiteral("AdviserText"))
        ->toPlainText()
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool Inside(const QWidget& w) {
    return w.screen()->availableGeometry().contains(w.frameGeometry());
}

} // namespace

class CompanionsTest : public QObject {
    Q_OBJECT
private slots:
    void guideTellsThePricesBeforeAnythingIsBuilt();
    void adviserFollowsEveryCommand();
    void bothOpenOverAPanelAndOnlyOnce();
    void keysSayLessWhereNarrow_data();
    void keysSayLessWhereNarrow();
    void placedClearOfTheGame_data();
    void placedClearOfTheGame();
    void realWindowsLeaveTheGameFree();
    void keysFromEveryWindow();
};

void CompanionsTest::guideTellsThePricesBeforeAnythingIsBuilt() {
    Game game;
    game.Open();
    QVERIFY(game.Form().Guide() == nullptr);
    Press(game, Qt::Key_F1);
    GuideWindow* guide = game.Form().Guide();
    QVERIFY(guide != nullptr);
    QVERIFY(guide->isVisible());
    QVERIFY(Inside(*guide));
    QCOMPARE(guide->windowTitle(), QString("Справочник"));
    const QString text = guide->Browser()->toPlainText();
    QVERIFY2(text.contains("Цена: 200 дерева, 50 камня, 40 шкур и 3000 еды."), qPrintable(text));
    QVERIFY(text.contains("«Занято:»"));
    // Each building's picture is the one the map draws, and it is drawn in the guide's table of
    // buildings, the chapter after the first.
    guide->Browser()->scrollToAnchor(QStringLiteral("section1"));
    const QImage shot = guide->Browser()->viewport()->grab().toImage();
    for (const colony::Kind kind : colony::kBuildingKinds) {
        const QString file = QString::fromUtf8(olmara::kBuildingPicture[kind].data());
        const QImage picture = guide->Browser()
                                   ->document()
                                   ->resource(QTextDocument::ImageResource,
                                              QUrl(QStringLiteral("building:%1").arg(kind)))
                                   .value<QImage>();
        QCOMPARE(picture.pixelColor(0, 0), PictureColour(file));
    }
    bool lodgeDrawn = false;
    for (int y = 0; y < shot.height() && !lodgeDrawn; ++y) {
        for (int x = 0; x < shot.width() && !lodgeDrawn; ++x) {
            lodgeDrawn = shot.pixelColor(x, y) == PictureColour(QStringLiteral("storojka.bmp"));
        }
    }
    QVERIFY2(lodgeDrawn, "the lodge's picture is not in sight at the table of buildings");
    // The contents link to the chapters.
    QVERIFY(olmara::GuideHtml(colony::guide::MakeGuide()).contains("<a href=\"#section"));
    QCOMPARE(game.Form().Chronicle(), nullptr);
}

void CompanionsTest::adviserFollowsEveryCommand() {
    Game game(3);
    game.Open();
    QCOMPARE(Keys(game), ExpectedKeys(0));
    Press(game, Qt::Key_F3);
    AdviserWindow* adviser = game.Form().Adviser();
    QVERIFY(adviser != nullptr);
    QVERIFY(adviser->isVisible());
    QVERIFY(Inside(*adviser));
    QCOMPARE(adviser->windowTitle(), QString("Советы старейшине"));
    QVERIFY(adviser->Text().startsWith("Колонии ещё нет"));

    // The founders eat what the field does not yet give: the warning stands from the start.
    game.NewColony();
    std::vector<colony::Advice> expected = colony::Advise(game.Rules().State());
    QVERIFY(!expected.empty());
    QCOMPARE(Keys(game), ExpectedKeys(expected.size()));
    QCOMPARE(Shown(*adviser), Sentences(expected));
    const auto food = std::ranges::find(expected, colony::AdviceKind::FoodRunsOut,
                                        &colony::Advice::kind);
    QVERIFY(food != expected.end());
    const QString hunger = Sentences({*food}).front();
    QVERIFY2(hunger.contains("съест 1500 еды"), qPrintable(hunger));

    // Five ploughmen: the field's yield changes the sentence once the dialog is confirmed.
    game.PressCell(3, 2);
    for (int i = 0; i < 5; ++i) {
        game.Click("Button3");
    }
    QCOMPARE(Shown(*adviser), Sentences(expected));
    game.Click("Button1");
    expected = colony::Advise(game.Rules().State());
    QCOMPARE(Shown(*adviser), Sentences(expected));
    QVERIFY(!Shown(*adviser).contains(hunger));
    QCOMPARE(Keys(game), ExpectedKeys(expected.size()));

    // Every year the count and the sentences are the adviser's of that year, and under them
    // what the year just passed did.
    QVERIFY(!adviser->Text().contains(QStringLiteral("Итоги прошлого хода")));
    for (int year = 0; year < 25; ++year) {
        game.Click("Button5");
        expected = colony::Advise(game.Rules().State());
        QCOMPARE(Keys(game), ExpectedKeys(expected.size()));
        QCOMPARE(Shown(*adviser), Sentences(expected));
        QVERIFY(
            adviser->Text().contains(QStringLiteral("Итоги прошлого хода (сейчас год %1):")
                                         .arg(game.Rules().Counters()[colony::CounterId::God])));
    }
    QCOMPARE(game.Form().Chronicle(), nullptr);
}

void CompanionsTest::bothOpenOverAPanelAndOnlyOnce() {
    Game game;
    game.Open();
    game.NewColony();
    QVERIFY(game.Choose("N2"));
    QVERIFY(game.Find<QWidget>("GB1")->isVisible());
    Press(game, Qt::Key_F1);
    Press(game, Qt::Key_F3);
    GuideWindow* guide = game.Form().Guide();
    AdviserWindow* adviser = game.Form().Adviser();
    QVERIFY(guide != nullptr && guide->isVisible());
    QVERIFY(adviser != nullptr && adviser->isVisible());
    guide->close();
    Press(game, Qt::Key_F1);
    Press(game, Qt::Key_F3);
    QCOMPARE(game.Form().Guide(), guide);
    QCOMPARE(game.Form().Adviser(), adviser);
    QVERIFY(guide->isVisible());
    QCOMPARE(game.Form().findChildren<GuideWindow*>().size(), 1);
    QCOMPARE(game.Form().findChildren<AdviserWindow*>().size(), 1);
}

void CompanionsTest::keysSayLessWhereNarrow_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("warnings");
    QTest::newRow("all three keys") << "F3 советы: 2 · F1 справочник · F2 летопись" << 2;
    QTest::newRow("the keys without their words") << "F3 советы: 2 · F1 · F2" << 2;
    QTest::newRow("the count alone") << "F3 советы: 2" << 2;
    QTest::newRow("a long count alone") << "F3 советы: 1234" << 1234;
}

// The part shows the fullest text whose one line fits it, in the part's own font whatever its
// width: the count of warnings is the last thing left. Too narrow even for that, it shows the
// count cut, never the keys.
void CompanionsTest::keysSayLessWhereNarrow() {
    QFETCH(QString, text);
    QFETCH(int, warnings);
    QLabel part;
    part.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QFont font = part.font();
    font.setPixelSize(11);
    part.setFont(font);
    part.show();
    const int width = part.fontMetrics().horizontalAdvance(text) + 2 * part.frameWidth();
    for (const int w : {width, width + 3}) {
        part.resize(w, 17);
        olmara::ShowKeys(&part, colony::KeysTexts(static_cast<std::size_t>(warnings)));
        QCOMPARE(part.text(), text);
        QCOMPARE(part.font().pixelSize(), 11);
    }
    // A turn's new count is fitted too, and so is a resize.
    part.resize(width - 1, 17);
    QVERIFY(part.text() != text || text == QString("F3 советы: %1").arg(warnings));
    QVERIFY(part.text().startsWith(QString("F3 советы: %1").arg(warnings)));
    olmara::ShowKeys(&part, colony::KeysTexts(0));
    QVERIFY(part.text().startsWith("F3 советы: 0"));
}

namespace {

// A frame as a window manager puts it around a client of this size.
constexpr int kBorder = 1;
constexpr int kTitle = 20;
constexpr int kMenuBar = 21;
QSize Framed(QSize client) {
    return client + QSize(2 * kBorder, kTitle + kBorder);
}

struct Companion {
    const char* name;
    QSize wanted; // its client area as it opens
    QSize least;
};
// The adviser, the chronicle and the guide, as they ask.
const std::array<Companion, 3> kCompanions{{
    {"adviser", {420, 400}, {320, 240}},
    {"chronicle", {960, 720}, {420, 618}},
    {"guide", {600, 640}, {320, 240}},
}};

QString Named(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
}

} // namespace

Q_DECLARE_METATYPE(QList<int>)

void CompanionsTest::placedClearOfTheGame_data() {
    QTest::addColumn<QRect>("screen"); // its free part
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<bool>("room"); // for all three clear of the game and of each other
    const QList<int> asNamed{0, 1, 2};
    const QList<int> guideFirst{2, 0, 1}; // and the chronicle last, the hardest to fit
    const QList<int> chronicleFirst{1, 2, 0};
    QTest::newRow("1024x768") << QRect(0, 0, 1024, 768) << asNamed << false;
    QTest::newRow("1024x768, guide first") << QRect(0, 0, 1024, 768) << guideFirst << false;
    QTest::newRow("1024x768 under a top panel") << QRect(0, 28, 1024, 740) << asNamed << false;
    QTest::newRow("1024x768, chronicle first") << QRect(0, 0, 1024, 768) << chronicleFirst << false;
    QTest::newRow("1366x768") << QRect(0, 0, 1366, 768) << asNamed << false;
    QTest::newRow("1366x768, guide first") << QRect(0, 0, 1366, 768) << guideFirst << false;
    QTest::newRow("1600x1200") << QRect(0, 0, 1600, 1200) << asNamed << true;
    QTest::newRow("1600x1200, guide first") << QRect(0, 0, 1600, 1200) << guideFirst << true;
    QTest::newRow("1600x1200, chronicle first") << QRect(0, 0, 1600, 1200) << chronicleFirst << true;
    QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1080) << asNamed << true;
    QTest::newRow("1920x1080 over a taskbar") << QRect(0, 0, 1920, 1040) << guideFirst << true;
    QTest::newRow("2560x1440") << QRect(0, 0, 2560, 1440) << asNamed << true;
    QTest::newRow("2560x1440, guide first") << QRect(0, 0, 2560, 1440) << guideFirst << true;
}

// The three opened one after another beside a game in the middle of the screen: each whole on
// the screen, never over the game's counters, map, log or turn button; where the screen has
// room, over nothing of the game nor of each other and no smaller than it can be of use.
void CompanionsTest::placedClearOfTheGame() {
    QFETCH(QRect, screen);
    QFETCH(QList<int>, order);
    QFETCH(bool, room);
    const QSize client(olmara::layout::kClientWidth, olmara::layout::kClientHeight + kMenuBar);
    Room r;
    r.free = screen;
    r.game = QRect(QPoint(), Framed(client));
    r.game.moveCenter(screen.center());
    const QPoint start = r.game.topLeft();
    const auto controls = olmara::layout::Controls();
    const auto panel = std::find_if(controls.begin(), controls.end(),
                                    [](const auto& c) { return c.name == "Panel2"; });
    QVERIFY(panel != controls.end());
    const auto content = [&panel](const QRect& game) {
        return QRect(game.topLeft() + QPoint(kBorder + panel->x, kTitle + kMenuBar + panel->y),
                     QSize(panel->w, panel->h));
    };
    for (qsizetype k = 0; k < order.size(); ++k) {
        const Companion& c = kCompanions[static_cast<std::size_t>(order[k])];
        QList<QSize> later;
        for (qsizetype j = k + 1; j < order.size(); ++j) {
            later.append(Framed(kCompanions[static_cast<std::size_t>(order[j])].least));
        }
        r.content = content(r.game);
        const Placement placed = PlaceFrame(r, Framed(c.wanted), Framed(c.least), later);
        r.game.moveTopLeft(placed.game);
        const QRect& f = placed.frame;
        const QString where = QStringLiteral("%1 at %2, the game at %3")
                                  .arg(c.name, Named(f), Named(r.game));
        QVERIFY2(screen.contains(f), qPrintable(where));
        QVERIFY2(screen.contains(r.game), qPrintable(where));
        QVERIFY2(!f.intersects(content(r.game)), qPrintable(where));
        for (const QRect& o : r.open) {
            QVERIFY2(!o.intersects(content(r.game)), qPrintable(where + " covers the game"));
            if (room) {
                QVERIFY2(!o.intersects(f), qPrintable(where + " over " + Named(o)));
            }
        }
        if (room) {
            QVERIFY2(!f.intersects(r.game), qPrintable(where));
            QVERIFY2(f.width() >= Framed(c.least).width() &&
                         f.height() >= Framed(c.least).height(),
                     qPrintable(where));
            QVERIFY2(r.game.topLeft() == start,
                     qPrintable(where + ": moved the game with room to spare"));
        } else {
            // Of some use still: a third of a small screen at the least; the chronicle, whose
            // charts need it most, with its height whatever order they open in.
            QVERIFY2(f.width() >= 300 && f.height() >= 240, qPrintable(where));
            QVERIFY2(QByteArray(c.name) != "chronicle" || f.height() >= Framed(c.least).height(),
                     qPrintable(where));
        }
        r.open.append(f);
    }
}

// The real game in the middle of the offscreen screen, which has no room beside it: the three
// windows leave its content free, with their title bars on the screen.
void CompanionsTest::realWindowsLeaveTheGameFree() {
    Game game;
    game.Open();
    const QRect screen = game.Form().screen()->availableGeometry();
    game.Form().move(screen.center() - game.Form().rect().center());
    for (const Qt::Key key : {Qt::Key_F3, Qt::Key_F2, Qt::Key_F1}) {
        Press(game, key);
    }
    QVERIFY(game.Form().Chronicle() != nullptr);
    auto* content = game.Find<QWidget>("Panel2");
    const QRect kept(content->mapToGlobal(QPoint(0, 0)), content->size());
    for (const QWidget* w : {static_cast<QWidget*>(game.Form().Guide()),
                             static_cast<QWidget*>(game.Form().Adviser()),
                             game.Form().Chronicle()->Window()}) {
        QVERIFY(w->isVisible());
        QVERIFY2(Inside(*w), qPrintable(w->objectName() + " " + Named(w->frameGeometry())));
        QVERIFY2(!w->frameGeometry().intersects(kept),
                 qPrintable(w->objectName() + " " + Named(w->frameGeometry()) + " over " +
                            Named(kept)));
    }
    QVERIFY(Inside(game.Form()));
}

// Each key opens its window whichever of ours has the focus, or makes it the active one again
// when it is open: every key from every other window, in one game.
void CompanionsTest::keysFromEveryWindow() {
    Game game;
    game.Open();
    const auto window = [&game](int k) -> QWidget* {
        switch (k) {
        case 1:
            return game.Form().Guide();
        case 2:
            return dynamic_cast<olmara::ChronicleWindow*>(game.Form().Chronicle());
        default:
            return game.Form().Adviser();
        }
    };
    const auto fKey = [](int k) { return static_cast<Qt::Key>(Qt::Key_F1 + k - 1); };
    Press(game, Qt::Key_F1);
    // From the window of the first key, the second; the first three open a window each.
    const std::array<std::pair<int, int>, 6> steps{{{1, 2}, {2, 3}, {3, 1}, {1, 3}, {3, 2}, {2, 1}}};
    for (const auto& [from, key] : steps) {
        const QString step = QStringLiteral("F%1 from F%2's window").arg(key).arg(from);
        QWidget* source = window(from);
        QVERIFY2(source != nullptr, qPrintable(step));
        // Offscreen, a window of the game's own is made active only by hand.
        QApplication::setActiveWindow(source);
        QCOMPARE(QApplication::activeWindow(), source);
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : source, fKey(key));
        QWidget* opened = window(key);
        QVERIFY2(opened != nullptr && opened->isVisible(), qPrintable(step + ": nothing opened"));
        QVERIFY2(QTest::qWaitForWindowActive(opened), qPrintable(step));
    }
    QCOMPARE(game.Form().findChildren<GuideWindow*>().size(), 1);
    QCOMPARE(game.Form().findChildren<AdviserWindow*>().size(), 1);
}

QTEST_MAIN(CompanionsTest)
#include "companions_test.moc"
