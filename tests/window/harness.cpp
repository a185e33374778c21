/*
 * Drives the game's window through its menu actions and mouse events, and reads the outcome back
 * from the rules, the widgets and the pixels. A Game first makes a temporary picture folder the
 * current directory; Open then creates the window, so changes to the pictures and KeepIn come
 * before it, and whatever looks up a widget needs it open. PictureFolder, SizeLimit and Language
 * each change state of the whole process and undo it when destroyed, so their lifetimes mark out
 * where it holds. The rest brings a colony to a named scene, lists texts that do not fit or are
 * still Russian, and puts damaged saves on disk.
 */
#include "harness.h"

#include "colony/catalogue.h"
#include "colony/savegame.h"
#include "qttranslation.h"
#include "shown/translate.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTranslator>

#include <csignal>

#include <sys/stat.h>

namespace olmara::test {

namespace {

// The order matters: a file's place here sets its colour in PictureColour, so moving a name
// changes the colours tests see.
const QStringList kFiles{
    "men.bmp",     "food.bmp", "derevo.bmp",   "kamen.bmp",     "shkura.bmp",      "hoom.bmp",
    "zakroma.bmp", "pole.bmp", "storojka.bmp", "lesopilka.bmp", "Kamenolomny.bmp",
};

QImage Filled(const QString& file, int side) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(PictureColour(file));
    return image;
}

} // namespace

QStringList PictureFiles() {
    return kFiles;
}

QColor PictureColour(const QString& file) {
    // Far from the map's green, its white grid and the legend's aqua.
    const int i = static_cast<int>(kFiles.indexOf(file));
    // "food.bmp" at index 1 gives (60, 10, 185), the last file at index 10 gives (240, 100, 50). A
    // twelfth file would need a red of 260, past QColor's range of 255; a name not listed has
    // index -1 and a green of -10, just as invalid.
    return QColor(40 + 20 * i, 10 * i, 200 - 15 * i);
}

QByteArray Bytes(const QString& path) {
    QFile f(path);
    // The marker carries the path, so a comparison that fails on it names the file; an empty file
    // gives an empty array instead.
    return f.open(QIODevice::ReadOnly) ? f.readAll()
                                       : QByteArray("<unreadable " + path.toUtf8() + ">");
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // A failed check marks the test as failed but returns from this function only; the caller runs
    // on. The same goes for the checks in the other helpers here.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The old directory is noted before the switch, for the destructor to go back to.
PictureFolder::PictureFolder(bool withPictures) : previous_(QDir::currentPath()) {
    if (withPictures) {
        QDir(dir_.path()).mkdir(QStringLiteral("Image"));
        for (const QString& file : kFiles) {
            Filled(file, 30).save(ImageDir() + '/' + file, "BMP");
        }
    }
    QDir::setCurrent(dir_.path());
}

PictureFolder::~PictureFolder() {
    // This runs before the members are destroyed, so the process has left the folder by the time
    // QTemporaryDir deletes it.
    QDir::setCurrent(previous_);
}

QString PictureFolder::ImageDir() const {
    return dir_.path() + QStringLiteral("/Image");
}

void PictureFolder::Remove(const QString& file) {
    QFile::remove(ImageDir() + '/' + file);
}

void PictureFolder::WriteBytes(const QString& file, const QByteArray& bytes) {
    Write(ImageDir() + '/' + file, bytes);
}

void PictureFolder::WritePng(const QString& file) {
    // The format named here overrides the file's suffix, which is how PNG bytes come to lie under
    // a .bmp name.
    Filled(file, 30).save(ImageDir() + '/' + file, "PNG");
}

void PictureFolder::WriteSized(const QString& file, int side) {
    Filled(file, side).save(ImageDir() + '/' + file, "BMP");
}

Game::Game(std::uint64_t seed, bool writePictures)
    : folder_(std::make_unique<PictureFolder>(writePictures)), seed_(seed) {}

Game::~Game() {
    // The window goes first, while the file it points to, the error list its callback appends to
    // and the picture folder still exist.
    form_.reset();
}

void Game::KeepIn(const QString& file) {
    gameFile_ = file;
}

void Game::Close() {
    // Needs an open window. close() sends it a close event, which plain destruction does not; the
    // window is then destroyed before the file, because it holds a bare pointer to it.
    form_->close();
    form_.reset();
    file_.reset();
}

TForm1& Game::Open() {
    // Opening again drops the former window without a close event. Window and file both go before
    // a new GameFile is made for the same path.
    form_.reset();
    file_.reset();
    if (!gameFile_.isEmpty()) {
        file_ = std::make_unique<GameFile>(gameFile_);
        if (file_->Lock() == GameFile::LockResult::HeldByAnother) {
            // A lock held elsewhere gives a warning and the window still opens, so a test can look
            // at what the game does then.
            qWarning("the game file is locked");
        }
    }
    // Without KeepIn the file pointer is null. Errors are appended to one list that is not cleared
    // here, so it spans every window this Game opens.
    form_ = std::make_unique<TForm1>(
        seed_, [this](const QString& m) { errors.append(m); }, file_.get());
    form_->show();
    if (!QTest::qWaitForWindowExposed(form_.get())) {
        qWarning("the window was not exposed");
    }
    return *form_;
}

void PlaySmallColony(Game& game) {
    game.NewColony();
    QVERIFY(game.Build("Storogka", 6, 4));
    QVERIFY(game.Build("Dom", 3, 8));
    game.PressCell(6, 4);
    game.Click("Button3");
    // The dialog must be closed before the years pass: while a panel is open the turn button is
    // disabled and takes no click.
    game.Click("Button1");
    for (int year = 0; year < 3; ++year) {
        game.Click("Button5");
    }
    QVERIFY(game.Choose("N2"));
    game.Click("ok");
}

QStringList FitScenes() {
    return {"startup", "colony", "dialog", "house", "census", "log"};
}

namespace {

// Whether the year's log counts both deaths and births.
bool DiedAndBorn(const colony::ColonyState& state) {
    bool died = false;
    bool born = false;
    for (const std::string& line : state.log) {
        const colony::text::ReadCount count = colony::text::CountOfLine(line);
        // Both counts must come from the same log; a line that counts zero deaths or births does
        // not qualify.
        died |= count.count == colony::text::kDeathsLine && count.n > 0;
        born |= count.count == colony::text::kBirthsLine && count.n > 0;
    }
    return died && born;
}

// Whether the log holds that line.
bool Logged(const colony::ColonyState& state, std::string_view line) {
    return std::find(state.log.begin(), state.log.end(), line) != state.log.end();
}

} // namespace

void ShowScene(Game& game, const QString& scene) {
    // Every scene but the start-up one builds on the same colony, one year old; "colony" has no
    // branch below, as it is that colony itself.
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
            // Cell 0 is column 1, row 1, and cell kMapSize is column 2, row 1. Build's answer is
            // ignored, since taken cells refuse a house; the loop waits for the shortage line in
            // the log.
            game.Build("Dom", cell / colony::kMapSize + 1, cell % colony::kMapSize + 1);
        }
        QVERIFY(Logged(game.Rules().State(), colony::text::kShortage));
    }
}

bool Cyrillic(const QString& text) {
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return text.contains(cyrillic);
}

// Without a list only widths and the menu bar's length are checked. An empty list asks for the
// language too and excuses no control; names in the list excuse a control's own text.
QStringList Faults(QWidget& window, const std::optional<QStringList>& stillRussian) {
    QStringList faults;
    const auto russian = [&stillRussian](const QString& name, const QString& text) {
        return stillRussian && !stillRussian->contains(name) && Cyrillic(text);
    };
    const auto check = [&](const QWidget& w, const QString& text, int room) {
        const QString name = w.objectName();
        // Each line is measured by itself, as a text with line breaks needs only the room of its
        // longest line.
        for (const QString& line : text.split('\n')) {
            const int wide = w.fontMetrics().horizontalAdvance(line);
            if (wide > room) {
                faults << QStringLiteral("%1: \"%2\" is %3 px wide in %4").arg(name, line).arg(wide).arg(room);
            }
        }
        if (russian(name, text)) {
            faults << QStringLiteral("%1: \"%2\" is Russian").arg(name, text);
        }
        // The list of excused names does not cover hints: a Russian one is reported for any
        // control checked here.
        if (stillRussian && Cyrillic(w.toolTip())) {
            faults << QStringLiteral("%1: its hint \"%2\" is Russian").arg(name, w.toolTip());
        }
    };
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        // isVisibleTo asks whether the label would show if the window did, so the window itself
        // need not be on screen.
        if (label->isVisibleTo(&window)) {
            check(*label, label->text(), label->contentsRect().width());
        } else if (russian(label->objectName(), label->text())) {
            // Out of sight, but the accessibility bus reads it all the same.
            faults << QStringLiteral("%1: hidden \"%2\" is Russian").arg(label->objectName(), label->text());
        }
    }
    // The log wraps its lines: only its language counts.
    for (const QTextEdit* memo : window.findChildren<QTextEdit*>()) {
        if (russian(memo->objectName(), memo->toPlainText())) {
            faults << QStringLiteral("%1: \"%2\" is Russian").arg(memo->objectName(), memo->toPlainText());
        }
    }
    if (stillRussian && Cyrillic(window.windowTitle())) {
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
        // right() is the last pixel inside the rectangle: in a bar 300 wide, 299 still fits and
        // 300 does not.
        if (bar->actionGeometry(action).right() >= bar->width()) {
            faults << QStringLiteral("menu %1 is past the bar's end").arg(action->text());
        }
        if (stillRussian && Cyrillic(action->text())) {
            faults << QStringLiteral("menu %1 is Russian").arg(action->text());
        }
        if (stillRussian && action->menu() != nullptr) {
            for (const QAction* item : action->menu()->actions()) {
                if (Cyrillic(item->text())) {
                    faults << QStringLiteral("menu item %1 is Russian").arg(item->text());
                }
            }
        }
    }
    return faults;
}

// By default SIGXFSZ kills the process. It is ignored before the limit is lowered, so a write past
// the limit returns an error instead.
SizeLimit::SizeLimit() : sigxfsz_(std::signal(SIGXFSZ, SIG_IGN)) {
    ::getrlimit(RLIMIT_FSIZE, &limit_);
    rlimit small = limit_;
    // Only the soft limit drops, to 1000 bytes; the hard one stays, so the destructor may raise it
    // again without privileges.
    small.rlim_cur = 1000;
    ::setrlimit(RLIMIT_FSIZE, &small);
}

SizeLimit::~SizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &limit_);
    // The signal's old handling returns after the limit does, so no write meets the small limit
    // with the signal live.
    std::signal(SIGXFSZ, sigxfsz_);
}

// Works in two steps: the damaged bytes are made first, then the file or whatever stands in its
// place. The names that concern the place alone leave the bytes equal to `good`.
void PutDamaged(const QString& file, const QByteArray& good, const QString& how,
                QByteArray* bytes) {
    QByteArray bad = good;
    if (how == "empty") {
        bad.clear();
    } else if (how == "truncated") {
        bad.truncate(bad.size() / 3);
    } else if (how == "changed") {
        // Flips one bit of the middle byte and keeps the length: '0' (0x30) becomes '4' (0x34).
        // `good` must not be empty.
        bad[bad.size() / 2] = static_cast<char>(bad[bad.size() / 2] ^ 4);
    } else if (how == "format") {
        bad = "\x89PNG\r\n";
    } else if (how == "rule" || how == "counter") {
        // The state is changed and written out again by SaveText, so the text keeps its proper
        // form and the fault lies in the colony's numbers.
        colony::LoadResult read = colony::ReadSave(good.toStdString());
        QVERIFY(!read.error);
        if (how == "rule") {
            read.game.state.housingCapacity = 60;
        } else {
            read.game.state.counters[colony::CounterId::KHoom] = 8;
        }
        bad = QByteArray::fromStdString(colony::SaveText(read.game.state));
    } else if (how == "later") {
        bad.replace("olmara-colony " + QByteArray::number(colony::kSaveVersion),
                    "olmara-colony " + QByteArray::number(colony::kSaveVersion + 1));
    }
    if (bytes != nullptr) {
        *bytes = bad;
    }
    // The name must be free first, since mkdir, mkfifo and link all fail on one that exists.
    QFile::remove(file);
    if (how == "folder") {
        QVERIFY(QDir().mkdir(file));
    } else if (how == "fifo") {
        // Opening a pipe to read blocks until a writer comes, so a reader that does not look at
        // the file's type first would hang.
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0644), 0);
    } else if (how == "device") {
        QVERIFY(QFile::link("/dev/null", file));
    } else if (how == "loop") {
        // Link targets are relative to the links' own folder, so the loop closes only when `file`
        // is named colony.olmara: it leads to colony.olmara.other, which leads back.
        QVERIFY(QFile::link("colony.olmara.other", file));
        QVERIFY(QFile::link("colony.olmara", file + ".other"));
    } else {
        Write(file, bad);
        if (how == "huge") {
            QVERIFY(QFile::resize(file, colony::kMaxSaveBytes + 1)); // sparse: nothing written
        }
    }
}

QList<QMessageBox*> AsideNotices(Game& game) {
    QList<QMessageBox*> open;
    for (QMessageBox* box : game.Form().findChildren<QMessageBox*>(QStringLiteral("KeptAside"))) {
        // A box that was closed can still be a child of the window, so being found is not enough.
        if (box->isVisible()) {
            open.append(box);
        }
    }
    return open;
}

QString Game::Text(const char* label) const {
    const auto* l = Find<QLabel>(label);
    return l != nullptr ? l->text() : QStringLiteral("<no label %1>").arg(label);
}

bool Game::MenuEnabled(const char* menu) const {
    const auto* action = form_->findChild<QAction*>(QString::fromLatin1(menu));
    return action != nullptr && action->isEnabled();
}

// The menu and its action share one object name: the action tells whether the menu is enabled, the
// QMenu holds the items. With no item the action itself is triggered, as for "N2".
bool Game::Choose(const char* menu, const char* item) {
    if (!MenuEnabled(menu)) {
        return false;
    }
    if (item == nullptr) {
        form_->findChild<QAction*>(QString::fromLatin1(menu))->trigger();
        return true;
    }
    auto* action = Find<QMenu>(menu)->findChild<QAction*>(QString::fromLatin1(item));
    if (action == nullptr || !action->isEnabled()) {
        return false;
    }
    action->trigger();
    return true;
}

bool Game::ButtonEnabled(const char* button) const {
    return Find<QPushButton>(button)->isEnabled();
}

bool Game::PlayEnabled() const {
    return ButtonEnabled("Button5") && MenuEnabled("Game") && MenuEnabled("Stroyka") &&
           MenuEnabled("N2");
}
// Not the opposite of PlayEnabled: when only some of the four are enabled, both return false.
bool Game::PlayDisabled() const {
    return !ButtonEnabled("Button5") && !MenuEnabled("Game") && !MenuEnabled("Stroyka") &&
           !MenuEnabled("N2");
}

void Game::Click(const char* button) {
    auto* b = Find<QPushButton>(button);
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
}

void Game::Press(int x, int y, Qt::MouseButton button) {
    QTest::mousePress(Find<QWidget>("Image3"), button, {}, QPoint(x, y));
    QTest::mouseRelease(Find<QWidget>("Image3"), button, {}, QPoint(x, y));
}

void Game::PressCell(int col, int row, Qt::MouseButton button) {
    // Steps 15 pixels right and down from the cell's corner; columns and rows count from 1.
    const QPoint p = CellCorner(col, row) + QPoint(15, 15);
    Press(p.x(), p.y(), button);
}

void Game::NewColony() {
    QVERIFY(Choose("Game", "New"));
}

bool Game::Build(const char* item, int col, int row) {
    if (!Choose("Stroyka", item)) {
        return false;
    }
    PressCell(col, row);
    // Both conditions are needed: a cell that was built on before would pass the first one by
    // itself.
    return Rules().Map(col, row).Kind != colony::bkNone && Rules().PendingCommand() == 0;
}

QImage Game::MapPixels() const {
    // One fixed pixel format, so that images compare alike whatever format the grab gives.
    return Find<QWidget>("Image3")->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

Language::Language(std::string_view language, const QString& folder)
    : missing_(InstallTranslation(*QCoreApplication::instance(), language, folder)) {}

Language::~Language() {
    // The game lets go of its translator before any is deleted. The loop then removes every
    // QTranslator the application owns, not just those this object installed.
    colony::SetTranslator(nullptr);
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

QStringList Game::LogLines() const {
    QStringList lines;
    const QTextDocument* doc = Find<QTextEdit>("Memo1")->document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        lines.append(b.text());
    }
    // An empty document still has one empty block, so a single blank line counts as no lines.
    if (lines.size() == 1 && lines.front().isEmpty()) {
        lines.clear();
    }
    return lines;
}

} // namespace olmara::test
