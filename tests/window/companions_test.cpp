// The two windows beside the game, offscreen through the real window: the guide (F1) with its
// prices and pictures before anything is built, and the adviser (F3), whose warnings and their
// count in the status bar follow every command. Neither needs the chronicle's library.
#include "adviserwindow.h"
#include "guidewindow.h"
#include "harness.h"

#include "colony/adviser.h"

#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocumentFragment>

#include <algorithm>

using namespace olmara::test;
using olmara::AdviserWindow;
using olmara::GuideWindow;

namespace {

void Press(Game& game, Qt::Key key) {
    game.Form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&game.Form()));
    QTest::keyClick(&game.Form(), key);
}

QString Keys(const Game& game) {
    return QTextDocumentFragment::fromHtml(game.Find<QLabel>("StatusBar1Panel1")->text())
        .toPlainText();
}

QString ExpectedKeys(std::size_t warnings) {
    return QStringLiteral("F1 справочник · F2 летопись\nF3 советы: %1").arg(warnings);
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
    for (int kind = colony::bkHouse; kind <= colony::bkQuarry; ++kind) {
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
        QVERIFY(adviser->Text().contains(QStringLiteral("Итоги прошлого хода (сейчас год %1):")
                                             .arg(game.Rules().Counters().God)));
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

QTEST_MAIN(CompanionsTest)
#include "companions_test.moc"
