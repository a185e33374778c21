// The real window offscreen in English: every text of its controls, menus and hints fits its
// control at the control's own font, and none is Russian but those still to be translated.
#include "adviserwindow.h"
#include "gamefile.h"
#include "harness.h"
#include "qttranslation.h"
#include "shown/translate.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using namespace olmara::test;

namespace {

// What the English window still shows in Russian: the log and the colonists' names.
const QStringList kStillRussian{"Memo1", "name"};

bool Cyrillic(const QString& text) {
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return text.contains(cyrillic);
}

// Every shown text of the window that is too wide for its control or not in English, as
// "name: why".
QStringList Faults(QWidget& window) {
    QStringList faults;
    const auto check = [&faults](const QWidget& w, const QString& text, int room) {
        const QString name = w.objectName();
        for (const QString& line : text.split('\n')) {
            const int wide = w.fontMetrics().horizontalAdvance(line);
            if (wide > room) {
                faults << QStringLiteral("%1: \"%2\" is %3 px wide in %4").arg(name, line).arg(wide).arg(room);
            }
        }
        if (!kStillRussian.contains(name) && Cyrillic(text)) {
            faults << QStringLiteral("%1: \"%2\" is Russian").arg(name, text);
        }
        if (Cyrillic(w.toolTip())) {
            faults << QStringLiteral("%1: its hint \"%2\" is Russian").arg(name, w.toolTip());
        }
    };
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->isVisibleTo(&window)) {
            check(*label, label->text(), label->contentsRect().width());
        } else if (!kStillRussian.contains(label->objectName()) && Cyrillic(label->text())) {
            // Out of sight, but the accessibility bus reads it all the same.
            faults << QStringLiteral("%1: hidden \"%2\" is Russian").arg(label->objectName(), label->text());
        }
    }
    if (Cyrillic(window.windowTitle())) {
        faults << QStringLiteral("the title \"%1\" is Russian").arg(window.windowTitle());
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(&window) && !button->objectName().isEmpty()) {
            // Inside Fusion's frame of two pixels on each side.
            check(*button, button->text(), button->width() - 4);
        }
    }
    for (const QGroupBox* box : window.findChildren<QGroupBox*>()) {
        if (box->isVisibleTo(&window)) {
            check(*box, box->title(), box->width() - 16);
        }
    }
    const QMenuBar* bar = window.findChild<QMenuBar*>();
    for (QAction* action : bar->actions()) {
        if (bar->actionGeometry(action).right() >= bar->width()) {
            faults << QStringLiteral("menu %1 is past the bar's end").arg(action->text());
        }
        if (Cyrillic(action->text())) {
            faults << QStringLiteral("menu %1 is Russian").arg(action->text());
        }
        if (action->menu() != nullptr) {
            for (const QAction* item : action->menu()->actions()) {
                if (Cyrillic(item->text())) {
                    faults << QStringLiteral("menu item %1 is Russian").arg(item->text());
                }
            }
        }
    }
    return faults;
}

} // namespace

class EnglishTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void fits_data();
    void fits();
    void qtSpeaksEnglish();
    void saveFailure_data();
    void saveFailure();
    void adviser();
};

void EnglishTest::initTestCase() {
    const QString missing = olmara::InstallTranslation(*QCoreApplication::instance(), "en",
                                                       QStringLiteral(OLMARA_QM_DIR));
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

void EnglishTest::cleanupTestCase() {
    colony::SetTranslator(nullptr);
}

void EnglishTest::fits_data() {
    QTest::addColumn<QString>("scene");
    for (const char* scene : {"startup", "colony", "dialog", "house", "census"}) {
        QTest::newRow(scene) << scene;
    }
}

void EnglishTest::fits() {
    QFETCH(QString, scene);
    Game game(20240611);
    olmara::TForm1& form = game.Open();
    if (scene != "startup") {
        game.NewColony();
        QVERIFY(game.Build("Storogka", 6, 4));
        QVERIFY(game.Build("Dom", 3, 8));
        game.Click("Button5");
    }
    if (scene == "dialog") {
        game.PressCell(6, 4);
        game.Click("Button3");
        QVERIFY(game.Find<QWidget>("Kletka")->isVisible());
    } else if (scene == "house") {
        game.PressCell(3, 8);
        QVERIFY(game.Find<QWidget>("Kletka")->isVisible());
    } else if (scene == "census") {
        QVERIFY(game.Choose("N2"));
        QVERIFY(game.Find<QWidget>("GB1")->isVisible());
    }
    const QStringList faults = Faults(form);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    // The counts in English's plural, from the state.
    if (scene == "dialog") {
        QCOMPARE(game.Text("LLet"), QStringLiteral("Lasts %1 more years")
                                        .arg(game.Rules().Map(6, 4).Life));
        QCOMPARE(game.Text("DDohod"), QStringLiteral("%1 hides and 1000 food")
                                          .arg(game.Rules().State().dialogIncome));
    } else if (scene == "census") {
        const colony::ColonyState& state = game.Rules().State();
        QCOMPARE(game.Text("Label4"),
                 QStringLiteral("Age: %1 years").arg(state.colonists[state.censusIndex].Age));
    }
}

// Qt's own texts, which Russian takes from qtbase_ru, are Qt's English.
void EnglishTest::qtSpeaksEnglish() {
    QMessageBox box;
    QCOMPARE(box.addButton(QMessageBox::Cancel)->text(), QString("Cancel"));
}

void EnglishTest::saveFailure_data() {
    QTest::addColumn<QString>("under"); // what stands where the file's folder should be
    QTest::addColumn<QString>("reason");
    QTest::newRow("a file for a folder") << "plain" << "a part of the path is not a folder";
    QTest::newRow("a folder for the file") << "folder" << "a folder stands in the file's place";
}

// A failed save is told in English, its reason too: only the file's name is the player's own.
void EnglishTest::saveFailure() {
    QFETCH(QString, under);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path;
    if (under == "plain") {
        QFile plain(dir.filePath("plain"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        path = dir.filePath("plain/colony.olmara");
    } else {
        QVERIFY(QDir(dir.path()).mkpath("colony.olmara"));
        path = dir.filePath("colony.olmara");
    }
    olmara::GameFile file(path);
    const QString box = file.Save([](const colony::SaveSink&) { return colony::SaveWritten{}; });
    QCOMPARE(box, QString("Could not save the colony to the file %1: %2. The game goes on, but there "
                          "is no saved file of the colony; the save will be tried again.")
                      .arg(path, reason));
}

// The adviser (F3) speaks English from before the first colony to the years' accounts, and its
// sentences wrap inside its width.
void EnglishTest::adviser() {
    Game game(3);
    olmara::TForm1& form = game.Open();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_F3);
    olmara::AdviserWindow* adviser = form.Adviser();
    QVERIFY(adviser != nullptr && adviser->isVisible());
    QCOMPARE(adviser->windowTitle(), QString("Advice to the elder"));
    QCOMPARE(adviser->Text(), QString("There is no colony yet: found one with \"Game\" → \"New\"."));
    game.NewColony();
    for (int year = 1; year <= 3; ++year) {
        game.Click("Button5");
    }
    const QString text = adviser->Text();
    QVERIFY2(!Cyrillic(text), qPrintable(text));
    QVERIFY2(text.startsWith("The adviser has "), qPrintable(text));
    QVERIFY2(text.contains("The last turn (now year 3):"), qPrintable(text));
    const auto* browser = adviser->findChild<QTextBrowser*>(QStringLiteral("AdviserText"));
    QCOMPARE(browser->horizontalScrollBar()->maximum(), 0);
}

QTEST_MAIN(EnglishTest)
#include "english_test.moc"
