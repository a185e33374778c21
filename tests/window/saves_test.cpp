// A game kept in its file through the real window: closed and opened again it shows the same
// screen and plays on alike; files that cannot be read are told once and put aside; saves that
// fail are told once while the last good file stays whole; two games never share a file.
#include "harness.h"
#include "trouble.h"

#include "colony/savegame.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLockFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace olmara::test;
using olmara::GameFile;

namespace {

// Qt calls a widget visible only when its ancestors are shown too, so this is false for a box that
// is hidden, and for one shown inside a hidden parent.
bool Shown(const Game& game, const char* box) {
    return game.Find<QWidget>(box)->isVisible();
}

// What a player sees of the game: the map, every counter, the log and the year.
QList<QImage> Screen(const Game& game) {
    // The pictures go into the list in a fixed order, so two screens compare widget by widget and
    // pixel by pixel. A widget missing from these names can differ without any test noticing.
    QList<QImage> shots;
    for (const char* name : {"Image3", "God", "Memo1", "KChelovek", "KFood", "KDerevo", "KKamen",
                             "KShkura", "KHoom", "KZakroma", "KPole", "KStorogka", "KLesopilka",
                             "KKamenolomny", "KChelSV", "KBOMG", "Deti", "Image1", "Image2"}) {
        shots.append(game.Find<QWidget>(name)->grab().toImage());
    }
    return shots;
}


// A deletion put off with deleteLater waits for the event loop, which a test function does not
// return to between its steps. Sending those events here removes boxes that are deleted on closing
// before the next AsideNotices counts what is left.
void CloseNotices(Game& game) {
    for (QMessageBox* box : AsideNotices(game)) {
        box->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A file that ReadSave refuses gives -100, a year no test here expects, so a comparison fails
// instead of passing by chance on a counter left at 0.
std::int32_t YearIn(const QString& path) {
    const colony::LoadResult loaded = colony::ReadSave(Bytes(path).toStdString());
    return loaded.error ? -100 : loaded.game.state.counters[colony::CounterId::God];
}

// The two possible endings of the message about a failed save. CheckSaveFailure wants the one that
// fits and also the absence of the other, so a text holding both would fail.
const QString kWhole = QStringLiteral("Игра идёт дальше, последний сохранённый файл цел");
const QString kNoFile = QStringLiteral("Игра идёт дальше, но сохранённого файла колонии нет");

// A failed save as the player is told of it: where, why, and whether a saved file is left.
void CheckSaveFailure(const QString& box, const QString& file, const QString& reason, bool whole) {
    // The two values go in with one call of arg, so a percent sign in the path is not taken for a
    // place to fill. A failed check leaves only this helper: the test is marked as failed, but its
    // caller runs on.
    QVERIFY2(
        box.startsWith(QString("Не удалось сохранить колонию в файл %1: %2. ").arg(file, reason)),
        qPrintable(box));
    QVERIFY2(box.contains(whole ? kWhole : kNoFile) && !box.contains(whole ? kNoFile : kWhole),
             qPrintable(box));
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data gives
// the rows for the one named without it. Tests that keep files in the shared dir_ use names of
// their own, so none finds a file or a lock left by another. Tests that change the rights of a
// folder take a folder of their own instead.
class SavesTest : public QObject {
    Q_OBJECT
private slots:
    void noFileStartsAsBeforeAndMakesItsFolder();
    void dialogOpenComesBack();
    void houseDialogComesBackWithItsArrowsOff();
    void censusComesBackAtItsRecord();
    void sameScreenAndSameYearsAfterReopening();
    void unreadableFileIsToldAndPutAside_data();
    void unreadableFileIsToldAndPutAside();
    void unreadableAsideIsNumbered();
    void failedSavesAreToldOnce_data();
    void failedSavesAreToldOnce();
    void aWriteCutShortNeverTakesTheFilesPlace_data();
    void aWriteCutShortNeverTakesTheFilesPlace();
    void oneGameAFile();
    void everyNameOfAFileTakesItsOneLock_data();
    void everyNameOfAFileTakesItsOneLock();
    void aGameThroughALinkSavesWhereItLeads();
    void aLockNoGameWroteIsTakenOver_data();
    void aLockNoGameWroteIsTakenOver();
    void aLockFromAnotherComputerIsNamed();
    void aLivedColonyIsKeptAsideBeforeANewOne();
    void aColonyOfYearZeroIsReplacedAsBefore();
    void aColonyThatCannotBeKeptAsideIsNotReplaced();
    void aSaveTheWriterRefusesIsToldWithItsReason();

private:
    QTemporaryDir dir_;
    // Only joins the path and creates nothing, so a name such as "a/b/colony.olmara" may lead
    // through folders that do not exist yet.
    QString File(const QString& name = QStringLiteral("colony.olmara")) const {
        return dir_.path() + '/' + name;
    }
};

// Opening must write nothing: the file, and the two folders on the way to it, appear only with the
// first save, which NewColony makes. The text of "God" is still the form's own placeholder, as no
// colony has begun.
void SavesTest::noFileStartsAsBeforeAndMakesItsFolder() {
    const QString file = File("a/b/colony.olmara");
    Game game;
    game.KeepIn(file);
    game.Open();
    QVERIFY(game.errors.isEmpty());
    QVERIFY(!game.Form().LoadedFromFile());
    QCOMPARE(game.Text("God"), QString("прошло лет..."));
    QVERIFY(!QFile::exists(file));
    game.NewColony();
    QVERIFY(QFile::exists(file));
    const colony::LoadResult r = colony::ReadSave(Bytes(file).toStdString());
    QVERIFY(!r.error);
    // The file is read back through ReadSave and not merely found, so an empty or partial first
    // save would fail here.
    QCOMPARE(r.game.state.counters[colony::CounterId::God], 0);
    QCOMPARE(r.game.state.colonists.size(), std::size_t{16});
    game.Close();
}

// The game is closed with a cell's dialog open and three workers chosen but not confirmed. What
// must come back is the dialog's own copy of the cell, not the cell as it stands on the map.
void SavesTest::dialogOpenComesBack() {
    const QString file = File("dialog.olmara");
    Game game;
    game.KeepIn(file);
    game.Open();
    game.NewColony();
    QVERIFY(game.Build("Lesopilkaa", 8, 3));
    game.PressCell(8, 3);
    for (int i = 0; i < 3; ++i) {
        game.Click("Button3");
    }
    QCOMPARE(game.Text("mest2"), QString("3"));
    game.Close();

    game.Open();
    QVERIFY(game.errors.isEmpty());
    QVERIFY(Shown(game, "Kletka"));
    QCOMPARE(game.Find<QGroupBox>("Kletka")->title(), QString("Лесопилка"));
    QCOMPARE(game.Text("mest2"), QString("3"));
    QCOMPARE(game.Text("mest1"), QString("10"));
    // The income follows the workers chosen in the dialog, 20 for each: 3 give 60 here, and the
    // fourth added below gives 80.
    QCOMPARE(game.Text("DDohod"), QString("60 дерево"));
    QCOMPARE(game.Text("LLet"), QString("Прослужит 11 лет"));
    QCOMPARE(game.Text("KChelSV"), QString("свободных человек = 12"));
    QVERIFY(game.ButtonEnabled("Button2") && game.ButtonEnabled("Button3"));
    QVERIFY(game.PlayDisabled());
    // One pixel inside the picture is compared with the colour of the sawmill's own file, which
    // tells that the dialog shows the right building and not a blank or an older picture.
    QCOMPARE(game.Find<QWidget>("KImag")->grab().toImage().pixelColor(15, 15),
             PictureColour("lesopilka.bmp"));
    // The copy goes on where it was: one more worker, then "Ок!" writes four into the cell.
    game.Click("Button3");
    game.Click("Button1");
    // The map takes the four workers and their income of 4 × 20 = 80 only on confirming, which
    // shows that the reopened dialog is still tied to cell 8, 3.
    QCOMPARE(game.Rules().Map(8, 3).Occupied, 4);
    QCOMPARE(game.Rules().Map(8, 3).Income, 80);
    QVERIFY(game.PlayEnabled());
    game.Close();
}

// A house takes no workers, so its dialog switches the two arrow buttons off. That state belongs
// to buttons shared with the other dialogs: it has to come back with the house, and confirming has
// to switch them on again for the next cell.
void SavesTest::houseDialogComesBackWithItsArrowsOff() {
    const QString file = File("house.olmara");
    Game game;
    game.KeepIn(file);
    game.Open();
    game.NewColony();
    game.PressCell(3, 3);
    QVERIFY(!game.ButtonEnabled("Button2"));
    game.Close();
    game.Open();
    QVERIFY(Shown(game, "Kletka"));
    QCOMPARE(game.Text("DDohod"), QString("Ничего не производит"));
    QVERIFY(!game.ButtonEnabled("Button2") && !game.ButtonEnabled("Button3"));
    game.Click("Button1");
    QVERIFY(game.ButtonEnabled("Button2") && game.ButtonEnabled("Button3"));
    game.Close();
}

// The census opens at record 1, so six steps forward stand at 7. The name there is drawn by the
// game, so it is read before closing and compared afterwards instead of being written into the
// test.
void SavesTest::censusComesBackAtItsRecord() {
    const QString file = File("census.olmara");
    Game game;
    game.KeepIn(file);
    game.Open();
    game.NewColony();
    QVERIFY(game.Choose("N2"));
    for (int i = 0; i < 6; ++i) {
        game.Click("Button9");
    }
    QCOMPARE(game.Text("ee"), QString("7"));
    const QString name = game.Text("name");
    game.Close();

    game.Open();
    QVERIFY(Shown(game, "GB1"));
    QCOMPARE(game.Text("ee"), QString("7"));
    QCOMPARE(game.Text("name"), name);
    QVERIFY(game.PlayDisabled());
    // Closing the census must be kept as well: on the second reopening the box stays hidden and
    // play is allowed. A file that still held the open box would bring it back.
    game.Click("ok");
    QVERIFY(game.PlayEnabled());
    game.Close();
    game.Open();
    QVERIFY(!Shown(game, "GB1"));
    QVERIFY(game.PlayEnabled());
    game.Close();
}

// Two games start from the same number, 31, and get the same presses. One is closed and reopened,
// while the other runs on without a file and serves as the measure, so any difference between them
// comes from saving and loading.
void SavesTest::sameScreenAndSameYearsAfterReopening() {
    const QString file = File("years.olmara");
    Game kept(31);
    Game never(31);
    kept.KeepIn(file);
    // A failed QVERIFY in here returns from the lambda alone. The games would then differ or stop
    // early, and the test is marked as failed in either case.
    const auto play = [](Game& g) {
        g.NewColony();
        QVERIFY(g.Build("Storogka", 7, 7));
        g.PressCell(3, 2);
        for (int i = 0; i < 5; ++i) {
            g.Click("Button3");
        }
        g.Click("Button1");
        g.Click("Button5");
    };
    kept.Open();
    never.Open();
    play(kept);
    play(never);
    const QList<QImage> before = Screen(kept);
    // The two must be equal before the reopening, or a later difference would prove nothing about
    // the file.
    QCOMPARE(Screen(never), before);
    kept.Close();
    kept.Open();
    QVERIFY(kept.errors.isEmpty());
    QVERIFY(Screen(kept) == before);
    QCOMPARE(kept.LogLines(), never.LogLines());
    // Two more years: the same draws, the same screen.
    for (int year = 0; year < 2; ++year) {
        // The answers of Build are compared with each other and not required to be true: a house
        // may be refused, but then in both games alike. The cells are 9, 2 in the first round and
        // 9, 3 in the second.
        QVERIFY(kept.Build("Dom", 9, 2 + year) == never.Build("Dom", 9, 2 + year));
        kept.Click("Button5");
        never.Click("Button5");
    }
    // One year was played before the reopening and two after it, so the counter has to stand at 3.
    // A count begun afresh on loading would show 2.
    QCOMPARE(kept.Text("God"), QString("3 год со дня основания колонии"));
    QVERIFY(Screen(kept) == Screen(never));
    QCOMPARE(kept.LogLines(), never.LogLines());
    kept.Close();
}

// The last column parts two kinds of trouble. A regular file, whatever is wrong with it, is moved
// out of the way, and the game may then save under its name. A folder, a pipe, a device or a
// circle of links stays where it is.
void SavesTest::unreadableFileIsToldAndPutAside_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("reason"); // a part of the box's text
    QTest::addColumn<bool>("putAside");
    QTest::newRow("empty") << "empty"
                           << ", строка 1: файл пуст" << true;
    QTest::newRow("truncated") << "truncated"
                               << "обрезан" << true;
    QTest::newRow("a changed byte") << "changed"
                                    << "контрольная сумма не сходится" << true;
    QTest::newRow("another format") << "format"
                                    << ", строка 1: это не файл колонии" << true;
    QTest::newRow("a later version") << "later"
                                     << "более поздней версией" << true;
    // Read whole and sound, but not a state the rules can reach: told in the player's words.
    QTest::newRow("a broken rule") << "rule"
                                   << ", строка 2: нарушено правило игры: мест в домах 60, а по "
                                      "числу домов 40"
                                   << true;
    QTest::newRow("over 256 MiB") << "huge"
                                  << "больше 256 МиБ" << true;
    QTest::newRow("a folder") << "folder"
                              << "на месте файла папка" << false;
    QTest::newRow("a named pipe") << "fifo"
                                  << "канал или устройство" << false;
    QTest::newRow("a device") << "device"
                              << "канал или устройство" << false;
    QTest::newRow("a link in a loop") << "loop"
                                      << "символьные ссылки ведут по кругу" << false;
    // A file without read rights can still be put aside, because renaming needs rights on the
    // folder and not on the file itself.
    QTest::newRow("not readable") << "unreadable"
                                  << "нет прав на чтение" << true;
}

// For each row a good save is made and then damaged, and a new game is opened on it. The checks
// follow the player: one message, no colony loaded, the old file kept or left in place, and then
// play going on with or without saves.
void SavesTest::unreadableFileIsToldAndPutAside() {
    QFETCH(QString, how);
    QFETCH(QString, reason);
    QFETCH(bool, putAside);
    QTemporaryDir dir;
    // QTemporaryDir makes a folder for its owner alone. The row "unreadable" opens the game under
    // another user, who must be able to enter this folder and rename and create files in it.
    QFile::setPermissions(dir.path(), QFile::Permissions(0x7777));
    const QString file = dir.path() + "/colony.olmara";
    QByteArray good;
    {
        // The block ends the first game before its file is damaged, so its last save is done and
        // its lock is free for the game that opens the file next.
        Game first(5);
        first.KeepIn(file);
        first.Open();
        first.NewColony();
        first.Close();
        good = Bytes(file);
    }
    QByteArray bad;
    PutDamaged(file, good, how, &bad);
    // A failed check inside PutDamaged returns only from that helper, so the test has to ask for
    // itself whether to stop.
    if (QTest::currentTestFailed()) {
        return;
    }
    if (how == "unreadable") {
        QVERIFY(QFile::setPermissions(file, {}));
    }

    Game game(5);
    game.KeepIn(file);
    if (how == "unreadable") {
        // The pictures are loaded while the game runs as the other user, so the folder above them
        // is opened to everyone for reading and entering, though not for writing.
        QFile::setPermissions(QFileInfo(game.Folder().ImageDir()).path(),
                              QFile::Permissions(0x7755));
        AsNobody nobody;
        // Taking the rights away does not stop a user with special privileges. The test tries the
        // file itself and skips the row if it still opens, as the game would then load it without
        // any complaint.
        if (QFile(file).open(QIODevice::ReadOnly)) {
            QSKIP("the file cannot be made unreadable here");
        }
        game.Open();
    } else {
        game.Open();
    }
    QCOMPARE(game.errors.size(), 1);
    const QString box = game.errors.front();
    QVERIFY2(box.contains(file) && box.contains(reason), qPrintable(box));
    QVERIFY(!game.Form().LoadedFromFile());
    QCOMPARE(game.Text("God"), QString("прошло лет..."));
    // Without a colony there is no year to play, so the button for the next year stays off.
    QVERIFY(!game.ButtonEnabled("Button5"));
    const QString aside = file + ".unreadable";
    QVERIFY2(QFileInfo::exists(aside) == putAside, qPrintable(box));
    if (putAside) {
        QVERIFY2(box.contains(aside), qPrintable(box));
        // The huge file is not compared, as that would read more than 256 MiB into memory. The
        // others get their rights back first, because a renamed file keeps the rights it had and
        // the row "unreadable" took them away.
        if (how != "huge") {
            QFile::setPermissions(aside, QFile::ReadOwner | QFile::WriteOwner);
            QCOMPARE(Bytes(aside), bad);
        }
        // The game goes on without it and saves a file of its own.
        game.NewColony();
        // Still the one message from the opening: the save under the freed name succeeded and said
        // nothing.
        QCOMPARE(game.errors.size(), 1);
        QVERIFY(!colony::ReadSave(Bytes(file).toStdString()).error);
    } else {
        // Nothing is written where the folder or the pipe stands: every save fails, told once.
        game.NewColony();
        // Both the new colony and the played year try to save and fail, but they add one message
        // between them: 1 from the opening + 1 = 2.
        game.Click("Button5");
        QCOMPARE(game.errors.size(), 2);
        QVERIFY(!QFileInfo(file).isFile());
        // The device and the loop are reached through links. A save that renamed its new file over
        // the name would replace the link, so the link must still lead where it did.
        if (how == "device") {
            QCOMPARE(QFileInfo(file).symLinkTarget(), QString("/dev/null"));
        } else if (how == "loop") {
            QCOMPARE(QFileInfo(file).symLinkTarget(), file + ".other");
        }
    }
    game.Close();
}

// The plain name and number 1 are taken, so the file goes to number 2 and neither older one is
// overwritten. It is moved and not copied: nothing remains under the first name.
void SavesTest::unreadableAsideIsNumbered() {
    const QString file = File("numbered.olmara");
    Write(file + ".unreadable", "older");
    Write(file + ".unreadable.1", "old");
    Write(file, "not a colony\n");
    Game game;
    game.KeepIn(file);
    game.Open();
    QCOMPARE(game.errors.size(), 1);
    QVERIFY(game.errors.front().contains(file + ".unreadable.2"));
    QCOMPARE(Bytes(file + ".unreadable"), QByteArray("older"));
    QCOMPARE(Bytes(file + ".unreadable.1"), QByteArray("old"));
    QCOMPARE(Bytes(file + ".unreadable.2"), QByteArray("not a colony\n"));
    QVERIFY(!QFile::exists(file));
    game.Close();
}

// Each row gives two names that lead to one file. In the last two rows that file does not exist,
// so the names have to be followed without its help.
void SavesTest::everyNameOfAFileTakesItsOneLock_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("a link to it") << "colony.olmara"
                                  << "other.olmara";
    QTest::newRow("a link to a link to it") << "colony.olmara"
                                            << "again.olmara";
    QTest::newRow("a link to its folder") << "colony.olmara"
                                          << "here/colony.olmara";
    QTest::newRow("a link to a file not there yet") << "later.olmara"
                                                    << "soon.olmara";
    QTest::newRow("not there yet, through a linked folder") << "fresh.olmara"
                                                            << "here/fresh.olmara";
}

// Two names of one file never give two games: the second one finds the first one's lock.
void SavesTest::everyNameOfAFileTakesItsOneLock() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QTemporaryDir dir;
    const auto at = [&dir](const QString& name) { return dir.path() + '/' + name; };
    Write(at("colony.olmara"), "a colony\n");
    // The links cover the ways one name can hide another: other leads to colony, again leads to
    // other, here leads to the folder it lies in, and soon leads to a file nobody has made.
    QVERIFY(QFile::link("colony.olmara", at("other.olmara")));
    QVERIFY(QFile::link(at("other.olmara"), at("again.olmara")));
    QVERIFY(QFile::link(".", at("here")));
    QVERIFY(QFile::link("later.olmara", at("soon.olmara")));
    GameFile one(at(first));
    QCOMPARE(one.Lock(), GameFile::LockResult::Locked);
    GameFile two(at(second));
    // The lock's name is made from the file's path. If the two paths stayed different, each game
    // would take a lock of its own and both would write the same file.
    QCOMPARE(two.Path(), one.Path());
    QCOMPARE(two.Lock(), GameFile::LockResult::HeldByAnother);
    QVERIFY2(two.LockProblem().contains(one.Path()), qPrintable(two.LockProblem()));
}

// A link to a file not there yet: the game starts as without a file and saves where it leads.
void SavesTest::aGameThroughALinkSavesWhereItLeads() {
    const QString link = File("link.olmara");
    const QString target = File("target.olmara");
    // The link holds a bare file name, which counts from the link's own folder and not from the
    // folder the program runs in.
    QVERIFY(QFile::link("target.olmara", link));
    Game game(7);
    game.KeepIn(link);
    game.Open();
    QVERIFY2(game.errors.isEmpty(), qPrintable(game.errors.join('\n')));
    game.NewColony();
    game.Click("Button5");
    game.Close();
    // A save that put its new file over the link would leave a plain file here and nothing at the
    // target. The link must survive, and the year played must be found where it leads.
    QCOMPARE(QFileInfo(link).symLinkTarget(), target);
    QCOMPARE(YearIn(target), 1);
    // The lock goes away with the game, under both names, or the next start would meet a leftover.
    QVERIFY(!QFileInfo::exists(target + ".lock") && !QFileInfo::exists(link + ".lock"));
}

// The second column says what must happen to the lock: "taken" means it is replaced by the game's
// own, while "held" and "readonly" mean the game is refused and the lock's bytes stay as they
// were.
void SavesTest::aLockNoGameWroteIsTakenOver_data() {
    QTest::addColumn<QByteArray>("lock");
    QTest::addColumn<QString>("how");
    QTest::newRow("empty") << QByteArray() << "taken";
    QTest::newRow("not a lock") << QByteArray("\x89PNG\r\n") << "taken";
    QTest::newRow("no number first") << QByteArray("olmara\n12\n") << "taken";
    QTest::newRow("a pid of zero") << QByteArray("0\nolmara\nhost\n") << "taken";
    // A game writes its lock after taking the file's native lock: caught in between, it is
    // running, and its lock is left alone.
    QTest::newRow("being written") << QByteArray() << "held";
    QTest::newRow("in a read-only folder") << QByteArray("?") << "readonly";
}

// The game itself is played by a bare GameFile, and the test plays the owner of the lock, or the
// folder that cannot be written.
void SavesTest::aLockNoGameWroteIsTakenOver() {
    QFETCH(QByteArray, lock);
    QFETCH(QString, how);
    QTemporaryDir dir;
    const QString file = dir.path() + "/colony.olmara";
    const QString name = file + ".lock";
    Write(name, lock);
    const int fd = ::open(QFile::encodeName(name).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(fd >= 0);
    // A flock belongs to the opened file and not to the process, so the one taken here stands in
    // the way of another opening of the same file even within this program. In the other rows
    // LOCK_UN releases nothing and just keeps the steps alike.
    QCOMPARE(::flock(fd, how == "held" ? LOCK_EX : LOCK_UN), 0);
    QFile::setPermissions(dir.path(), how == "readonly" ? QFile::Permissions(0x5555)
                                                        : QFile::Permissions(0x7755));
    GameFile game(file);
    // An optional lets the change of user begin and end around the one call of Lock. It has to end
    // before the folder's rights are restored, as the other user does not own the folder and could
    // not change them.
    std::optional<AsNobody> nobody;
    if (how == "readonly") {
        nobody.emplace(); // root writes into a read-only folder all the same
    }
    const GameFile::LockResult result = game.Lock();
    nobody.reset();
    ::close(fd);
    QFile::setPermissions(dir.path(), QFile::Permissions(0x7755));
    if (how == "taken") {
        QCOMPARE(result, GameFile::LockResult::Locked);
        qint64 pid = 0;
        // Locked alone could also mean that the strange lock was ignored. The file must now hold a
        // lock that names this process, and a second game must be stopped by it.
        QVERIFY(QLockFile(name).getLockInfo(&pid, nullptr, nullptr));
        QCOMPARE(pid, QCoreApplication::applicationPid());
        GameFile second(file);
        QCOMPARE(second.Lock(), GameFile::LockResult::HeldByAnother);
        return;
    }
    // The two refusals share a result but not a text: for a lock being written the colony is open
    // in another game, while for one that cannot be removed the player is told to delete it and
    // start again.
    QCOMPARE(result, GameFile::LockResult::HeldByAnother);
    QCOMPARE(game.LockProblem(),
             how == "held" ? QString("Колония в файле %1 уже открыта в другой игре.").arg(file)
                           : QString("Файл замка %1 не похож на замок игры, а убрать его не "
                                     "удалось: нет прав на запись в папку. Удалите его и "
                                     "запустите игру снова.")
                                 .arg(name));
    QCOMPARE(Bytes(name), lock);
}

// A lock written on another computer is never taken over: its game may be playing there, on a
// folder both share. The player is told where, and how to go on.
void SavesTest::aLockFromAnotherComputerIsNamed() {
    QTemporaryDir dir;
    const QString file = dir.path() + "/colony.olmara";
    const QString name = file + ".lock";
    // These are the lines of a QLockFile: process number, program, host, machine and boot. The
    // message takes "faraway" from the third. Whether a process 4242 runs on this computer must
    // not matter, since the number belongs to another one.
    const QByteArray lock = "4242\nolmara\nfaraway\nnot-this-machine\nsome-boot\n";
    Write(name, lock);
    GameFile game(file);
    QCOMPARE(game.Lock(), GameFile::LockResult::HeldByAnother);
    QCOMPARE(game.LockProblem(),
             QString("Колония в файле %1 уже открыта в игре на компьютере faraway. Закройте игру "
                     "там; если там она не запущена, удалите файл замка %2 и запустите игру снова.")
                 .arg(file, name));
    QCOMPARE(Bytes(name), lock);
    // Once the player has deleted it, the game plays.
    QVERIFY(QFile::remove(name));
    // The same GameFile can try again after a refusal, so an earlier HeldByAnother must leave
    // nothing behind that blocks it.
    QCOMPARE(game.Lock(), GameFile::LockResult::Locked);
}

// The last row alone has no saved file left, because a folder stands in its place, so its message
// must end with the other sentence.
void SavesTest::failedSavesAreToldOnce_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("whole"); // the last saved file is still there
    QTest::newRow("a read-only folder") << "readonly"
                                        << "нет прав на запись в папку" << true;
    QTest::newRow("a file size limit") << "limit"
                                       << "файл больше разрешённого размера" << true;
    QTest::newRow("a full disk") << "full"
                                 << "на диске нет места" << true;
    QTest::newRow("a folder in the file's place") << "folder"
                                                  << "на месте файла папка" << false;
}

// The trouble is switched on and off around the presses that save. The count of messages shows
// when the game speaks: at the first failure, not at the second, and again after a save has
// succeeded in between.
void SavesTest::failedSavesAreToldOnce() {
    QFETCH(QString, how);
    QFETCH(QString, reason);
    QFETCH(bool, whole);
    Trouble trouble(how);
    // Some troubles cannot be brought about on every computer, and such a row is skipped with the
    // reason instead of failing.
    if (!trouble.Unavailable().isEmpty()) {
        QSKIP(qPrintable(trouble.Unavailable()));
    }
    const QString file = trouble.File();
    Game game(9);
    game.KeepIn(file);
    game.Open();
    game.NewColony();
    const QByteArray good = Bytes(file);
    QVERIFY(!colony::ReadSave(good.toStdString()).error);

    trouble.Set(true);
    game.Click("Button5");
    // The house changes the colony between the two failing saves, so the second is a save of
    // something new and still has to stay silent.
    QVERIFY(game.Build("Dom", 8, 8));
    game.Click("Button5");
    trouble.Set(false);
    QCOMPARE(game.errors.size(), 1);
    CheckSaveFailure(game.errors.front(), file, reason, whole);
    if (how != "folder") {
        QCOMPARE(Bytes(file), good);
    }
    // The next save point tries again and succeeds; a later failure is told again.
    game.Click("Button5");
    QCOMPARE(game.errors.size(), 1);
    const colony::LoadResult saved = colony::ReadSave(Bytes(file).toStdString());
    QVERIFY(!saved.error);
    // Two years were played during the trouble and one after it, so 2 + 1 = 3: the years that
    // could not be saved were not lost from the running game.
    QCOMPARE(saved.game.state.counters[colony::CounterId::God], 3);
    trouble.Set(true);
    game.Click("Button5");
    trouble.Set(false);
    // The save that succeeded ends the silence, so the next failure adds one message: 1 + 1 = 2.
    QCOMPARE(game.errors.size(), 2);
    game.Close();
}

// Only troubles that can strike in the middle of a write are here. A read-only folder refuses
// before any byte is written.
void SavesTest::aWriteCutShortNeverTakesTheFilesPlace_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a file size limit") << "limit"
                                       << "файл больше разрешённого размера";
    QTest::newRow("a full disk") << "full"
                                 << "на диске нет места";
}

// Nothing is kept that was not written whole: not the first save, not the colony kept aside
// before a new one, not the save at the close; and the file saved last opens as it was.
void SavesTest::aWriteCutShortNeverTakesTheFilesPlace() {
    QFETCH(QString, how);
    QFETCH(QString, reason);
    Trouble trouble(how);
    if (!trouble.Unavailable().isEmpty()) {
        QSKIP(qPrintable(trouble.Unavailable()));
    }
    const QString file = trouble.File();
    const QString aside = trouble.File("colony-1.olmara");
    // The beginning shared by both refusals to start anew. The ending added to it later depends on
    // whether an earlier save of the colony is on the disk.
    const QString notKept = QString("Прежнюю колонию не удалось сохранить отдельно (%1), поэтому "
                                    "новая не начата: ")
                                .arg(reason);
    Game game(3);
    game.KeepIn(file);
    game.Open();

    // No file yet, and none made.
    trouble.Set(true);
    // The new colony begins although it cannot be saved, as there was no older one to lose. Its
    // first failure is told, and that of the year played after it is not.
    game.NewColony();
    game.Click("Button5");
    QCOMPARE(game.errors.size(), 1);
    CheckSaveFailure(game.errors[0], file, reason, false);
    // Now the colony has lived a year, so it would have to be kept aside first. That write fails
    // as well, and the old colony goes on at year 1 instead of being replaced by one that has not
    // lived.
    game.NewColony();
    QCOMPARE(game.errors.size(), 2);
    QCOMPARE(game.errors[1], notKept + "прежняя игра идёт дальше, но в файле её нет.");
    QCOMPARE(game.Rules().Counters()[colony::CounterId::God], 1);
    QVERIFY(!QFileInfo::exists(file) && !QFileInfo::exists(aside));

    trouble.Set(false);
    // With the trouble gone, two more years bring the colony from 1 to 3, and the bytes on the
    // disk become the last good file for the rest of the test.
    game.Click("Button5");
    game.Click("Button5");
    QCOMPARE(YearIn(file), 3);
    const QByteArray good = Bytes(file);

    trouble.Set(true);
    game.NewColony();
    QCOMPARE(game.errors.size(), 3);
    // The refusal is told each time the player asks for a new colony, unlike the failed saves.
    // This time it names the file that still holds the old one.
    QCOMPARE(game.errors[2], notKept + "прежняя осталась в файле " + file + ".");
    QCOMPARE(game.Rules().Counters()[colony::CounterId::God], 3);
    QVERIFY(!QFileInfo::exists(aside));
    QVERIFY(AsideNotices(game).isEmpty());
    // The save at the close fails too and is told as the fourth message, because the saves that
    // succeeded in between ended the silence. The trouble is lifted only afterwards, so that this
    // save meets it.
    game.Close();
    QCOMPARE(game.errors.size(), 4);
    CheckSaveFailure(game.errors[3], file, reason, true);
    trouble.Set(false);

    QCOMPARE(Bytes(file), good);
    game.Open();
    QVERIFY(game.Form().LoadedFromFile());
    QCOMPARE(game.Rules().Counters()[colony::CounterId::God], 3);
    QCOMPARE(game.errors.size(), 4);
    game.Close();
}

// The locks are checked without a window, on GameFile alone. Three cases follow one another: a
// second game beside a running one, the same with an old lock, and a game that died without
// removing its lock.
void SavesTest::oneGameAFile() {
    const QString file = File("shared.olmara");
    GameFile first(file);
    QCOMPARE(first.Lock(), GameFile::LockResult::Locked);
    GameFile second(file);
    QCOMPARE(second.Lock(), GameFile::LockResult::HeldByAnother);
    // However long the first game has been running.
    {
        QFile lock(file + ".lock");
        QVERIFY(lock.open(QIODevice::ReadWrite));
        // A lock judged by its age would be taken from a game that has run longer than the limit.
        // Two days back is a time at which such a limit would long have passed, and the second
        // game must still be refused.
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addDays(-2),
                                 QFileDevice::FileModificationTime));
    }
    QCOMPARE(second.Lock(), GameFile::LockResult::HeldByAnother);

    // A game killed while it played leaves its lock behind; the next game takes it over.
    const QString other = File("killed.olmara");
    const pid_t child = ::fork();
    if (child == 0) {
        // The child leaves through _exit, which runs no destructors, so the QLockFile does not
        // remove its file. This is how a killed game leaves it.
        QLockFile lock(other + ".lock");
        ::_exit(lock.tryLock(0) ? 0 : 1);
    }
    // Waiting does more than fetch the result. Until a dead child is waited for, its process
    // number still exists, and its lock would look like that of a running game.
    int status = 0;
    ::waitpid(child, &status, 0);
    QCOMPARE(WEXITSTATUS(status), 0);
    QVERIFY(QFile::exists(other + ".lock"));
    GameFile next(other);
    QCOMPARE(next.Lock(), GameFile::LockResult::Locked);
}

// "Новая" over a colony that has lived a year keeps it in a numbered file beside its own, says
// once where and how to open it again, and that file plays on where it was.
void SavesTest::aLivedColonyIsKeptAsideBeforeANewOne() {
    const QString file = File("aside/colony.olmara");
    const QString first = File("aside/colony-1.olmara");
    const QString second = File("aside/colony-2.olmara");
    Game game(4);
    game.KeepIn(file);
    game.Open();
    game.NewColony();
    game.Click("Button5");
    game.Click("Button5");
    // These bytes, of year 2, are what both later comparisons are made with: the file kept aside
    // must equal them at once, and again after a second colony has been kept.
    const QByteArray lived = Bytes(file);
    QCOMPARE(YearIn(file), 2);
    QVERIFY(AsideNotices(game).isEmpty());

    game.NewColony();
    QCOMPARE(Bytes(first), lived);
    QCOMPARE(YearIn(file), 0);
    QCOMPARE(AsideNotices(game).size(), 1);
    const QString told = AsideNotices(game).front()->text();
    // The message has to give the command with the full path, so the player can copy it and does
    // not have to find out how the file is opened.
    QVERIFY2(told.contains(first) && told.contains("olmara --game " + first), qPrintable(told));
    QVERIFY2(told.contains("2 года"), qPrintable(told));
    QVERIFY(game.errors.isEmpty());
    CloseNotices(game);

    // The next one goes beside it; the first stays as it was.
    game.Click("Button5");
    // This colony has lived one year and number 1 is taken, so it goes to number 2, and the notice
    // names that file.
    game.NewColony();
    QCOMPARE(YearIn(second), 1);
    QCOMPARE(Bytes(first), lived);
    QCOMPARE(AsideNotices(game).size(), 1);
    QVERIFY(AsideNotices(game).front()->text().contains(second));
    CloseNotices(game);
    game.Close();

    Game again;
    again.KeepIn(first);
    again.Open();
    QVERIFY(again.Form().LoadedFromFile());
    // The kept file is a full game of its own: it opens at year 2, the year in which its colony
    // was replaced.
    QCOMPARE(again.Rules().Counters()[colony::CounterId::God], 2);
    again.Close();
}

// A colony that has not lived a year is replaced without a copy and without a word, or each press
// on "Новая" would leave a numbered file behind.
void SavesTest::aColonyOfYearZeroIsReplacedAsBefore() {
    const QString file = File("young/colony.olmara");
    Game game(5);
    game.KeepIn(file);
    game.Open();
    game.NewColony();
    game.NewColony();
    QVERIFY(!QFile::exists(File("young/colony-1.olmara")));
    QVERIFY(AsideNotices(game).isEmpty());
    QCOMPARE(YearIn(file), 0);
    // Without a file nothing is kept, aside or not.
    Game plain(5);
    plain.Open();
    plain.NewColony();
    plain.Click("Button5");
    plain.NewColony();
    QVERIFY(AsideNotices(plain).isEmpty());
    // This colony had lived a year, so the 0 shows that it was replaced, although nothing of it
    // was kept.
    QCOMPARE(plain.Rules().Counters()[colony::CounterId::God], 0);
    game.Close();
}

void SavesTest::aColonyThatCannotBeKeptAsideIsNotReplaced() {
    QTemporaryDir dir;
    // The folder is opened for entering and reading, since the second new colony is asked for as
    // another user, who could not reach the file in a folder closed to all but its owner.
    QFile::setPermissions(dir.path(), QFile::Permissions(0x7755));
    const QString file = dir.path() + "/colony.olmara";
    Game game(6);
    game.KeepIn(file);
    game.Open();
    game.NewColony();
    game.Click("Button5");
    const QByteArray lived = Bytes(file);
    QFile::setPermissions(dir.path(), QFile::Permissions(0x5555));
    {
        AsNobody nobody; // root writes into a read-only folder all the same
        game.NewColony();
    }
    // The rights come back before the close, which saves once more and removes the lock, and
    // before the folder itself is deleted.
    QFile::setPermissions(dir.path(), QFile::Permissions(0x7755));
    QCOMPARE(game.errors.size(), 1);
    QVERIFY2(game.errors.front().contains(file), qPrintable(game.errors.front()));
    // The year is still 1, so the refusal came before the colony in memory was touched and not
    // after.
    QCOMPARE(game.Rules().Counters()[colony::CounterId::God], 1);
    QCOMPARE(Bytes(file), lived);
    QVERIFY(!QFile::exists(dir.path() + "/colony-1.olmara"));
    QVERIFY(AsideNotices(game).isEmpty());
    game.Close();
}

// A colony the game will not write, as one grown past what a start reads back: told with the
// writer's reason, the last file whole, nothing kept aside. What was handed over is dropped.
void SavesTest::aSaveTheWriterRefusesIsToldWithItsReason() {
    QTemporaryDir dir;
    const QString path = dir.path() + "/colony.olmara";
    const QByteArray good = "kept before\n";
    Write(path, good);
    GameFile file(path);
    // The writer hands over one piece and only then refuses, so the new file has already been
    // begun when the refusal comes. Had it refused at once, the test would not show that the begun
    // part is dropped.
    const GameFile::Writer refusing = [](const colony::SaveSink& sink) {
        sink("olmara-colony 2\n");
        return colony::SaveWritten{false, colony::TooLargeToKeepReason()};
    };
    const QString reason = QString::fromStdString(colony::TooLargeToKeepReason());
    const QString told = file.Save(refusing);
    // Save puts the path before the reason and a full stop after it, while KeepAside below gives
    // the bare reason, ready to be set into a longer sentence.
    QVERIFY2(told.contains(path + ": " + reason + "."), qPrintable(told));
    QCOMPARE(Bytes(path), good);
    const GameFile::Aside aside = file.KeepAside(refusing);
    QVERIFY(aside.path.isEmpty());
    QCOMPARE(aside.problem, reason);
    QVERIFY(!QFile::exists(dir.path() + "/colony-1.olmara"));
}

// QTEST_MAIN makes a full QApplication, which the windows and pictures of these tests need.
QTEST_MAIN(SavesTest)
#include "saves_test.moc"
