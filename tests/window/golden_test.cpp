// The whole window, drawn offscreen with the game's own pictures, against pictures kept in
// tests/window/golden: at start-up, after a scripted game, with the building dialog open and with
// the census open, and in English after the game and with the census open. They catch a changed place, font or colour that no single check names. The
// comparison is exact: the fonts are Liberation alone, drawn by a fontconfig of the test's own
// (golden/fonts.conf.in), in Qt's Fusion style.
//   OLMARA_REWRITE_GOLDEN=1   writes the pictures anew into the source tree instead of comparing
#include "harness.h"
#include "qttranslation.h"
#include "shown/translate.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QStyleFactory>
#include <QTest>
#include <QScopeGuard>
#include <QTranslator>

#include <cstdlib>

using namespace olmara::test;

namespace {

constexpr std::uint64_t kSeed = 20240611;

bool Rewrite() {
    return qEnvironmentVariableIntValue("OLMARA_REWRITE_GOLDEN") == 1;
}

// The game's own pictures, copied into the working folder the harness made empty.
void CopyGamePictures() {
    QVERIFY(QDir().mkdir(QStringLiteral("Image")));
    const QDir from(QStringLiteral(OLMARA_SOURCE_DIR "/Image"));
    for (const QString& file : PictureFiles()) {
        QVERIFY2(QFile::copy(from.filePath(file), QStringLiteral("Image/") + file),
                 qPrintable(file));
    }
}

// Builds a lodge and a sawmill, puts workers into them and the field, passes five years, builds
// a quarry and passes three more; every step through the menus, the map and the buttons.
void PlayScriptedGame(Game& game) {
    game.NewColony();
    QVERIFY(game.Build("Storogka", 6, 4));
    QVERIFY(game.Build("Lesopilkaa", 9, 9));
    const struct { int col, row, workers; } workplaces[] = {{3, 2, 5}, {6, 4, 4}, {9, 9, 3}};
    for (const auto& w : workplaces) {
        game.PressCell(w.col, w.row);
        for (int i = 0; i < w.workers; ++i) {
            game.Click("Button3");
        }
        game.Click("Button1");
        QCOMPARE(game.Rules().Map(w.col, w.row).Occupied, w.workers);
    }
    for (int year = 0; year < 5; ++year) {
        game.Click("Button5");
    }
    QVERIFY(game.Build("Kamenolomnyy", 10, 3));
    for (int year = 0; year < 3; ++year) {
        game.Click("Button5");
    }
    QCOMPARE(game.Rules().Counters()[colony::CounterId::God], 8);
}

// Where a picture that differs is left, with a map of the pixels that differ.
QString OutDir() {
    return QStringLiteral(OLMARA_GOLDEN_OUT);
}

void Compare(const QString& name, const QImage& shown) {
    const QString golden =
        QStringLiteral(OLMARA_SOURCE_DIR "/tests/window/golden/%1.png").arg(name);
    if (Rewrite()) {
        QVERIFY2(shown.convertToFormat(QImage::Format_RGB888).save(golden, "PNG", 0),
                 qPrintable(golden));
        qInfo("rewrote %s", qPrintable(golden));
        return;
    }
    const QImage kept(golden);
    QVERIFY2(!kept.isNull(), qPrintable(QStringLiteral("no picture %1; OLMARA_REWRITE_GOLDEN=1 "
                                                       "draws it")
                                            .arg(golden)));
    const QImage want = kept.convertToFormat(QImage::Format_RGB32);
    QVERIFY2(want.size() == shown.size(),
             qPrintable(QStringLiteral("%1: the window is %2 x %3, the picture %4 x %5")
                            .arg(name)
                            .arg(shown.width())
                            .arg(shown.height())
                            .arg(want.width())
                            .arg(want.height())));
    QImage differences(shown.size(), QImage::Format_RGB32);
    differences.fill(Qt::white);
    int differing = 0;
    QRect where;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != want.pixel(x, y)) {
                ++differing;
                where |= QRect(x, y, 1, 1);
                differences.setPixel(x, y, qRgb(255, 0, 0));
            }
        }
    }
    const QString drawn = OutDir() + '/' + name + ".png";
    const QString marked = OutDir() + '/' + name + "-differences.png";
    if (differing == 0) {
        // What an earlier failure left is out of date now.
        QFile::remove(drawn);
        QFile::remove(marked);
        return;
    }
    QDir().mkpath(OutDir());
    shown.save(drawn);
    differences.save(marked);
    QFAIL(qPrintable(QStringLiteral("%1: %2 pixels differ, within %3,%4 %5 x %6; drawn now: %7. "
                                    "If the change is meant, OLMARA_REWRITE_GOLDEN=1 draws the "
                                    "pictures anew")
                         .arg(name)
                         .arg(differing)
                         .arg(where.x())
                         .arg(where.y())
                         .arg(where.width())
                         .arg(where.height())
                         .arg(drawn)));
}

} // namespace

class GoldenTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void window_data();
    void window();
};

void GoldenTest::initTestCase() {
    // The pictures hold Liberation's letters, and only the test's fontconfig gives these alone
    // (with the generic names Qt gives them).
    QStringList families = QFontDatabase::families();
    families.sort();
    QVERIFY2(families == QStringList({"Liberation Mono", "Liberation Sans", "Liberation Serif",
                                      "Monospace", "Sans Serif", "Serif"}),
             qPrintable(QStringLiteral("fonts %1 through %2; the pictures need fonts-liberation2 "
                                       "(scripts/setup test) and no others")
                            .arg(families.join(", "), QStringLiteral(OLMARA_GOLDEN_FONTS))));
}

void GoldenTest::window_data() {
    QTest::addColumn<QString>("scene");
    for (const char* scene : {"startup", "game", "dialog", "census", "english-game", "english-census"}) {
        QTest::newRow(scene) << scene;
    }
}

void GoldenTest::window() {
    QFETCH(QString, scene);
    // The English scenes take the catalogue for themselves alone.
    const bool english = scene.startsWith("english-");
    const auto russianAgain = qScopeGuard([] {
        colony::SetTranslator(nullptr);
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    });
    if (english) {
        const QString missing = olmara::InstallTranslation(*QCoreApplication::instance(), "en",
                                                           QStringLiteral(OLMARA_QM_DIR));
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        scene = scene.mid(8);
    }
    Game game(kSeed, false);
    CopyGamePictures();
    olmara::TForm1& form = game.Open();
    QVERIFY2(game.errors.isEmpty(), qPrintable(game.errors.join('\n')));
    QCOMPARE(QFontInfo(form.font()).family(), QString("Liberation Sans"));
    QCOMPARE(QFontInfo(game.Find<QLabel>("God")->font()).family(), QString("Liberation Serif"));
    if (scene != "startup") {
        PlayScriptedGame(game);
        if (QTest::currentTestFailed()) {
            return;
        }
    }
    if (scene == "dialog") {
        game.PressCell(6, 4);
        QVERIFY(game.Find<QWidget>("Kletka")->isVisible());
    } else if (scene == "census") {
        QVERIFY(game.Choose("N2"));
        game.Click("Button9");
        game.Click("Button9");
        QCOMPARE(game.Text("ee"), QString("3"));
    }
    // Active, as the player's window is, and the pointer off every control that shows it.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::mouseMove(game.Find<QWidget>("StatusBar1Panel0"), QPoint(2, 2));
    Compare(english ? "english-" + scene : scene, form.grab().toImage().convertToFormat(QImage::Format_RGB32));
}

// The platform, the fonts and the style are the test's own, whatever the environment says.
int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("FONTCONFIG_FILE", OLMARA_GOLDEN_FONTS);
    for (const char* scaling :
         {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_STYLE_OVERRIDE"}) {
        qunsetenv(scaling);
    }
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    GoldenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "golden_test.moc"
