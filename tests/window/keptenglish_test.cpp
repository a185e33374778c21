// The kept colonies in English, through the real window and the real catalogue: the list, the
// boxes after "New" and after an opening, and every file's failure the player is told, with no
// Russian left in them but what the player named (the files' paths).
#include "harness.h"
#include "keptwindow.h"
#include "pictures.h"
#include "qttranslation.h"
#include "trouble.h"

#include "colony/savegame.h"
#include "shown/translate.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace olmara::test;
using olmara::KeptWindow;

namespace {

// The Russian left in `text` once the paths of `dir` are taken out.
QString RussianIn(QString text, const QString& dir) {
    // The folder goes first: a temporary path may itself hold Cyrillic letters, and those are the
    // player's, not the game's.
    text.remove(dir);
    // The pattern takes the whole run of non-space characters around a Cyrillic letter, so a mixed
    // word such as "file-Дом," comes back entire.
    static const QRegularExpression cyrillic(QStringLiteral("\\S*[\\x{0400}-\\x{04FF}]+\\S*"));
    const QRegularExpressionMatch found = cyrillic.match(text);
    return found.hasMatch() ? found.captured() : QString();
}

// Gathers what the window tells the player, for one sweep with RussianIn: its title, its three
// texts and the cells of the list.
QStringList Texts(const KeptWindow& kept) {
    QStringList texts{kept.windowTitle(), kept.Heading(), kept.Hint(), kept.Notice()};
    // Row -1 is the line of column headings, so the sweep starts one before the first file.
    for (int r = -1; r < kept.Rows(); ++r) {
        texts += kept.Row(r);
    }
    return texts;
}

// One click on Button5 passes one year. The tests use it to give a colony an age, since only one
// that has lived a year is put aside.
void Pass(Game& game, int years) {
    for (int i = 0; i < years; ++i) {
        game.Click("Button5");
    }
}

} // namespace

// Qt Test runs the private slots in the order declared and calls a slot once for each row of its
// _data namesake. The tests share only the translation installed at the start; each makes its own
// game and folder, so one can be run alone.
class KeptEnglishTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void countedYearsAndPeople_data();
    void countedYearsAndPeople();
    void theListAndItsNotices();
    void aGameThatKeepsNothing();
    void aFileNotReadAtStart_data();
    void aFileNotReadAtStart();
    void aColonyNotKeptAside();
    void aColonyTooLargeToKeep();
    void aLockNotTaken_data();
    void aLockNotTaken();
    void aPictureNotRead_data();
    void aPictureNotRead();
};

void KeptEnglishTest::initTestCase() {
    const QString missing = olmara::InstallTranslation(*QCoreApplication::instance(), "en",
                                                       QStringLiteral(OLMARA_QM_DIR));
    // InstallTranslation answers with what went wrong, or with an empty string. Without the
    // catalogue the comparisons below would fail one by one, so the run stops here.
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

void KeptEnglishTest::cleanupTestCase() {
    colony::SetTranslator(nullptr);
}

// Russian has different plural forms after 2 and after 5, while English uses one, so both numbers
// must end in "people" and only 1 gives "person".
void KeptEnglishTest::countedYearsAndPeople_data() {
    QTest::addColumn<int>("people");
    QTest::addColumn<QString>("shown");
    QTest::newRow("one") << 1 << "year 3, 1 person";
    QTest::newRow("two") << 2 << "year 3, 2 people";
    QTest::newRow("five") << 5 << "year 3, 5 people";
}

void KeptEnglishTest::countedYearsAndPeople() {
    QFETCH(int, people);
    QFETCH(QString, shown);
    QCOMPARE(olmara::KeptYearAndPeople(3, people), shown);
}

// A colony of two years put aside by "New", one of a year opened over it: the box after "New"
// and the opening's notice count their years in English, and nothing in the list is Russian.
void KeptEnglishTest::theListAndItsNotices() {
    // Declared before the game, so it is destroyed after it: the folder must outlast the game that
    // writes there.
    QTemporaryDir dir;
    const QString file = dir.filePath("colony.olmara");
    Game game(4);
    game.KeepIn(file);
    game.Open();
    game.Form().ShowKept();
    KeptWindow* kept = game.Form().Kept();
    // The game's own file has a row even before it exists; the last cell holds its state.
    QCOMPARE(kept->Row(0).back(), QString("no file yet: it appears when the colony is founded"));
    game.NewColony();
    // Two years make the colony old enough to be put aside by the next "New", and give the plural
    // "2 years" in the box.
    Pass(game, 2);
    game.NewColony();
    // The first "New" had no colony to put aside, so only the second one leaves a box.
    QCOMPARE(AsideNotices(game).size(), 1);
    QMessageBox* box = AsideNotices(game).front();
    const QString aside = dir.filePath("colony-1.olmara");
    // Both %1 marks are filled by the one arg() call, so the sentence and the command line name
    // the same file.
    QCOMPARE(box->text(),
             QString("The previous colony, which lived 2 years, is saved in the file %1.\n\n"
                     "You can go back to it in the \"Kept colonies\" window (the button "
                     "below or the F4 key) or by starting the game so:\n"
                     "olmara --game %1")
                 .arg(aside));
    QCOMPARE(box->findChild<QPushButton*>(QStringLiteral("KeptAsideList"))->text(),
             QString("Kept colonies…"));
    box->close();
    // One year for the new colony, so that opening another over it must put it aside and say "1
    // year" in the singular.
    Pass(game, 1);
    Write(dir.filePath("colony-2.olmara"), "olmara-colony 2\nnot a colony\n");
    QVERIFY(QDir().mkdir(dir.filePath("colony-3.olmara")));
    game.Form().ShowKept();
    // The headings come first, then the files by number. The head counts are taken from the
    // running game and from the file itself, so no number that depends on how the colony grew is
    // written here.
    const QList<QStringList> rows{
        {"File", "Year", "People", ""},
        {"colony.olmara", "1",
         QString::number(game.Rules().Counters()[colony::CounterId::KChelovek]), "in play"},
        {"colony-1.olmara", "2",
         QString::number(colony::ReadSave(Bytes(aside).toStdString())
                             .game.state.counters[colony::CounterId::KChelovek]),
         "Open"},
        {"colony-2.olmara", "", "",
         "cannot be read, line 2: the file is cut short or damaged: there is no checksum at its "
         "end"},
        {"colony-3.olmara", "", "", "cannot be read: a folder stands in the file's place"},
    };
    // Row r is compared with rows[r + 1] because of the headings: row 3, colony-3.olmara, with
    // rows[4].
    for (int r = -1; r < kept->Rows(); ++r) {
        QCOMPARE(kept->Row(r), rows[r + 1]);
    }
    // The button shows only "Open"; its accessible name adds the file, so that a screen reader can
    // tell the rows apart.
    QCOMPARE(kept->OpenButton(1)->accessibleName(), QString("Open colony-1.olmara"));
    // This frees the number 2, and the colony put aside by the opening below takes it, as the
    // notice then says.
    QVERIFY(QFile::remove(dir.filePath("colony-2.olmara")));
    // The census is opened only to bring out the hint shown meanwhile; it is closed again before
    // the click on "Open".
    QVERIFY(game.Choose("N2"));
    QVERIFY2(kept->Hint().startsWith("A building window or the census is open"),
             qPrintable(kept->Hint()));
    game.Click("ok");

    QTest::mouseClick(kept->OpenButton(1), Qt::LeftButton);
    QVERIFY2(game.errors.isEmpty(), qPrintable(game.errors.join('\n')));
    // The outer %1 is the year and people of the opened colony. The counter is read after the
    // click, so it is already that colony's: year 2, the age at which it was put aside.
    QCOMPARE(
        kept->Notice(),
        QString(
            "The colony from the file colony-1.olmara is open (%1). It is now saved in the "
            "file colony.olmara, and the file colony-1.olmara is as it was. The previous colony, "
            "which lived 1 year, is put aside in the file colony-2.olmara.")
            .arg(olmara::KeptYearAndPeople(2,
                                           game.Rules().Counters()[colony::CounterId::KChelovek])));
    for (const QString& text : Texts(*kept)) {
        QVERIFY2(RussianIn(text, dir.path()).isEmpty(), qPrintable(text));
    }

    // A file spoilt since it was listed is told, and the colony in play stays.
    Write(aside, "olmara-colony 2\nnot a colony\n");
    // The row still has its button from the earlier listing, so the click reaches the spoilt file.
    // The refusal comes as an error box, the only one so far, as the list was checked empty above.
    QTest::mouseClick(kept->OpenButton(1), Qt::LeftButton);
    QCOMPARE(game.errors,
             QStringList{QString("Could not read the colony from the file %1, line 2: "
                                 "the file is cut short or damaged: there is no "
                                 "checksum at its end. The colony in play has not changed.")
                             .arg(aside)});
    // A colony in its first year is replaced without a file of its own.
    game.NewColony();
    game.Form().ShowKept();
    // Row 2 is colony-2.olmara, the one-year colony put aside by the first opening; row 1 is the
    // file spoilt above.
    QTest::mouseClick(kept->OpenButton(2), Qt::LeftButton);
    QVERIFY2(
        kept->Notice().endsWith("The previous colony had not lived a year and was not put aside."),
        qPrintable(kept->Notice()));
    game.Close();
}

void KeptEnglishTest::aGameThatKeepsNothing() {
    // KeepIn is not called, which is what makes this a game without a file.
    Game game(4);
    game.Open();
    game.Form().ShowKept();
    KeptWindow* kept = game.Form().Kept();
    QVERIFY(!kept->Listed());
    QVERIFY2(kept->Heading().startsWith("This game keeps nothing"), qPrintable(kept->Heading()));
    for (const QString& text : Texts(*kept)) {
        QVERIFY2(RussianIn(text, {}).isEmpty(), qPrintable(text));
    }
    game.Close();
}

// "how" names the damage for PutDamaged, and "reason" is a fragment looked for inside the box, not
// its whole text.
void KeptEnglishTest::aFileNotReadAtStart_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("reason");
    QTest::newRow("empty") << "empty"
                           << ", line 1: the file is empty";
    QTest::newRow("a changed byte")
        << "changed"
        << "the checksum does not match: the file was changed or damaged";
    QTest::newRow("a broken rule")
        << "rule"
        << ", line 2: a rule of the game is broken: 60 places in houses, but 40 by the "
           "number of houses";
    QTest::newRow("a broken rule of a building")
        << "counter"
        << "a rule of the game is broken: 8 buildings \"House\" by the counter";
    QTest::newRow("over 256 MiB") << "huge"
                                  << "the file is larger than 256 MiB";
    QTest::newRow("a named pipe") << "fifo"
                                  << "it is not a plain file but a pipe or a device";
}

// The box at start-up, its reason and what became of the file in English.
void KeptEnglishTest::aFileNotReadAtStart() {
    QFETCH(QString, how);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString file = dir.filePath("colony.olmara");
    QByteArray good;
    {
        // The block ends the first game before its file is read, damaged and opened by the second.
        Game first(5);
        first.KeepIn(file);
        first.Open();
        first.NewColony();
        first.Close();
        good = Bytes(file);
    }
    PutDamaged(file, good, how);
    // A failed check inside a helper returns only from the helper, so the test has to stop itself
    // here.
    if (QTest::currentTestFailed()) {
        return;
    }
    Game game(5);
    game.KeepIn(file);
    game.Open();
    QCOMPARE(game.errors.size(), 1);
    const QString box = game.errors.front();
    QVERIFY2(box.startsWith(QString("Could not read the colony from the file %1").arg(file)) &&
                 box.contains(reason),
             qPrintable(box));
    // A pipe is left where it stands, so its box ends without a word on renaming; the other files
    // get ".unreadable" added to their names.
    QVERIFY2(box.endsWith(how == "fifo" ? QString("The game starts without it.")
                                        : QString("The file was renamed to %1.unreadable; the "
                                                  "game starts without it.")
                                              .arg(file)),
             qPrintable(box));
    QVERIFY2(RussianIn(box, dir.path()).isEmpty(), qPrintable(box));
    game.Close();
}

// "New" over a lived colony that cannot be put aside: told, and the colony stays.
void KeptEnglishTest::aColonyNotKeptAside() {
    Trouble trouble("limit");
    Game game(4);
    game.KeepIn(trouble.File());
    game.Open();
    game.NewColony();
    // A year must pass, or "New" would replace the colony without trying to put it aside.
    Pass(game, 1);
    trouble.Set(true);
    game.NewColony();
    // The trouble lasts for the one "New" only, so that closing the game can write its file as
    // usual.
    trouble.Set(false);
    QCOMPARE(
        game.errors,
        QStringList{QString("The previous colony could not be put aside (the file is larger than "
                            "allowed), so no new one was started: the previous one stays in the "
                            "file %1.")
                        .arg(trouble.File())});
    game.Close();
}

// The game's refusal to write a colony larger than it reads back, told with its reason.
void KeptEnglishTest::aColonyTooLargeToKeep() {
    QTemporaryDir dir;
    const QString file = dir.filePath("colony.olmara");
    olmara::GameFile kept(file);
    // The writer given to Save refuses at once and puts nothing into the sink, so the message is
    // tested without making a colony of 256 MiB.
    const QString box = kept.Save([](const colony::SaveSink&) {
        return colony::SaveWritten{false, colony::TooLargeToKeepReason()};
    });
    QCOMPARE(box,
             QString("Could not save the colony to the file %1: the colony has grown too large: "
                     "its file would be over 256 MiB, and the game reads none larger. The game "
                     "goes on, but there is no saved file of the colony; the save will be tried "
                     "again.")
                 .arg(file));
}

// A row without lock text stands for a lock held by a live GameFile; the other gives the text of a
// lock file, whose third line is the computer named in the message.
void KeptEnglishTest::aLockNotTaken_data() {
    QTest::addColumn<QByteArray>("lock");
    QTest::addColumn<QString>("told"); // %1 the file, %2 its lock
    QTest::newRow("another game") << QByteArray()
                                  << "The colony in the file %1 is already open in another game.";
    QTest::newRow("another computer")
        << QByteArray("4242\nolmara\nfaraway\nnot-this-machine\nsome-boot\n")
        << "The colony in the file %1 is already open in a game on the computer faraway. Close the "
           "game there; if it is not running there, delete the lock file %2 and start the game "
           "again.";
}

void KeptEnglishTest::aLockNotTaken() {
    QFETCH(QByteArray, lock);
    QFETCH(QString, told);
    QTemporaryDir dir;
    const QString file = dir.filePath("colony.olmara");
    // Declared outside the branch, so that a lock it takes is still held when the second one
    // tries.
    olmara::GameFile first(file);
    if (lock.isEmpty()) {
        QCOMPARE(first.Lock(), olmara::GameFile::LockResult::Locked);
    } else {
        Write(file + ".lock", lock);
    }
    olmara::GameFile second(file);
    QCOMPARE(second.Lock(), olmara::GameFile::LockResult::HeldByAnother);
    // Both values go in with one arg() call, so a percent sign in the path is not taken for a
    // mark.
    QCOMPARE(second.LockProblem(), told.arg(file, file + ".lock"));
}

void KeptEnglishTest::aPictureNotRead_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("told"); // %1 the working folder
    QTest::newRow("missing")
        << "missing"
        << "Could not read the picture Image/Kamenolomny.bmp in the folder %1: there is no such "
           "file.";
    QTest::newRow("text")
        << "text"
        << "Could not read the picture Image/Kamenolomny.bmp in the folder %1: it is not a BMP "
           "picture.";
}

// The box of a picture the game cannot draw.
void KeptEnglishTest::aPictureNotRead() {
    QFETCH(QString, how);
    QFETCH(QString, told);
    Game game(4);
    // The picture is spoilt before Open, so that the game meets it as it starts.
    if (how == "missing") {
        game.Folder().Remove("Kamenolomny.bmp");
    } else {
        game.Folder().WriteBytes("Kamenolomny.bmp",
                                 "not a picture, though long enough for a header");
    }
    game.Open();
    // The whole list is compared: one bad picture must give one box and no others.
    QCOMPARE(game.errors, QStringList{told.arg(QDir::currentPath())});
    game.Close();
}

// Makes the application object that initTestCase needs, then runs the slots. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(KeptEnglishTest)
#include "keptenglish_test.moc"
