// The colonies kept beside the game's file, through the real window: listed with their years and
// people or with why they cannot be read, reached from the box after "Новая" and by F4, and one of
// them opened in the game while the colony in play is kept aside first.
#include "harness.h"
#include "keptwindow.h"

#include "colony/savegame.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace olmara::test;
using olmara::KeptWindow;

namespace {

// The year and the people a file holds, -100 when it cannot be read.
std::pair<int, int> Held(const QString& path) {
    const colony::LoadResult loaded = colony::ReadSave(Bytes(path).toStdString());
    return loaded.error ? std::pair{-100, -100}
                        : std::pair{loaded.game.state.counters[colony::CounterId::God],
                                    loaded.game.state.counters[colony::CounterId::KChelovek]};
}

QList<QStringList> Rows(const KeptWindow& kept) {
    QList<QStringList> rows;
    for (int r = 0; r < kept.Rows(); ++r) {
        rows.append(kept.Row(r));
    }
    return rows;
}

QPushButton* OpenButton(const KeptWindow& kept, const QString& fileName) {
    for (int r = 0; r < kept.Rows(); ++r) {
        if (kept.Row(r).front() == fileName) {
            return kept.OpenButton(r);
        }
    }
    return nullptr;
}

KeptWindow* Listed(Game& game) {
    game.Form().ShowKept();
    return game.Form().Kept();
}

void Pass(Game& game, int years) {
    for (int i = 0; i < years; ++i) {
        game.Click("Button5");
    }
}

const QString kHintOpen = QStringLiteral(
    "Открытая колония займёт место той, что в игре, и будет сохраняться в её файле; та, если "
    "прожила хоть год, будет отложена в новый файл, а открытый файл останется как был.");

} // namespace

class KeptTest : public QObject {
    Q_OBJECT
private slots:
    void theBoxAfterNewListsEveryKeptColony();
    void aColonyIsOpenedAndTheOneInPlayKeptAside();
    void openingFollowsTheGameMenu();
    void aColonyNotOpenedChangesNothing_data();
    void aColonyNotOpenedChangesNothing();
    void anOpenedColonyNotSavedIsToldSo();
    void aYoungColonyIsReplacedAsByNew();
    void aGameThatKeepsNothingHasNoList();

private:
    // A colony of two years kept aside as colony-1.olmara, one of a year in play; beside them a
    // spoilt file, a folder under a kept colony's name, and files of other names.
    void Play(Game& game);
    QString File(const QString& name = QStringLiteral("colony.olmara")) const {
        return dir_.path() + '/' + name;
    }
    QTemporaryDir dir_;
};

void KeptTest::Play(Game& game) {
    QVERIFY(QDir(dir_.path()).removeRecursively() && QDir().mkpath(dir_.path()));
    game.KeepIn(File());
    game.Open();
    game.NewColony();
    Pass(game, 2);
    game.NewColony();
    Pass(game, 1);
    Write(File("colony-2.olmara"), "olmara-colony 2\nnot a colony\n");
    QVERIFY(QDir().mkdir(File("colony-3.olmara")));
    for (const char* other : {"colony-01.olmara", "colony-x.olmara", "colony-5.olmara.lock",
                              "colony-6.txt", "other-7.olmara"}) {
        Write(File(other), Bytes(File("colony-1.olmara")));
    }
}

// The box after "Новая" says where the colony went, and its button opens the list: the game's
// file first, in play, then those kept aside by their numbers, each read.
void KeptTest::theBoxAfterNewListsEveryKeptColony() {
    Game game(4);
    Play(game);
    QCOMPARE(AsideNotices(game).size(), 1);
    QMessageBox* box = AsideNotices(game).front();
    QCOMPARE(box->text(), QString("Прежняя колония, прожившая 2 года, сохранена в файле %1.\n\n"
                                  "Вернуться к ней можно в окне «Сохранённые колонии» (кнопка ниже "
                                  "или клавиша F4) или запустив игру так:\nolmara --game %1")
                              .arg(File("colony-1.olmara")));
    QVERIFY(game.Form().Kept() == nullptr);
    auto* list = box->findChild<QPushButton*>(QStringLiteral("KeptAsideList"));
    QCOMPARE(list->text(), QString("Сохранённые колонии…"));
    QTest::mouseClick(list, Qt::LeftButton);
    QVERIFY(AsideNotices(game).isEmpty());
    KeptWindow* kept = game.Form().Kept();
    QVERIFY(kept != nullptr && kept->isVisible());
    QCOMPARE(kept->windowTitle(), QString("Сохранённые колонии"));

    const auto [year, people] = Held(File("colony-1.olmara"));
    QCOMPARE(year, 2);
    const QString inPlay = QString::number(Held(File()).second);
    const QList<QStringList> expected{
        {"colony.olmara", "1", inPlay, "в игре"},
        {"colony-1.olmara", "2", QString::number(people), "Открыть"},
        {"colony-2.olmara", "", "",
         "не читается, строка 2: файл обрезан или испорчен: в конце нет контрольной суммы"},
        {"colony-3.olmara", "", "", "не читается: на месте файла папка"},
    };
    QCOMPARE(Rows(*kept), expected);
    QCOMPARE(OpenButton(*kept, "colony-1.olmara")->accessibleName(),
             QString("Открыть colony-1.olmara"));
    QCOMPARE(kept->Hint(), kHintOpen);
    QVERIFY(kept->Notice().isEmpty());

    // The game's own row follows its saves while the list is open.
    Pass(game, 1);
    QCOMPARE(kept->Row(0),
             (QStringList{"colony.olmara", "2", QString::number(Held(File()).second), "в игре"}));
    game.Close();
}

void KeptTest::aColonyIsOpenedAndTheOneInPlayKeptAside() {
    Game game(4);
    Play(game);
    const QByteArray opened = Bytes(File("colony-1.olmara"));
    const auto [year, people] = Held(File("colony-1.olmara"));
    game.Close();
    game.Open(); // from its file: nothing opened before
    QTest::keyClick(&game.Form(), Qt::Key_F4);
    KeptWindow* kept = game.Form().Kept();
    QVERIFY(kept != nullptr && kept->isVisible());
    const QByteArray inPlay = Bytes(File());
    QTest::mouseClick(OpenButton(*kept, "colony-1.olmara"), Qt::LeftButton);

    QVERIFY(game.errors.isEmpty());
    QCOMPARE(game.Rules().Counters()[colony::CounterId::God], year);
    QVERIFY(game.Text("God").startsWith(QString::number(year) + ' '));
    QCOMPARE(Bytes(File()), opened);
    QCOMPARE(Bytes(File("colony-1.olmara")), opened);
    // The next free number: the spoilt file and the folder are never written over.
    QCOMPARE(Bytes(File("colony-4.olmara")), inPlay);
    QVERIFY(AsideNotices(game).isEmpty());
    QCOMPARE(kept->Notice(),
             QString("Открыта колония из файла colony-1.olmara (год 2, %1 жителей). Теперь она "
                     "сохраняется в файле colony.olmara, а файл colony-1.olmara остался как был. "
                     "Прежняя колония, прожившая 1 год, отложена в файл colony-4.olmara.")
                 .arg(people));
    QCOMPARE(Rows(*kept).size(), 5);
    QCOMPARE(kept->Row(0).mid(0, 2), (QStringList{"colony.olmara", "2"}));
    QCOMPARE(kept->Row(4),
             (QStringList{"colony-4.olmara", "1",
                          QString::number(Held(File("colony-4.olmara")).second), "Открыть"}));

    // The opened colony plays on from where it was kept.
    Pass(game, 1);
    QCOMPARE(Held(File()).first, year + 1);
    game.Close();
}

// As "Новая": not while the building dialog or the census lies over the map.
void KeptTest::openingFollowsTheGameMenu() {
    Game game(4);
    Play(game);
    KeptWindow* kept = Listed(game);
    QPushButton* open = OpenButton(*kept, "colony-1.olmara");
    QVERIFY(game.Choose("N2"));
    QVERIFY(!game.MenuEnabled("Game"));
    QVERIFY(!open->isEnabled());
    QCOMPARE(kept->Hint(), QString("Над картой открыто окно постройки или перепись: закройте его, "
                                   "чтобы открыть колонию."));
    QTest::mouseClick(open, Qt::LeftButton);
    QCOMPARE(game.Rules().Counters()[colony::CounterId::God], 1);
    // Read again, the list keeps to it.
    game.Form().ShowKept();
    QVERIFY(!OpenButton(*kept, "colony-1.olmara")->isEnabled());
    game.Click("ok");
    QVERIFY(game.MenuEnabled("Game"));
    QVERIFY(OpenButton(*kept, "colony-1.olmara")->isEnabled());
    QCOMPARE(kept->Hint(), kHintOpen);
    game.Close();
}

void KeptTest::aColonyNotOpenedChangesNothing_data() {
    QTest::addColumn<bool>("spoil");
    QTest::addColumn<QString>("told"); // %1 the file to open, %2 the game's
    QTest::addColumn<QString>("listed");
    QTest::newRow("the colony in play cannot be kept aside")
        << false
        << "Прежнюю колонию не удалось сохранить отдельно (файл больше разрешённого размера), "
           "поэтому колония из файла %1 не открыта: прежняя осталась в файле %2."
        << "Открыть";
    QTest::newRow("the file spoilt since it was listed")
        << true
        << "Не удалось прочитать колонию из файла %1, строка 2: файл обрезан или испорчен: в "
           "конце нет контрольной суммы. Колония в игре не изменилась."
        << "не читается, строка 2: файл обрезан или испорчен: в конце нет контрольной суммы";
}

// Told in a box; the colony in play, its file and the list stay as they were, nothing is kept
// aside, and the list shows the file as it is now.
void KeptTest::aColonyNotOpenedChangesNothing() {
    QFETCH(bool, spoil);
    QFETCH(QString, told);
    QFETCH(QString, listed);
    Game game(4);
    Play(game);
    KeptWindow* kept = Listed(game);
    const QByteArray inPlay = Bytes(File());
    if (spoil) {
        Write(File("colony-1.olmara"), "olmara-colony 2\nnot a colony\n");
    }
    {
        std::optional<SizeLimit> limit;
        if (!spoil) {
            limit.emplace();
        }
        QTest::mouseClick(OpenButton(*kept, "colony-1.olmara"), Qt::LeftButton);
    }
    QCOMPARE(game.errors, QStringList{told.arg(File("colony-1.olmara"), File())});
    QCOMPARE(game.Rules().Counters()[colony::CounterId::God], 1);
    QCOMPARE(Bytes(File()), inPlay);
    QVERIFY(!QFile::exists(File("colony-4.olmara")));
    QVERIFY(kept->Notice().isEmpty());
    QCOMPARE(Rows(*kept).size(), 4);
    QCOMPARE(kept->Row(1).back(), listed);
    game.Close();
}

// Opened and played, with the failed save told in its box and in the list.
void KeptTest::anOpenedColonyNotSavedIsToldSo() {
    Game game(4);
    Play(game);
    KeptWindow* kept = Listed(game);
    QVERIFY(QFile::remove(File()) && QDir().mkdir(File()));
    QTest::mouseClick(OpenButton(*kept, "colony-1.olmara"), Qt::LeftButton);
    QCOMPARE(game.Rules().Counters()[colony::CounterId::God], 2);
    QCOMPARE(game.errors.size(), 1);
    QVERIFY2(
        game.errors[0].startsWith(
            QString("Не удалось сохранить колонию в файл %1: на месте файла папка.").arg(File())),
        qPrintable(game.errors[0]));
    QCOMPARE(kept->Notice(),
             QString("Открыта колония из файла colony-1.olmara (год 2, 18 жителей). Сохранить её "
                     "в файл colony.olmara пока не удалось, а файл colony-1.olmara остался как "
                     "был. Прежняя колония, прожившая 1 год, отложена в файл colony-4.olmara."));
    QCOMPARE(kept->Row(0).back(), QString("не читается: на месте файла папка"));
    QVERIFY(QDir().rmdir(File()));
    game.Close();
}

// A colony in its first year is replaced without a file of its own, as "Новая" replaces it.
void KeptTest::aYoungColonyIsReplacedAsByNew() {
    Game game(4);
    Play(game);
    game.NewColony();
    QCOMPARE(AsideNotices(game).size(), 2);
    KeptWindow* kept = Listed(game);
    QCOMPARE(Rows(*kept).size(), 5);
    QTest::mouseClick(OpenButton(*kept, "colony-1.olmara"), Qt::LeftButton);
    QVERIFY(game.errors.isEmpty());
    QCOMPARE(game.Rules().Counters()[colony::CounterId::God], 2);
    QVERIFY(!QFile::exists(File("colony-5.olmara")));
    QVERIFY2(kept->Notice().endsWith("остался как был. Прежняя колония не прожила и года и не "
                                     "отложена."),
             qPrintable(kept->Notice()));
    game.Close();
}

void KeptTest::aGameThatKeepsNothingHasNoList() {
    Game game(4);
    game.Open();
    game.NewColony();
    Pass(game, 2);
    QTest::keyClick(&game.Form(), Qt::Key_F4);
    KeptWindow* kept = game.Form().Kept();
    QVERIFY(kept != nullptr && kept->isVisible());
    QVERIFY(!kept->Listed());
    QCOMPARE(kept->Heading(),
             QString("Эта игра ничего не сохраняет, поэтому сохранённых колоний у неё нет. Колонии "
                     "сохраняются и откладываются, когда игра запущена как «Ольмара» (olmara "
                     "--continue) или с файлом (olmara --game ФАЙЛ), а не как «Игра без "
                     "сохранения»."));
    game.Close();
}

QTEST_MAIN(KeptTest)
#include "kept_test.moc"
