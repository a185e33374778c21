// The building dialog and the census panel over the map, through the real widgets.
#include "harness.h"
#include "layout.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace olmara::test;
using olmara::TForm1;

namespace {

// The box is looked up by object name on each call, so the title is the one shown at that moment.
// A name carried by no QGroupBox has no title to read.
QString Title(const Game& game, const char* box) {
    return game.Find<QGroupBox>(box)->title();
}

// isVisible() is true when the box and its parents are all shown, so a box in a closed window
// counts as not shown even if it was left open.
bool Shown(const Game& game, const char* box) {
    return game.Find<QWidget>(box)->isVisible();
}

// Slots count from 1 up to and including ColonistCount(). The job is compared as UTF-8 bytes, so
// `job` must be spelled exactly as the rules store it, case included: "Пахарь" but "нахлебник".
int CountJobs(const Game& game, const char* job) {
    int n = 0;
    for (std::int32_t slot = 1; slot <= game.Rules().ColonistCount(); ++slot) {
        n += game.Rules().Colonist(slot).Job.Utf8() == job ? 1 : 0;
    }
    return n;
}

} // namespace

// Each test opens a Game of its own, so no colony or open panel passes from one to the next. A
// slot ending in _data fills the table for the slot of the same name, which then runs once per
// row.
class PanelsTest : public QObject {
    Q_OBJECT
private slots:
    void newHouseThenField();
    void dialogOfEachKind_data();
    void dialogOfEachKind();
    void lodgeWithFourHunters();
    void workersChangeAtOnceTheCellOnOk();
    void noFreePeople();
    void noWorkersToTakeOff();
    void mapIgnoresPressesUnderAPanel();
    void dialogLayout_data();
    void dialogLayout();
    void censusBrowsing();
    void censusReopensWhereItWas();
    void deadColonistsCard();
    void censusPictureMissing();
};

void PanelsTest::newHouseThenField() {
    Game game;
    game.Open();
    game.NewColony();
    QVERIFY(game.Build("Dom", 6, 6));
    game.PressCell(6, 6);
    QVERIFY(Shown(game, "Kletka"));
    QCOMPARE(Title(game, "Kletka"), QString("Дом"));
    QCOMPARE(game.Text("LLet"), QString("Прослужит 23 года"));
    QCOMPARE(game.Text("mest1"), QString("20"));
    QCOMPARE(game.Text("mest2"), QString("0"));
    QCOMPARE(game.Text("DDohod"), QString("Ничего не производит"));
    // A house has 20 places but no work, so the arrows that add and remove workers are off. The
    // number of places alone does not decide it.
    QVERIFY(!game.ButtonEnabled("Button2"));
    QVERIFY(!game.ButtonEnabled("Button3"));
    QVERIFY(game.ButtonEnabled("Button1"));
    QVERIFY(game.PlayDisabled());
    // The menu must refuse too while the dialog is open: a new colony begun here would replace the
    // map under the cell being shown.
    QVERIFY(!game.Choose("Game", "New"));
    const QImage picture = game.Find<QWidget>("KImag")->grab().toImage();
    // Pixels 0 and 29 are opposite corners of the picture, so a copy drawn too small or shifted
    // inside its frame would miss one of them.
    QCOMPARE(picture.pixelColor(0, 0), PictureColour("hoom.bmp"));
    QCOMPARE(picture.pixelColor(29, 29), PictureColour("hoom.bmp"));

    game.Click("Button1");
    QVERIFY(!Shown(game, "Kletka"));
    QVERIFY(game.PlayEnabled());
    // Closing turns the arrows back on, so a house leaves nothing behind that would block the next
    // building's workers.
    QVERIFY(game.ButtonEnabled("Button2"));
    QVERIFY(game.ButtonEnabled("Button3"));
    // "OK" writes the worker count into the cell; for a house the 20 places must not end up there
    // as workers.
    QCOMPARE(game.Rules().Map(6, 6).Occupied, 0);

    // The starting field opens with both arrows enabled.
    game.PressCell(3, 2);
    QCOMPARE(Title(game, "Kletka"), QString("Поле"));
    QCOMPARE(game.Text("DDohod"), QString("0 ед. еды"));
    QVERIFY(game.ButtonEnabled("Button2"));
    QVERIFY(game.ButtonEnabled("Button3"));
    const QImage field = game.Find<QWidget>("KImag")->grab().toImage();
    QCOMPARE(field.pixelColor(15, 15), PictureColour("pole.bmp"));

    // The window closes at once, dialog or not, without a question.
    QVERIFY(game.Form().close());
    QVERIFY(!game.Form().isVisible());
}

// The rows show each kind with no workers yet. Income then reads 0, save for the lodge, whose 1000
// food does not depend on hunters. `arrows` is true for the kinds that employ people. Values must
// follow the order and types of the columns, and the column names must match the QFETCH names in
// dialogOfEachKind.
void PanelsTest::dialogOfEachKind_data() {
    QTest::addColumn<QString>("item"); // the menu item that builds it
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("life");
    QTest::addColumn<QString>("places");
    QTest::addColumn<QString>("income");
    QTest::addColumn<bool>("arrows");
    QTest::newRow("granary") << "Zakrom"
                             << "Закрома"
                             << "Прослужит 50 лет"
                             << "0"
                             << "Ничего не производит" << false;
    QTest::newRow("field") << "Polle"
                           << "Поле"
                           << "Прослужит 95 лет"
                           << "100"
                           << "0 ед. еды" << true;
    QTest::newRow("lodge") << "Storogka"
                           << "Сторожка"
                           << "Прослужит 11 лет"
                           << "10"
                           << "0 шкур и 1000 ед. еды" << true;
    QTest::newRow("sawmill") << "Lesopilkaa"
                             << "Лесопилка"
                             << "Прослужит 11 лет"
                             << "10"
                             << "0 дерево" << true;
    QTest::newRow("quarry") << "Kamenolomnyy"
                            << "Каменоломня"
                            << "Прослужит 20 лет"
                            << "10"
                            << "0 камня" << true;
}

void PanelsTest::dialogOfEachKind() {
    QFETCH(QString, item);
    QFETCH(QString, title);
    QFETCH(QString, life);
    QFETCH(QString, places);
    QFETCH(QString, income);
    QFETCH(bool, arrows);
    Game game;
    game.Open();
    game.NewColony();
    if (item == "Zakrom" || item == "Polle") {
        // Too dear for the starting stores: play the starting granary and field instead.
        const int col = item == "Zakrom" ? 2 : 3;
        // The starting granary at (2, 2) and field at (3, 2) share row 2, so the item decides just
        // the column.
        game.PressCell(col, 2);
    } else {
        // The text from qPrintable lives until the end of the full expression, which covers this
        // call; a pointer kept past it would dangle.
        QVERIFY(game.Build(qPrintable(item), 9, 4));
        game.PressCell(9, 4);
    }
    QVERIFY(Shown(game, "Kletka"));
    QCOMPARE(Title(game, "Kletka"), title);
    QCOMPARE(game.Text("LLet"), life);
    QCOMPARE(game.Text("mest1"), places);
    QCOMPARE(game.Text("mest2"), QString("0"));
    QCOMPARE(game.Text("DDohod"), income);
    QCOMPARE(game.ButtonEnabled("Button2"), arrows);
    QCOMPARE(game.ButtonEnabled("Button3"), arrows);
}

// Four hunters bring 4 * 5 = 20 skins, while the food stays at the 1000 of an empty lodge. The
// dialog is closed with "OK" and opened again before the checks, so the numbers come from what was
// kept and not from labels left by the clicks. Free people: 15 - 4 = 11.
void PanelsTest::lodgeWithFourHunters() {
    Game game;
    game.Open();
    game.NewColony();
    QVERIFY(game.Build("Storogka", 5, 5));
    game.PressCell(5, 5);
    for (int i = 0; i < 4; ++i) {
        game.Click("Button3");
    }
    game.Click("Button1");
    game.PressCell(5, 5);
    QCOMPARE(Title(game, "Kletka"), QString("Сторожка"));
    QCOMPARE(game.Text("mest2"), QString("4"));
    QCOMPARE(game.Text("mest1"), QString("10"));
    QCOMPARE(game.Text("DDohod"), QString("20 шкур и 1000 ед. еды"));
    QCOMPARE(game.Text("KChelSV"), QString("свободных человек = 11"));
}

// Two stores change at different times. An arrow gives a colonist his job and renews the dialog's
// numbers at once; the map cell's Occupied and Income wait for Button1. A woodcutter yields 20
// wood, so three give 60 and leave 15 - 3 = 12 people free.
void PanelsTest::workersChangeAtOnceTheCellOnOk() {
    Game game;
    game.Open();
    game.NewColony();
    QVERIFY(game.Build("Lesopilkaa", 8, 3));
    game.PressCell(8, 3);
    for (int i = 0; i < 3; ++i) {
        game.Click("Button3");
    }
    QCOMPARE(game.Text("mest2"), QString("3"));
    QCOMPARE(game.Text("DDohod"), QString("60 дерево"));
    QCOMPARE(game.Text("KChelSV"), QString("свободных человек = 12"));
    QCOMPARE(CountJobs(game, "Лесоруб"), 3);
    // Three colonists are already woodcutters, yet the cell still holds its old zeros: the dialog
    // has not been confirmed.
    QCOMPARE(game.Rules().Map(8, 3).Occupied, 0);
    QCOMPARE(game.Rules().Map(8, 3).Income, 0);

    game.Click("Button1");
    QCOMPARE(game.Rules().Map(8, 3).Occupied, 3);
    QCOMPARE(game.Rules().Map(8, 3).Income, 60);
    // Closing redraws nothing and refreshes no other counter.
    QCOMPARE(game.Text("KDerevo"), QString("200"));

    // One "<<<" on reopening takes one woodcutter off.
    game.PressCell(8, 3);
    game.Click("Button2");
    QCOMPARE(game.Text("mest2"), QString("2"));
    QCOMPARE(game.Text("DDohod"), QString("40 дерево"));
    // Taking a worker off also works at once: his job is gone before "OK", while the cell goes on
    // holding 3 and 60.
    QCOMPARE(CountJobs(game, "Лесоруб"), 2);
    game.Click("Button1");
    // The second "OK" replaces the income, 60 by 2 * 20 = 40, and does not add to it.
    QCOMPARE(game.Rules().Map(8, 3).Income, 40);
}

void PanelsTest::noFreePeople() {
    Game game;
    game.Open();
    game.NewColony();
    game.PressCell(3, 2); // the starting field, 100 places for 15 people
    // Fifteen clicks use up the whole colony with 85 places still empty, so the next click is
    // stopped by the lack of people and not by a full field.
    for (int i = 0; i < 15; ++i) {
        game.Click("Button3");
    }
    QCOMPARE(game.Text("KChelSV"), QString("свободных человек = 0"));
    QCOMPARE(game.Text("mest2"), QString("15"));
    game.Click("Button3");
    QCOMPARE(game.Text("mest2"), QString("15"));
    // 15 ploughmen at 300 food each. A sixteenth click that slipped through would show 4800 here,
    // or -1 free people below.
    QCOMPARE(game.Text("DDohod"), QString("4500 ед. еды"));
    QCOMPARE(game.Text("KChelSV"), QString("свободных человек = 0"));
    QCOMPARE(CountJobs(game, "Пахарь"), 15);
}

// The arrow stays enabled on an empty field, so the click itself must stop at zero: no -1 workers,
// no sixteenth free person, and everyone still without a job.
void PanelsTest::noWorkersToTakeOff() {
    Game game;
    game.Open();
    game.NewColony();
    game.PressCell(3, 2);
    game.Click("Button2");
    QCOMPARE(game.Text("mest2"), QString("0"));
    QCOMPARE(game.Text("DDohod"), QString("0 ед. еды"));
    QCOMPARE(game.Text("KChelSV"), QString("свободных человек = 15"));
    QCOMPARE(CountJobs(game, "нахлебник"), 15);
}

void PanelsTest::mapIgnoresPressesUnderAPanel() {
    Game game;
    game.Open();
    game.NewColony();

    // The building dialog: presses on the strips around it keep the cell it shows.
    game.PressCell(3, 2);
    QVERIFY(Shown(game, "Kletka"));
    // Any of these presses, if let through, could move the selected cell. The arrows and "OK" work
    // on that cell, so workers would go to a building other than the one in the title.
    game.PressCell(1, 1);
    game.PressCell(12, 12, Qt::RightButton);
    game.PressCell(2, 2); // the granary, left of the dialog
    game.Press(0, 0);
    QCOMPARE(game.Rules().SelCol(), 3);
    QCOMPARE(game.Rules().SelRow(), 2);
    QCOMPARE(Title(game, "Kletka"), QString("Поле"));
    QVERIFY(game.ButtonEnabled("Button3"));
    // One worker is sent through the dialog after the stray presses. He must be written to the
    // field at (3, 2), and the granary at (2, 2) must stay empty.
    game.Click("Button3");
    game.Click("Button1");
    QCOMPARE(game.Rules().Map(3, 2).Occupied, 1);
    QCOMPARE(game.Rules().Map(2, 2).Occupied, 0);

    // The census: a command chosen before it stays pending and builds only after "ok".
    QVERIFY(game.Choose("Stroyka", "Storogka"));
    QVERIFY(game.Choose("N2"));
    QVERIFY(Shown(game, "GB1"));
    game.PressCell(1, 12);
    QCOMPARE(game.Rules().Map(1, 12).Kind, colony::bkNone);
    QCOMPARE(game.Rules().PendingCommand(), colony::bkLodge);
    // The granary's cell must not bring up the building dialog while the census is open.
    game.PressCell(2, 2);
    QVERIFY(!Shown(game, "Kletka"));
    game.Click("ok");
    QVERIFY(game.PlayEnabled());
    game.PressCell(1, 12);
    QCOMPARE(game.Rules().Map(1, 12).Kind, colony::bkLodge);
}

// Each row holds a control's font and text colour as they should turn out; its parent and
// rectangle are not listed here but taken from LayoutPlaces(). The name is given twice: first to
// label the row in the test's output, then as the value of the `control` column.
void PanelsTest::dialogLayout_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");
    // The family must be installed where the tests run: the check reads the font really chosen,
    // and a substitute would fail every row.
    const QString serif("Liberation Serif");
    const QColor white(255, 255, 255), maroon(128, 0, 0), black(0, 0, 0), blue(0, 0, 255);
    const QColor green(0, 128, 0), fuchsia(255, 0, 255), aqua(0, 255, 255), gray(128, 128, 128);
    const QColor teal(0, 128, 128), red(255, 0, 0);
    // The building dialog.
    QTest::newRow("KImag") << "KImag" << serif << 15 << true << white;
    QTest::newRow("LLet") << "LLet" << serif << 15 << true << white;
    QTest::newRow("Panel6") << "Panel6" << serif << 15 << true << white;
    QTest::newRow("Label1") << "Label1" << serif << 15 << true << white;
    QTest::newRow("mest1") << "mest1" << serif << 19 << true << white;
    QTest::newRow("Label3") << "Label3" << serif << 15 << true << white;
    QTest::newRow("Button2") << "Button2" << serif << 16 << false << black;
    QTest::newRow("mest2") << "mest2" << serif << 19 << true << white;
    QTest::newRow("Button3") << "Button3" << serif << 16 << false << black;
    QTest::newRow("Panel7") << "Panel7" << serif << 15 << true << white;
    QTest::newRow("Label2") << "Label2" << serif << 15 << true << white;
    QTest::newRow("DDohod") << "DDohod" << serif << 15 << true << white;
    QTest::newRow("Button1") << "Button1" << serif << 15 << true << black;
    // The census panel.
    QTest::newRow("Image4") << "Image4" << serif << 16 << true << maroon;
    QTest::newRow("Label12") << "Label12" << serif << 16 << true << maroon;
    QTest::newRow("ok") << "ok" << serif << 16 << true << maroon;
    QTest::newRow("Panel8") << "Panel8" << serif << 16 << true << maroon;
    QTest::newRow("Button8") << "Button8" << serif << 13 << true << blue;
    QTest::newRow("ee") << "ee" << serif << 16 << true << green;
    QTest::newRow("Button9") << "Button9" << serif << 13 << true << blue;
    QTest::newRow("Panel9") << "Panel9" << serif << 16 << true << fuchsia;
    QTest::newRow("name") << "name" << serif << 19 << true << aqua;
    QTest::newRow("Label4") << "Label4" << serif << 16 << true << aqua;
    QTest::newRow("Label5") << "Label5" << serif << 7 << true << gray;
    QTest::newRow("Panel10") << "Panel10" << serif << 16 << true << fuchsia;
    QTest::newRow("Label6") << "Label6" << serif << 16 << true << black;
    QTest::newRow("Label7") << "Label7" << serif << 16 << true << fuchsia;
    QTest::newRow("Label8") << "Label8" << serif << 7 << true << gray;
    QTest::newRow("Label9") << "Label9" << serif << 16 << true << teal;
    QTest::newRow("Label10") << "Label10" << serif << 16 << true << teal;
    QTest::newRow("Label11") << "Label11" << serif << 7 << true << gray;
    QTest::newRow("Label13") << "Label13" << serif << 16 << true << red;
}

void PanelsTest::dialogLayout() {
    QFETCH(QString, control);
    const QHash<QString, olmara::LayoutPlace> places = olmara::LayoutPlaces();
    // value() on a missing key gives a default place without complaint, so a name absent from the
    // layout has to be caught here first.
    QVERIFY(places.contains(control));
    const QString parent = places.value(control).parent;
    const QRect place = places.value(control).place;
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    Game game;
    TForm1& form = game.Open();
    auto* w = form.findChild<QWidget*>(control);
    QVERIFY(w != nullptr);
    // The parent is checked before the rectangle because geometry() is measured from the parent:
    // the same numbers in another box would be another place on the screen.
    QCOMPARE(w->parentWidget(), form.findChild<QWidget*>(parent));
    QCOMPARE(w->geometry(), place);
    // QFontInfo tells the font in use after matching, where w->font() would just repeat what was
    // asked for.
    const QFontInfo info(w->font());
    QCOMPARE(info.family(), family);
    QCOMPARE(info.pixelSize(), pixels);
    QCOMPARE(info.bold(), bold);
    // A push button paints its text with ButtonText, the other controls with WindowText. The
    // Active group is named outright so that the result does not depend on which window has the
    // focus.
    const QPalette::ColorRole role =
        qobject_cast<QPushButton*>(w) != nullptr ? QPalette::ButtonText : QPalette::WindowText;
    QCOMPARE(w->palette().color(QPalette::Active, role), colour);
    // The cast gives null for anything but a label, and the check is then skipped. The mask drops
    // the vertical flags, which are not compared.
    if (auto* label = qobject_cast<QLabel*>(w)) {
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
}

void PanelsTest::censusBrowsing() {
    Game game;
    game.Open();
    game.NewColony();
    QVERIFY(game.Choose("N2"));
    QVERIFY(Shown(game, "GB1"));
    QCOMPARE(Title(game, "GB1"), QString("Все мертвые и живые"));
    QVERIFY(game.PlayDisabled());
    QCOMPARE(game.Text("ee"), QString("1"));
    const colony::TColonist& first = game.Rules().Colonist(1);
    QCOMPARE(game.Text("name"), QString::fromStdString(first.Name.Utf8()));
    QCOMPARE(game.Text("Label4"), QString::fromStdString(colony::CensusAgeText(first.Age)));
    QCOMPARE(game.Text("Label7"), QString("нахлебник"));
    QCOMPARE(game.Text("Label10"), QString("живой человек"));
    QCOMPARE(game.Text("Label12"), QString("У меня есть дом! :)"));
    // A living colonist's burial line holds a single space and not an empty text;
    // deadColonistsCard shows what stands there after a death.
    QCOMPARE(game.Text("Label13"), QString(" "));
    const QImage picture = game.Find<QWidget>("Image4")->grab().toImage();
    QCOMPARE(picture.pixelColor(0, 0), PictureColour("men.bmp"));
    QCOMPARE(picture.pixelColor(29, 29), PictureColour("men.bmp"));

    // Stepping back from the first record stays at 1: it neither goes to 0 nor wraps round to the
    // last.
    game.Click("Button8");
    QCOMPARE(game.Text("ee"), QString("1"));
    // 14 steps lead from record 1 to 15, the last founder. One more must change neither the number
    // nor the name.
    for (int i = 0; i < 14; ++i) {
        game.Click("Button9");
    }
    QCOMPARE(game.Text("ee"), QString("15"));
    game.Click("Button9");
    QCOMPARE(game.Text("ee"), QString("15"));
    QCOMPARE(game.Text("name"), QString::fromStdString(game.Rules().Colonist(15).Name.Utf8()));
    // One step back gives 14 at once, so the refused step past the end was not counted in secret.
    game.Click("Button8");
    QCOMPARE(game.Text("ee"), QString("14"));

    game.Click("ok");
    QVERIFY(!Shown(game, "GB1"));
    QVERIFY(game.PlayEnabled());
    // isHidden() asks about the box's own state, so this holds because the building dialog itself
    // is hidden and not because some parent is.
    QVERIFY(game.Find<QWidget>("Kletka")->isHidden());

    // A new colony starts the census over at the first founder.
    game.NewColony();
    QVERIFY(game.Choose("N2"));
    QCOMPARE(game.Text("ee"), QString("1"));
}

void PanelsTest::censusReopensWhereItWas() {
    Game game;
    game.Open();
    game.NewColony();
    QVERIFY(game.Choose("N2"));
    for (int i = 0; i < 6; ++i) {
        game.Click("Button9");
    }
    QCOMPARE(game.Text("ee"), QString("7"));
    // The age is copied out before the year passes. Afterwards the card must show age + 1, which
    // proves that reopening keeps the place, 7, but reads the record anew.
    const int age = game.Rules().Colonist(7).Age;
    // The panel has to be closed first, as play is disabled while it is open and the year would
    // not pass.
    game.Click("ok");
    game.Click("Button5");
    QCOMPARE(game.Text("God"), QString("1 год со дня основания колонии"));
    QVERIFY(game.Choose("N2"));
    QCOMPARE(game.Text("ee"), QString("7"));
    QCOMPARE(game.Text("Label4"), QString::fromStdString(colony::CensusAgeText(age + 1)));
}

void PanelsTest::deadColonistsCard() {
    Game game(7);
    game.Open();
    game.NewColony();
    // Nobody works, so food runs out; hunger shortens every life until the first deaths.
    std::int32_t dead = 0;
    // Both loops stop at the first dead colonist found, the lowest slot in the first year with a
    // death. Slots start at 1, so 0 can mean "none yet"; the limit of 200 years keeps a colony
    // where nobody dies from hanging the test.
    for (int year = 0; year < 200 && dead == 0; ++year) {
        game.Click("Button5");
        for (std::int32_t slot = 1; slot <= game.Rules().ColonistCount() && dead == 0; ++slot) {
            dead = game.Rules().Colonist(slot).Alive == 0 ? slot : 0;
        }
    }
    // Without this check a 0 would go on to Colonist(0), which is no slot.
    QVERIFY(dead > 0);
    QVERIFY(game.Choose("N2"));
    // The census opens at record 1 and counts the dead too, so slot `dead` is dead - 1 steps away:
    // for slot 4, three clicks.
    for (std::int32_t slot = 1; slot < dead; ++slot) {
        game.Click("Button9");
    }
    QCOMPARE(game.Text("ee"), QString::number(dead));
    QCOMPARE(game.Text("Label7"), QString("мертвец"));
    QCOMPARE(game.Text("Label10"), QString("мертвый человек"));
    QCOMPARE(game.Text("Label13"),
             QString("похоронен в %1").arg(game.Rules().Colonist(dead).BuriedYear));
    // Years are counted from 0 at the founding and people die as a year passes, so the earliest
    // burial is in year 1.
    QVERIFY(game.Rules().Colonist(dead).BuriedYear >= 1);
}

void PanelsTest::censusPictureMissing() {
    Game game;
    game.Open();
    game.NewColony();
    // The picture is removed after the colony has started, so the one error counted below belongs
    // to the opening of the census.
    game.Folder().Remove("men.bmp");
    QVERIFY(game.Choose("N2"));
    QCOMPARE(game.errors.size(), 1);
    QVERIFY(game.errors[0].contains("Image/men.bmp"));
    // A missing picture is reported but does not stop the opening: the panel is shown, the card is
    // filled in, play is held, and "ok" closes it as usual.
    QVERIFY(Shown(game, "GB1"));
    QVERIFY(game.PlayDisabled());
    QCOMPARE(game.Text("ee"), QString("1"));
    QCOMPARE(game.Text("Label10"), QString("живой человек"));
    game.Click("ok");
    QVERIFY(!Shown(game, "GB1"));
    QVERIFY(game.PlayEnabled());
    // Every opening reads the file anew, and tells again that it is missing.
    QVERIFY(game.Choose("N2"));
    QCOMPARE(game.errors.size(), 2);
}

// Makes the application object that widgets need, then runs the slots. The .moc file is included
// after it because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(PanelsTest)
#include "panels_test.moc"
