// The real window offscreen in English: every text of its controls, menus and hints fits its
// control at the control's own font, and none is Russian but those still to be translated.
#include "adviserwindow.h"
#include "gamefile.h"
#include "harness.h"
#include "qttranslation.h"
#include "shown/translate.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using namespace olmara::test;

namespace {

// What the English window still shows in Russian: the log and the colonists' names.
const QStringList kStillRussian{"Memo1", "name"};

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
    for (const QString& scene : FitScenes()) {
        QTest::newRow(qPrintable(scene)) << scene;
    }
}

void EnglishTest::fits() {
    QFETCH(QString, scene);
    Game game(20240611);
    olmara::TForm1& form = game.Open();
    ShowScene(game, scene);
    if (QTest::currentTestFailed()) {
        return;
    }
    const QStringList faults = Faults(form, kStillRussian);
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
