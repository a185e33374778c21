// The real window offscreen in English: every text of its controls, menus and hints fits its
// control at the control's own font, and none is Russian.
#include "adviserwindow.h"
#include "colony/catalogue.h"
#include "gamefile.h"
#include "harness.h"
#include "qttranslation.h"
#include "shown/logshown.h"
#include "shown/translate.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <algorithm>

using namespace olmara::test;

namespace {

// Every line the rules can write: their own, each building kind's and the year's counts.
std::vector<std::string> KnownLogLines() {
    std::vector<std::string> lines(colony::text::kLogLines.begin(), colony::text::kLogLines.end());
    for (const colony::Kind kind : colony::kBuildingKinds) {
        lines.emplace_back(colony::Catalogue(kind).builtMessage);
        lines.emplace_back(colony::Catalogue(kind).prompt);
    }
    for (const std::string_view count : colony::text::kCountLines) {
        for (const std::int32_t n : {0, 1, 2, 5, 21, 1000, INT32_MAX}) {
            lines.push_back(colony::text::CountLine(count, n));
        }
    }
    return lines;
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
    void everyLogLine();
    void counts_data();
    void counts();
    void names_data();
    void names();
    void sameColonyEitherLanguage();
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
    const QStringList faults = Faults(form, QStringList{});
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
        QCOMPARE(game.Text("name"),
                 QString::fromStdString(colony::NameShown(state.colonists[state.censusIndex].Name.Utf8())));
    } else if (scene == "log") {
        // The memo, appended to line by line, shows what the state's log renders.
        QStringList rendered;
        for (const std::string& line : game.Rules().State().log) {
            rendered << QString::fromStdString(colony::LogLineShown(line));
        }
        QCOMPARE(game.LogLines(), rendered);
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

// Every line the rules write has its English, and none is left Russian.
void EnglishTest::everyLogLine() {
    for (const std::string& line : KnownLogLines()) {
        const QString shown = QString::fromStdString(colony::LogLineShown(line));
        QVERIFY2(!shown.isEmpty() && !Cyrillic(shown), qPrintable(QString::fromStdString(line) + " -> " + shown));
    }
    // One the rules never write stays as it is.
    QCOMPARE(colony::LogLineShown("Родилось: 05 чел"), std::string("Родилось: 05 чел"));
}

void EnglishTest::counts_data() {
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("english");
    const QString deaths = QString::fromUtf8(colony::text::kDeathsLine);
    const QString births = QString::fromUtf8(colony::text::kBirthsLine);
    QTest::newRow("no deaths") << deaths << 0 << "0 people died this year";
    QTest::newRow("1 death") << deaths << 1 << "1 person died this year";
    QTest::newRow("2 deaths") << deaths << 2 << "2 people died this year";
    QTest::newRow("5 deaths") << deaths << 5 << "5 people died this year";
    QTest::newRow("21 deaths") << deaths << 21 << "21 people died this year";
    QTest::newRow("no births") << births << 0 << "0 children were born";
    QTest::newRow("1 birth") << births << 1 << "1 child was born";
    QTest::newRow("2 births") << births << 2 << "2 children were born";
    QTest::newRow("5 births") << births << 5 << "5 children were born";
    QTest::newRow("21 births") << births << 21 << "21 children were born";
}

// A year's count in English's two forms: 21 is plural, as it is not in Russian.
void EnglishTest::counts() {
    QFETCH(QString, count);
    QFETCH(int, n);
    QFETCH(QString, english);
    QCOMPARE(QString::fromStdString(colony::LogLineShown(colony::text::CountLine(count.toStdString(), n))),
             english);
}

void EnglishTest::names_data() {
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("english");
    QTest::newRow("with blanks") << "Аня   " << "Anya";
    QTest::newRow("a yo") << "Алёша " << "Alyosha";
    QTest::newRow("six letters") << "Андрей" << "Andrei";
    QTest::newRow("zh") << "Женя  " << "Zhenya";
}

// A name as the records keep it, in English without its blanks; every given name has its own.
void EnglishTest::names() {
    QFETCH(QString, kept);
    QFETCH(QString, english);
    QCOMPARE(QString::fromStdString(colony::NameShown(kept.toStdString())), english);
    QStringList all;
    for (const colony::NameString& name : colony::text::AllNames) {
        const QString shown = QString::fromStdString(colony::NameShown(name.Utf8()));
        QVERIFY2(!Cyrillic(shown) && !shown.endsWith(' '), qPrintable(shown));
        all << shown;
    }
    all.removeDuplicates();
    QCOMPARE(all.size(), static_cast<qsizetype>(colony::text::AllNames.size()));
}

// The same seed and clicks keep the same bytes whichever language the window speaks: the file
// holds the colony, never its words.
void EnglishTest::sameColonyEitherLanguage() {
    const auto play = [](const QString& file) {
        Game game(20240611);
        game.KeepIn(file);
        game.Open();
        PlaySmallColony(game);
        game.Close();
    };
    QTemporaryDir dir;
    QByteArray kept[2];
    const char* languages[] = {"en", "ru"};
    for (int i = 0; i < 2; ++i) {
        const Language language(languages[i], QStringLiteral(OLMARA_QM_DIR));
        QVERIFY2(language.Missing().isEmpty(), qPrintable(language.Missing()));
        const QString file = dir.filePath(QStringLiteral("%1.olmara").arg(languages[i]));
        play(file);
        if (QTest::currentTestFailed()) {
            return;
        }
        kept[i] = Bytes(file);
    }
    QVERIFY(kept[0].startsWith("olmara-colony"));
    QCOMPARE(kept[0], kept[1]);
    // The slots after this one, if any, speak English again.
    olmara::InstallTranslation(*QCoreApplication::instance(), "en", QStringLiteral(OLMARA_QM_DIR));
}

QTEST_MAIN(EnglishTest)
#include "english_test.moc"
