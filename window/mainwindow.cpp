#include "mainwindow.h"

#include "adviserwindow.h"
#include "besidewindow.h"
#include "chronicle/chronicleview.h"
#include "colony/rules.h"
#include "colony/russian.h"
#include "colony/tr.h"
#include "gamefile.h"
#include "guidewindow.h"
#include "icon.h"
#include "keptwindow.h"
#include "layout.h"
#include "layout/keys.h"
#include "mapbox.h"
#include "qtvalues.h"
#include "shown/logshown.h"
#include "shown/spoken.h"
#include "shown/translate.h"
#include "version.h"
#include "widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLibrary>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTextEdit>

#include <algorithm>

namespace olmara {

namespace {

constexpr const char* kCaption = OLMARA_TR("window", "Ольмара - Версия %1");
// The log as a screen reader names it; its lines are its text.
constexpr std::string_view kLogName = OLMARA_TR("a11y", "Журнал колонии");

// What each key of the game opens.
struct KeyWindow {
    layout::Opens opens;
    void (TForm1::*show)();
};
constexpr std::array<KeyWindow, 4> kKeyWindows{{
    {layout::Opens::Guide, &TForm1::ShowGuide},
    {layout::Opens::Chronicle, &TForm1::ShowChronicle},
    {layout::Opens::Adviser, &TForm1::ShowAdviser},
    {layout::Opens::Kept, &TForm1::ShowKept},
}};

// The window's keys that give a command of the game with no control of the window behind them.
struct KeyCommand {
    layout::KeyDoes does;
    colony::Command gives;
};
constexpr std::array<KeyCommand, 2> kKeyCommands{{
    {layout::KeyDoes::Undo, colony::Command::Of(colony::Verb::Undo)},
    {layout::KeyDoes::Redo, colony::Command::Of(colony::Verb::Redo)},
}};

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

void SetText(QWidget* widget, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        button->setText(text);
    } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        box->setTitle(text);
    }
}

constexpr const char* kReturnNotDone = QT_TRANSLATE_NOOP("undo", "возврат к году %1 не сделан");

constexpr const char* kChronicleFails =
    QT_TRANSLATE_NOOP("chronicle", "Летопись колонии не открывается: %1");

// Beside the binary in the build, in its own folder of libraries when installed, or where the
// system finds it (already loaded, for one).
MakeChronicleView LoadChronicle(QString& why) {
    const QDir bin(QCoreApplication::applicationDirPath());
    const QString name = QString::fromLatin1(kChronicleLibrary);
    for (const QString& path :
         {bin.filePath(name), bin.filePath(QStringLiteral(OLMARA_CHRONICLE_FROM_BINARY "/") + name),
          name}) {
        // The QLibrary object goes at the end of each round, but its destructor does not unload
        // the library, so the function returned below stays valid.
        QLibrary library(path);
        // resolve() loads the library first if need be and gives null both when the file cannot be
        // loaded and when it lacks the function; either way the next place is tried.
        if (const auto make =
                reinterpret_cast<MakeChronicleView>(library.resolve(kMakeChronicleView))) {
            return make;
        }
        // Overwritten in each round: after three failures the caller gets the reason of the last,
        // the search by bare name.
        why = library.errorString();
    }
    return nullptr;
}

// Finds a control by name and checks its class. A missing name and a control of another class both
// come out of qobject_cast as null, which stops a build with assertions on, with the name in the
// message.
template <typename T> T* Control(const QHash<QString, QWidget*>& controls, std::string_view name) {
    auto* w = qobject_cast<T*>(controls.value(FromView(name)));
    Q_ASSERT_X(w != nullptr, "TForm1", std::string(name).c_str());
    return w;
}

// The control of the row that shows that.
template <typename T> T* Showing(const QHash<QString, QWidget*>& controls, layout::Shows shows) {
    const auto rows = layout::Controls();
    const auto row = std::find_if(rows.begin(), rows.end(), [shows](const layout::Control& c) {
        return c.role.shows == shows;
    });
    Q_ASSERT(row != rows.end());
    return Control<T>(controls, row->name);
}

// The control of the row that gives this command, or the menu item.
const layout::Control* ControlGiving(colony::Verb verb) {
    const auto rows = layout::Controls();
    const auto row = std::find_if(rows.begin(), rows.end(), [verb](const layout::Control& c) {
        return c.role.gives && c.role.gives->verb == verb;
    });
    return row != rows.end() ? &*row : nullptr;
}
const layout::MenuItem* ItemGiving(colony::Verb verb) {
    const auto rows = layout::MenuItems();
    const auto row = std::find_if(rows.begin(), rows.end(), [verb](const layout::MenuItem& c) {
        return c.gives.verb == verb;
    });
    return row != rows.end() ? &*row : nullptr;
}

// Whether the widget is in this window or in a menu of it.
bool InWindow(const QWidget* widget, const QWidget* window) {
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (widget == window) {
            return true;
        }
    }
    return false;
}

// A key of the table that presses what has the focus: the map's cell, or a button.
bool PressesCell(const QKeyEvent& key) {
    const QKeySequence pressed(key.keyCombination());
    return std::any_of(layout::kWindowKeys.begin(), layout::kWindowKeys.end(),
                       [&pressed](const layout::WindowKey& k) {
                           return k.does == layout::KeyDoes::PressCell &&
                                  QKeySequence(FromView(k.key)) == pressed;
                       });
}

// The colony as the game file holds it.
GameFile::Writer SaveWriter(const colony::ColonyState& state) {
    return [&state](const colony::SaveSink& sink) { return colony::WriteSave(state, sink); };
}

} // namespace

TForm1::TForm1(std::uint64_t seed, ErrorReport report, GameFile* file, QWidget* parent)
    : QMainWindow(parent), report_(std::move(report)), file_(file), random_(seed),
      game_(*this, random_, file != nullptr ? this : nullptr) {
    game_.AddListener(this);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromStdString(colony::Translated("window", kCaption))
                       .arg(QStringLiteral(OLMARA_VERSION)));
    setWindowIcon(WindowIcon());
    QFont font(QString::fromLatin1(kSansFamily));
    font.setPixelSize(kWindowFontPixels);
    setFont(font);

    auto* client = new QWidget(this);
    client->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client);
    const QHash<QString, QWidget*> controls = BuildLayout(client);
    map_ = Showing<MapBox>(controls, layout::Shows::Map);
    map_->SetNaming(
        [this](colony::MapCursor cell) { return FromUtf8(colony::CellSpoken(game_, cell)); });
    connect(map_, &MapBox::CellPressed, this,
            [this](colony::MapCursor cell) { Run(colony::PressOfCell(cell)); });
    for (const layout::Control& row : layout::Controls()) {
        if (row.role.shows == layout::Shows::Counter &&
            row.role.counter == colony::CounterId::God) {
            year_ = Control<QLabel>(controls, row.name);
        }
    }
    censusPicture_ = Showing<PictureBox>(controls, layout::Shows::CensusPicture);
    dialogPicture_ = Showing<PictureBox>(controls, layout::Shows::DialogPicture);
    content_ = Control<QWidget>(controls, layout::kContentPanel);
    log_ = Showing<QTextEdit>(controls, layout::Shows::Log);
    // As many lines as the colony keeps: the oldest go as they go from its log.
    log_->document()->setMaximumBlockCount(static_cast<int>(colony::kLogLimit));
    log_->setAccessibleName(FromUtf8(colony::Translated("a11y", kLogName)));
    keys_ = Showing<QLabel>(controls, layout::Shows::Keys);
    ConnectControls(controls);
    BuildMenus();
    // Shortcuts of the game rather than of menu items: the menus stay as they are, the keys work
    // while a panel has disabled them, and from each of our windows as from this one.
    for (const auto& [opens, show] : kKeyWindows) {
        auto* shortcut =
            new QShortcut(QKeySequence(QString::fromLatin1(layout::KeyOf(opens))), this);
        shortcut->setContext(Qt::ApplicationShortcut);
        connect(shortcut, &QShortcut::activated, this, show);
    }
    MakeKeys();

    // A single border: fixed size, minimise and close but no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                        screen->availableGeometry()));
    }

    FormCreate();
    DrawWarnings();
    // One box for all that failed, not one for each file before the window opens.
    if (!startupFailures_.isEmpty() && report_) {
        report_(FailureMessage(startupFailures_));
    }
}

void TForm1::MakeKeys() {
    for (const layout::WindowKey& key : layout::kWindowKeys) {
        auto* shortcut = new QShortcut(QKeySequence(FromView(key.key)),
                                       key.onMap ? static_cast<QWidget*>(map_) : this);
        shortcut->setContext(key.onMap ? Qt::WidgetShortcut : Qt::WindowShortcut);
        // A key that gives a command of the game is enabled as the game allows that command.
        const auto gives = std::find_if(kKeyCommands.begin(), kKeyCommands.end(),
                                        [&key](const KeyCommand& c) { return c.does == key.does; });
        if (gives != kKeyCommands.end()) {
            connect(shortcut, &QShortcut::activated, this, [this, c = gives->gives] { Run(c); });
            commandKeys_.push_back({shortcut, gives->gives});
            continue;
        }
        connect(shortcut, &QShortcut::activated, this, [this, does = key.does] { DoKey(does); });
    }
    // Every press and key of the window passes here first: the keyboard's drawing follows them.
    qApp->installEventFilter(this);
}

void TForm1::DoKey(layout::KeyDoes does) {
    using layout::KeyDoes;
    switch (does) {
    case KeyDoes::OpenMenus:
        for (QAction* menu : menuBar()->actions()) {
            if (menu->menu() != nullptr && menu->isEnabled() && menu->isVisible()) {
                menuBar()->setActiveAction(menu);
                break;
            }
        }
        break;
    case KeyDoes::PressCell:
        map_->PressCell(map_->Cursor());
        break;
    case KeyDoes::Cancel:
        if (colony::KeyActs(game_, does)) {
            Run(ItemGiving(colony::Verb::CancelCommand)->gives);
        }
        break;
    case KeyDoes::PassYear:
        if (const layout::Control* turn = ControlGiving(colony::Verb::PassYear)) {
            Run(*turn->role.gives);
        }
        break;
    default:
        map_->MoveCursor(colony::Moved(map_->Cursor(), does));
        break;
    }
}

void TForm1::SetKeyboardUsed(bool used) {
    if (used == keyboardUsed_) {
        return;
    }
    keyboardUsed_ = used;
    // Qt's style draws the focus only under this attribute, which it sets itself at Tab alone.
    setAttribute(Qt::WA_KeyboardFocusChange, used);
    map_->SetKeyboardUsed(used);
    if (QWidget* focus = focusWidget()) {
        focus->update();
    }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // A key that is a shortcut comes as its override alone.
    const bool keyed = type == QEvent::KeyPress || type == QEvent::ShortcutOverride;
    if ((!keyed && type != QEvent::MouseButtonPress) || !watched->isWidgetType() ||
        !InWindow(static_cast<QWidget*>(watched), this)) {
        return QMainWindow::eventFilter(watched, event);
    }
    SetKeyboardUsed(keyed);
    if (type != QEvent::KeyPress) {
        return QMainWindow::eventFilter(watched, event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    // Right from the last menu leaves the census, an item of the bar itself, chosen with no menu
    // open to take the keys: they go to the bar, and Return or Space presses it.
    QAction* onBar = menuBar()->activeAction();
    if (onBar != nullptr && onBar->menu() == nullptr && watched != menuBar() &&
        QApplication::activePopupWidget() == nullptr) {
        if (PressesCell(*key)) {
            menuBar()->setActiveAction(nullptr);
            onBar->trigger();
            return true;
        }
        QCoreApplication::sendEvent(menuBar(), key);
        if (key->isAccepted()) {
            return true;
        }
    }
    // Qt's buttons take Space; Return presses them as well, as it presses the map's cell.
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button != nullptr && button->window() == this && PressesCell(*key)) {
        if (!key->isAutoRepeat()) {
            button->click();
        }
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

TForm1::~TForm1() {
    // Before the rules it reads go.
    game_.RemoveListener(chronicle_);
    delete chronicle_;
    FormDestroy();
}

void TForm1::FormDestroy() {
    for (const colony::Kind kind : kBuildingLoadOrder) {
        buildingPictures_[kind] = QImage();
    }
}

void TForm1::BuildMenus() {
    QHash<QString, QMenu*> menus;
    for (const layout::Menu& row : layout::Menus()) {
        QMenu* menu = menuBar()->addMenu(FromView(row.caption));
        menu->setObjectName(FromView(row.name));
        menu->menuAction()->setObjectName(FromView(row.name));
        menus.insert(menu->objectName(), menu);
        drawn_.push_back(
            {nullptr, menu->menuAction(), nullptr, {row.name, std::string(row.caption)}});
    }
    for (const layout::MenuItem& row : layout::MenuItems()) {
        const QString caption =
            !row.caption.empty() ? FromView(row.caption)
                                 : FromUtf8(colony::kCatalogue[layout::Builds(row)].title.Utf8());
        QAction* action = !row.menu.empty() ? menus.value(FromView(row.menu))->addAction(caption)
                                            : menuBar()->addAction(caption);
        action->setObjectName(FromView(row.name));
        connect(action, &QAction::triggered, this, [this, &row] { Run(row.gives); });
        drawn_.push_back({nullptr, action, nullptr, {row.name, caption.toStdString()}});
    }
}

// A press on the map is its pixel's; the buttons of a hidden panel are out of the player's
// sight, but assistive technology still lists them and can press them: the game refuses them.
void TForm1::ConnectControls(const QHash<QString, QWidget*>& controls) {
    for (const layout::Control& row : layout::Controls()) {
        QWidget* widget = controls.value(FromView(row.name));
        drawn_.push_back(
            {widget, nullptr, &row.role, {row.name, std::string(row.text), true, !row.hidden}});
        if (!row.role.gives) {
            continue;
        }
        if (row.role.shows == layout::Shows::Map) {
            connect(Control<PictureBox>(controls, row.name), &PictureBox::Pressed, this,
                    [this](int x, int y) { Run(colony::PressAt(x, y)); });
        } else {
            connect(Control<QPushButton>(controls, row.name), &QPushButton::clicked, this,
                    [this, &row] { Run(*row.role.gives); });
        }
    }
}

// Reads a picture and collects a failure instead of telling it, so that the constructor can report
// them together. An empty file name in failure means that the read went well.
QImage TForm1::StartupPicture(std::string_view file) {
    PictureFailure failure;
    QImage picture = ReadPicture(file, failure);
    // The six building files are read twice; once in the list is enough.
    const bool listed = std::any_of(startupFailures_.begin(), startupFailures_.end(),
                                    [&failure](const auto& f) { return f.file == failure.file; });
    if (!failure.file.isEmpty() && !listed) {
        startupFailures_.append(failure);
    }
    // Returned after a failure too: start-up goes on without the picture.
    return picture;
}

// The auto parameter makes this a template, so legends whose entry lists differ in type can share
// it. Being defined here, it can be called from this source file only.
void TForm1::PaintLegend(PictureBox* image, const auto& legend) {
    image->ResetSurface(FromRgb(layout::kLegendFill));
    for (const LegendEntry& entry : legend) {
        image->DrawPicture(entry.x, entry.y, StartupPicture(entry.file));
    }
}

void TForm1::FormCreate() {
    for (const layout::Legend& legend : layout::kLegends) {
        PaintLegend(findChild<PictureBox*>(FromView(legend.picture)), legend.entries);
    }
    InitMapView();
    if (file_ != nullptr) {
        LoadGame(); // drawn as the colony is replaced
    }
    if (!loadedFromFile_) {
        DrawWhole(Shown());
    }
}

void TForm1::LoadGame() {
    GameFile::Loaded loaded = file_->Load();
    if (!loaded.error.isEmpty() && report_) {
        report_(loaded.error);
    }
    if (!loaded.game) {
        return;
    }
    loadedFromFile_ = true;
    game_.Load(std::move(loaded.game->state));
}

void TForm1::Save(const colony::ColonyState& state) {
    const QString problem = file_->Save(SaveWriter(state));
    if (!problem.isEmpty()) {
        saveProblem_ = problem;
    }
    if (kept_ != nullptr && kept_->isVisible()) {
        kept_->FillInPlay();
    }
}

void TForm1::ReportSaveProblem() {
    if (!saveProblem_.isEmpty() && report_) {
        report_(saveProblem_);
    }
    // Cleared even when there is no report to tell it to, so an old problem is not brought up
    // after a later command.
    saveProblem_.clear();
}

void TForm1::SaveGame() {
    game_.Save();
    ReportSaveProblem();
}

// A colony loaded or opened in place of the one in play: the whole window anew. A new one the
// rules have drawn already through their requests as they founded it.
void TForm1::ColonyReplaced() {
    if (!running_) {
        DrawWhole(Shown());
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Goes through Run like other commands, so a failed save is told before the window closes. The
    // close is accepted whatever the outcome.
    Run(colony::Command::Of(colony::Verb::Leave));
    event->accept();
}

void TForm1::Run(const colony::Command& command) {
    running_ = true;
    turnLines_.clear();
    const colony::Outcome outcome = game_.Run(command);
    running_ = false;
    if (command.verb == colony::Verb::PassYear && !turnLines_.isEmpty()) {
        // Said once the year is drawn: a screen reader hears the description change.
        year_->setAccessibleDescription(turnLines_.join(u'\n'));
    }
    // Undo, redo and a return put another state in place without drawing a thing of it.
    outcome.replaced ? DrawWhole(Shown()) : Draw(Shown());
    DrawWarnings();
    ReportSaveProblem();
}

void TForm1::Draw(const colony::WindowShown& shown) {
    Q_ASSERT(shown.controls.size() == drawn_.size());
    const auto set = [](DrawnControl& c, bool enabled) {
        c.widget != nullptr ? c.widget->setEnabled(enabled) : c.action->setEnabled(enabled);
        c.drawn.enabled = enabled;
    };
    for (std::size_t i = 0; i < drawn_.size(); ++i) {
        DrawnControl& c = drawn_[i];
        const colony::ControlShown& now = shown.controls[i];
        Q_ASSERT(c.drawn.name == now.name);
        const layout::Shows shows = c.role != nullptr ? c.role->shows : layout::Shows::Own;
        if (shows == layout::Shows::Keys || shows == layout::Shows::Log ||
            c.drawn.text == now.text) {
            continue; // the keys fitted to their part; the log line by line
        }
        c.widget != nullptr ? SetText(c.widget, FromUtf8(now.text))
                            : c.action->setText(FromUtf8(now.text));
        c.drawn.text = now.text;
    }
    DrawSpoken(shown);
    if (shown.keys != keysDrawn_) {
        ShowKeys(keys_, shown.keys);
        keysDrawn_ = shown.keys;
    }
    // The controls a panel holds back are disabled before it shows and enabled after it hides,
    // so that the keyboard's focus never rests on one of them while it is covered.
    for (std::size_t i = 0; i < drawn_.size(); ++i) {
        if (drawn_[i].drawn.enabled && !shown.controls[i].enabled) {
            set(drawn_[i], false);
        }
    }
    bool censusOpened = false;
    for (std::size_t i = 0; i < drawn_.size(); ++i) {
        DrawnControl& c = drawn_[i];
        const bool visible = shown.controls[i].shown;
        if (c.drawn.shown != visible) {
            c.widget != nullptr ? c.widget->setVisible(visible) : c.action->setVisible(visible);
            c.drawn.shown = visible;
            censusOpened |= visible && c.role != nullptr && c.role->panel == colony::Panel::Census;
        }
    }
    if (shown.dialogPicture != dialogPictureDrawn_ && shown.dialogPicture != colony::bkNone) {
        dialogPicture_->ShowStretched(buildingPictures_[shown.dialogPicture]);
    }
    dialogPictureDrawn_ = shown.dialogPicture;
    if (censusOpened) {
        // Read anew at every opening and let go right after drawing.
        censusPicture_->DrawPicture(0, 0, ReadPicture(kMenPicture, report_));
    }
    for (std::size_t i = 0; i < drawn_.size(); ++i) {
        if (!drawn_[i].drawn.enabled && shown.controls[i].enabled) {
            set(drawn_[i], true);
        }
    }
    for (const CommandKey& key : commandKeys_) {
        key.shortcut->setEnabled(colony::Allowed(game_.State(), key.gives));
    }
    if (kept_ != nullptr) {
        kept_->SetOpening(game_.Enabled().gameMenu);
    }
}

void TForm1::DrawSpoken(const colony::WindowShown& shown) {
    for (const DrawnControl& c : drawn_) {
        if (c.role == nullptr || c.role->shows != layout::Shows::Counter) {
            continue;
        }
        const QString spoken = FromUtf8(colony::CounterSpoken(shown, c.drawn.name));
        if (c.widget->accessibleName() != spoken) {
            c.widget->setAccessibleName(spoken);
        }
    }
}

void TForm1::DrawWhole(const colony::WindowShown& shown) {
    PaintEmptyMap();
    for (int col = 1; col <= colony::kMapSize; ++col) {
        for (int row = 1; row <= colony::kMapSize; ++row) {
            if (const colony::Kind kind = shown.map[(col - 1) * colony::kMapSize + row - 1];
                kind != colony::bkNone) {
                DrawBuilding(col, row, kind);
            }
        }
    }
    // Before the first colony the log shows its own text.
    QStringList lines;
    for (std::size_t i = 0; i < drawn_.size() && !shown.log; ++i) {
        if (drawn_[i].role != nullptr && drawn_[i].role->shows == layout::Shows::Log) {
            lines = FromUtf8(shown.controls[i].text).split(u'\n');
        }
    }
    for (const std::string& line : shown.log.value_or(std::span<const std::string>{})) {
        lines.append(FromUtf8(line));
    }
    ShowCentredLines(log_, lines);
    Draw(shown);
}

void TForm1::DrawWarnings() {
    if (adviser_ != nullptr) {
        adviser_->Show(advice_.Warnings(), game_.State().GameStarted(), advice_.LastYear());
    }
}

bool TForm1::KeepAside(const colony::ColonyState& state) {
    const GameFile::Aside aside = file_->KeepAside(SaveWriter(state));
    if (aside.path.isEmpty()) {
        if (report_) {
            const QString kept =
                file_->KeptWhole()
                    ? KeptText(QT_TRANSLATE_NOOP("kept", "прежняя осталась в файле %1"))
                          .arg(file_->Path())
                    : KeptText(
                          QT_TRANSLATE_NOOP("kept", "прежняя игра идёт дальше, но в файле её нет"));
            QString notDone = KeptText(QT_TRANSLATE_NOOP("kept", "новая не начата"));
            if (!openingFrom_.isEmpty()) {
                notDone = KeptText(QT_TRANSLATE_NOOP("kept", "колония из файла %1 не открыта"))
                              .arg(openingFrom_);
            } else if (returningTo_) {
                notDone = QCoreApplication::translate("undo", kReturnNotDone).arg(*returningTo_);
            }
            report_(KeptText(QT_TRANSLATE_NOOP("kept", "Прежнюю колонию не удалось сохранить "
                                                       "отдельно (%1), поэтому %2: %3."))
                        .arg(aside.problem, notDone, kept));
        }
        return false;
    }
    keptAsideTo_ = aside.path;
    if (!openingFrom_.isEmpty()) {
        return true; // the list tells where it went
    }
    if (kept_ != nullptr && kept_->isVisible()) {
        kept_->Fill();
    }
    // Said once, in a box that waits for no answer: the new colony is founded meanwhile.
    const std::int32_t years = state.counters[colony::CounterId::God];
    auto* box = new QMessageBox(
        QMessageBox::Information, windowTitle(),
        KeptCount(QT_TRANSLATE_N_NOOP(
                      "kept", "Прежняя колония, прожившая %n лет, сохранена в файле %1.\n\n"
                              "Вернуться к ней можно в окне «Сохранённые колонии» (кнопка "
                              "ниже или клавиша %3) или запустив игру так:\nolmara --game %2"),
                  years, "%n лет", colony::Years(years))
            .arg(aside.path, ShellQuoted(aside.path),
                 QString::fromLatin1(layout::KeyOf(layout::Opens::Kept))),
        QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("KeptAside"));
    QPushButton* list = box->addButton(KeptText(QT_TRANSLATE_NOOP("kept", "Сохранённые колонии…")),
                                       QMessageBox::ActionRole);
    list->setObjectName(QStringLiteral("KeptAsideList"));
    connect(list, &QPushButton::clicked, this, &TForm1::ShowKept);
    box->setEscapeButton(QMessageBox::Ok); // with two buttons none is, and the box never closed
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
    return true;
}

void TForm1::OpenKept(const QString& path) {
    ColonyFile read = ReadColonyFile(path);
    if (!read.game) {
        if (report_) {
            report_(KeptText(QT_TRANSLATE_NOOP("kept", "%1. Колония в игре не изменилась."))
                        .arg(UnreadableColony(path, read)));
        }
        kept_->Fill();
        return;
    }
    const colony::ColonyCounters opened = read.game->state.counters;
    const bool hadColony = game_.State().GameStarted();
    const std::int32_t hadYears = game_.State().counters[colony::CounterId::God];
    keptAsideTo_.clear();
    openingFrom_ = path;
    const bool done = game_.Open(std::move(read.game->state));
    openingFrom_.clear();
    kept_->Tell({});
    if (done) {
        DrawWarnings();
        QString notice = (file_->LastSaveFailed()
                              ? KeptText(QT_TRANSLATE_NOOP(
                                    "kept", "Открыта колония из файла %1 (%2). Сохранить её в "
                                            "файл %3 пока не удалось, а файл %1 остался как был."))
                              : KeptText(QT_TRANSLATE_NOOP(
                                    "kept", "Открыта колония из файла %1 (%2). Теперь она "
                                            "сохраняется в файле %3, а файл %1 остался как был.")))
                             .arg(QFileInfo(path).fileName(),
                                  KeptYearAndPeople(opened[colony::CounterId::God],
                                                    opened[colony::CounterId::KChelovek]),
                                  QFileInfo(file_->Path()).fileName());
        if (!keptAsideTo_.isEmpty()) {
            notice +=
                QLatin1Char(' ') +
                KeptCount(QT_TRANSLATE_N_NOOP(
                              "kept", "Прежняя колония, прожившая %n лет, отложена в файл %1."),
                          hadYears, "%n лет", colony::Years(hadYears))
                    .arg(QFileInfo(keptAsideTo_).fileName());
        } else if (hadColony) {
            notice +=
                QLatin1Char(' ') + KeptText(QT_TRANSLATE_NOOP(
                                       "kept", "Прежняя колония не прожила и года и не отложена."));
        }
        kept_->Tell(notice);
    }
    kept_->Fill();
    ReportSaveProblem();
}

void TForm1::ReturnToYear(std::int32_t year) {
    returningTo_ = year;
    Run(colony::Command::Return(year));
    returningTo_.reset();
}

void TForm1::ShowKept() {
    const bool first = kept_ == nullptr;
    if (first) {
        kept_ = new KeptWindow(file_, this);
        connect(kept_, &KeptWindow::OpenRequested, this, &TForm1::OpenKept);
    }
    kept_->SetOpening(game_.Enabled().gameMenu);
    kept_->Fill();
    Reveal(*kept_, first);
}

void TForm1::InitMapView() {
    for (const colony::Kind kind : kBuildingLoadOrder) {
        buildingPictures_[kind] = StartupPicture(kBuildingPicture[kind]);
    }
}

// --- Requests of the rules.

void TForm1::PaintEmptyMap() {
    map_->ResetSurface(FromRgb(layout::kGround));
    QPainter painter(&map_->Surface());
    painter.setPen(FromRgb(layout::kGrid));
    const int last = map_->Surface().width() - 1;
    for (int k = 0; k <= colony::kMapSize; ++k) {
        painter.drawLine(colony::kCellPitch * k, 0, colony::kCellPitch * k, last);
        painter.drawLine(0, colony::kCellPitch * k, last, colony::kCellPitch * k);
    }
    map_->update();
}

void TForm1::DrawBuilding(int col, int row, colony::Kind kind) {
    const colony::TCell& cell = game_.State().map[col][row];
    map_->DrawPicture(cell.X, cell.Y, buildingPictures_[kind]);
}

void TForm1::DrawEmptyCell(int col, int row) {
    const colony::TCell& cell = game_.State().map[col][row];
    QPainter painter(&map_->Surface());
    painter.fillRect(QRect(cell.X, cell.Y, colony::kCellSide, colony::kCellSide),
                     FromRgb(layout::kGround));
    map_->update();
}

void TForm1::AppendLog(const std::string& line) {
    const QString shown = FromUtf8(colony::LogLineShown(line));
    if (running_) {
        turnLines_.append(shown);
    }
    AppendCentredLine(log_, shown);
}

void TForm1::ClearLog() {
    log_->clear();
}

void TForm1::ErrorAlert() {
    QApplication::beep();
}

void TForm1::ShowChronicle() {
    if (chronicle_ == nullptr) {
        QString why;
        const MakeChronicleView make = LoadChronicle(why);
        if (make == nullptr) {
            if (report_) {
                report_(QCoreApplication::translate("chronicle", kChronicleFails).arg(why));
            }
            return;
        }
        const ChronicleSource source{
            game_.Rules().History(),
            [this] { return colony::SlotRecords(game_.State().colonists); },
            colony::CurrentTranslator(),
            [this](std::int32_t year) {
                return colony::Allowed(game_.State(), colony::Command::Return(year));
            },
            [this](std::int32_t year) { ReturnToYear(year); }};
        chronicle_ = make(source, this);
        game_.AddListener(chronicle_);
        Reveal(*chronicle_->Window(), true);
        return;
    }
    Reveal(*chronicle_->Window(), false);
}

void TForm1::ShowGuide() {
    const bool first = guide_ == nullptr;
    if (first) {
        guide_ = new GuideWindow(buildingPictures_, this);
    }
    Reveal(*guide_, first);
}

void TForm1::ShowAdviser() {
    const bool first = adviser_ == nullptr;
    if (first) {
        adviser_ = new AdviserWindow(this);
        adviser_->Show(advice_.Warnings(), game_.State().GameStarted(), advice_.LastYear());
    }
    Reveal(*adviser_, first);
}

// A window closed and opened again keeps the place it had, the player's own, unless something
// has opened there since.
void TForm1::Reveal(QWidget& window, bool first) {
    const QList<const QWidget*> open{chronicle_ != nullptr ? chronicle_->Window() : nullptr, guide_,
                                     adviser_, kept_};
    const auto covers = [&window](const QWidget* w) {
        return w != nullptr && w != &window && w->isVisible() &&
               w->frameGeometry().intersects(window.frameGeometry());
    };
    const QRect content(content_->mapToGlobal(QPoint(0, 0)), content_->size());
    if (first || (!window.isVisible() && (window.frameGeometry().intersects(content) ||
                                          std::any_of(open.begin(), open.end(), covers)))) {
        // Room is kept for those of ours not open: as their layouts ask once made, before that
        // the least of use, and the chronicle's before its library is loaded.
        QList<QSize> later;
        if (chronicle_ == nullptr) {
            later.append(kChronicleLeast);
        }
        for (const QWidget* w : open) {
            if (w != nullptr && w != &window && !w->isVisible()) {
                later.append(w->minimumSizeHint());
            }
        }
        later.append(QList<QSize>((guide_ == nullptr) + (adviser_ == nullptr), QSize()));
        PlaceBeside(window, *this, *content_, open, later);
    }
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace olmara
