// The real window offscreen in English: every text of its controls, menus and hints fits its
// control at the control's own font, and none is Russian.
#include "colony/catalogue.h"
#include "gamefile.h"
#include "harness.h"
#include "qttranslation.h"
#include "shown/logshown.h"
#include "shown/translate.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace olmara::test;

namespace {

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
        if (Cyrillic(text)) {
            faults << QStringLiteral("%1: \"%2\" is Russian").arg(name, text);
        }
        if (Cyrillic(w.toolTip())) {
            faults << QStringLiteral("%1: its hint \"%2\" is Russian").arg(name, w.toolTip());
        }
    };
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->isVisibleTo(&window)) {
            check(*label, label->text(), label->contentsRect().width());
        } else if (Cyrillic(label->text())) {
            // Out of sight, but the accessibility bus reads it all the same.
            faults << QStringLiteral("%1: hidden \"%2\" is Russian").arg(label->objectName(), label->text());
        }
    }
    // The log wraps its lines: only its language counts.
    for (const QTextEdit* memo : window.findChildren<QTextEdit*>()) {
        if (Cyrillic(memo->toPlainText())) {
            faults << QStringLiteral("%1: \"%2\" is Russian").arg(memo->objectName(), memo->toPlainText());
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

// Whether the year's log counts both deaths and births.
bool DiedAndBorn(const colony::ColonyState& state) {
    bool died = false;
    bool born = false;
    for (const std::string& line : state.log) {
        const colony::text::ReadCount count = colony::text::CountOfLine(line);
        died |= count.count == colony::text::kDeathsLine && count.n > 0;
        born |= count.count == colony::text::kBirthsLine && count.n > 0;
    }
    return died && born;
}

bool Logged(const colony::ColonyState& state, std::string_view line) {
    return std::find(state.log.begin(), state.log.end(), line) != state.log.end();
}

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
    void everyLogLine();
    void counts_data();
    void counts();
    void names_data();
    void names();
    void qtSpeaksEnglish();
    void saveFailure_data();
    void saveFailure();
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
    for (const char* scene : {"startup", "colony", "dialog", "house", "census", "log"}) {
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
    } else if (scene == "log") {
        // A year that buried and bore, then a demolition and a shortage.
        for (int year = 0; year < 100 && !DiedAndBorn(game.Rules().State()); ++year) {
            game.Click("Button5");
        }
        QVERIFY(DiedAndBorn(game.Rules().State()));
        QVERIFY(game.Choose("Stroyka", "Unichtogit"));
        game.PressCell(3, 8);
        QVERIFY(Logged(game.Rules().State(), colony::text::kDemolished));
        for (int cell = 0; cell < colony::kMapSize * colony::kMapSize &&
                           !Logged(game.Rules().State(), colony::text::kShortage);
             ++cell) {
            game.Build("Dom", cell / colony::kMapSize + 1, cell % colony::kMapSize + 1);
        }
        QVERIFY(Logged(game.Rules().State(), colony::text::kShortage));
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

QTEST_MAIN(EnglishTest)
#include "english_test.moc"
