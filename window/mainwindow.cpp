#include "mainwindow.h"

#include "chronicleview.h"
#include "gamefile.h"
#include "icon.h"
#include "layout.h"
#include "version.h"
#include "widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLibrary>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTextEdit>

#include <algorithm>

namespace olmara {

namespace {

constexpr const char* kCaption = "Ольмара - Версия " OLMARA_VERSION;
constexpr const char* kCensusCaption = "Все мертвые и живые";

const QColor kGround(0, 128, 0);
const QColor kGrid(255, 255, 255);
const QColor kLegendFill(0, 255, 255);

// The labels of the counters, in the order of CounterId.
constexpr std::array<const char*, colony::kCounterCount> kCounterLabels{
    "God",   "KChelovek", "KFood",      "KDerevo",      "KKamen",  "KShkura", "KHoom", "KZakroma",
    "KPole", "KStorogka", "KLesopilka", "KKamenolomny", "KChelSV", "KBOMG",   "Deti",
};

struct MenuRow {
    const char* name;
    const char* caption;
};
constexpr std::array<MenuRow, 2> kMenus{{{"Game", "Игра"}, {"Stroyka", "Стройка"}}};

struct ItemRow {
    const char* name;
    const char* menu;    // nullptr: a command on the menu bar itself
    const char* caption; // nullptr: the title of the building it builds
    colony::Kind builds;
    void (TForm1::*click)();
};
constexpr std::array<ItemRow, 10> kItems{{
    {"New", "Game", "Новая", colony::bkNone, &TForm1::NewClick},
    {"Dom", "Stroyka", nullptr, colony::bkHouse, &TForm1::DomClick},
    {"Zakrom", "Stroyka", nullptr, colony::bkGranary, &TForm1::ZakromClick},
    {"Polle", "Stroyka", nullptr, colony::bkField, &TForm1::PolleClick},
    {"Storogka", "Stroyka", nullptr, colony::bkLodge, &TForm1::StorogkaClick},
    {"Lesopilkaa", "Stroyka", nullptr, colony::bkSawmill, &TForm1::LesopilkaaClick},
    {"Kamenolomnyy", "Stroyka", nullptr, colony::bkQuarry, &TForm1::KamenolomnyyClick},
    {"Unichtogit", "Stroyka", "Уничтожить", colony::bkNone, &TForm1::UnichtogitClick},
    {"N1", "Stroyka", "Отмена постройки", colony::bkNone, &TForm1::N1Click},
    {"N2", nullptr, "Перепись населения", colony::bkNone, &TForm1::VseClick},
}};

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// A disabled menu takes its items with it, so that they are out of reach not only through the
// menu bar: assistive technology lists the items of a disabled menu and can press them.
void SetMenuEnabled(QMenu* menu, bool enabled) {
    menu->menuAction()->setEnabled(enabled);
    for (QAction* item : menu->actions()) {
        item->setEnabled(enabled);
    }
}

// Beside the binary in the build, in its own folder of libraries when installed, or where the
// system finds it (already loaded, for one).
MakeChronicleView LoadChronicle(QString& why) {
    const QDir bin(QCoreApplication::applicationDirPath());
    const QString name = QString::fromLatin1(kChronicleLibrary);
    for (const QString& path :
         {bin.filePath(name), bin.filePath(QStringLiteral(OLMARA_CHRONICLE_FROM_BIN "/") + name),
          name}) {
        QLibrary library(path);
        if (const auto make =
                reinterpret_cast<MakeChronicleView>(library.resolve(kMakeChronicleView))) {
            return make;
        }
        why = library.errorString();
    }
    return nullptr;
}

template <typename T> T* Control(const QHash<QString, QWidget*>& controls, const char* name) {
    auto* w = qobject_cast<T*>(controls.value(QString::fromLatin1(name)));
    Q_ASSERT_X(w != nullptr, "TForm1", name);
    return w;
}

} // namespace

TForm1::TForm1(std::uint64_t seed, ErrorReport report, GameFile* file, QWidget* parent)
    : QMainWindow(parent), report_(std::move(report)), file_(file), random_(seed),
      colony_(*this, random_) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(kCaption));
    setWindowIcon(WindowIcon());
    QFont font(QString::fromLatin1(kSansFamily));
    font.setPixelSize(kWindowFontPixels);
    setFont(font);

    auto* client = new QWidget(this);
    client->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client);
    const QHash<QString, QWidget*> controls = BuildLayout(client);
    Image1 = Control<PictureBox>(controls, "Image1");
    Image2 = Control<PictureBox>(controls, "Image2");
    Image3 = Control<PictureBox>(controls, "Image3");
    Image4 = Control<PictureBox>(controls, "Image4");
    KImag = Control<PictureBox>(controls, "KImag");
    for (std::size_t i = 0; i < kCounterLabels.size(); ++i) {
        counters_[i] = Control<QLabel>(controls, kCounterLabels[i]);
    }
    Memo1 = Control<QTextEdit>(controls, "Memo1");
    Button1 = Control<QPushButton>(controls, "Button1");
    Button2 = Control<QPushButton>(controls, "Button2");
    Button3 = Control<QPushButton>(controls, "Button3");
    Button5 = Control<QPushButton>(controls, "Button5");
    Button8 = Control<QPushButton>(controls, "Button8");
    Button9 = Control<QPushButton>(controls, "Button9");
    ok = Control<QPushButton>(controls, "ok");
    Kletka = Control<QGroupBox>(controls, "Kletka");
    GB1 = Control<QGroupBox>(controls, "GB1");
    LLet = Control<QLabel>(controls, "LLet");
    mest1 = Control<QLabel>(controls, "mest1");
    mest2 = Control<QLabel>(controls, "mest2");
    DDohod = Control<QLabel>(controls, "DDohod");
    ee = Control<QLabel>(controls, "ee");
    name = Control<QLabel>(controls, "name");
    Label4 = Control<QLabel>(controls, "Label4");
    Label7 = Control<QLabel>(controls, "Label7");
    Label10 = Control<QLabel>(controls, "Label10");
    Label12 = Control<QLabel>(controls, "Label12");
    Label13 = Control<QLabel>(controls, "Label13");

    connect(Image3, &PictureBox::Pressed, this, &TForm1::Image3MouseDown);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(Button8, &QPushButton::clicked, this, &TForm1::Button8Click);
    connect(Button9, &QPushButton::clicked, this, &TForm1::Button9Click);
    connect(ok, &QPushButton::clicked, this, &TForm1::okClick);
    BuildMenus();
    // A shortcut of the window rather than of a menu item: the menus stay as they are, and F2
    // works while a panel has disabled them.
    connect(new QShortcut(QKeySequence(Qt::Key_F2), this), &QShortcut::activated, this,
            &TForm1::ShowChronicle);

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
    // One box for all that failed, not one for each file before the window opens.
    if (!startupFailures_.isEmpty() && report_) {
        report_(FailureMessage(startupFailures_));
    }
}

TForm1::~TForm1() {
    // Before the rules it reads go.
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
    for (const MenuRow& row : kMenus) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(row.caption));
        menu->setObjectName(QString::fromLatin1(row.name));
        menu->menuAction()->setObjectName(QString::fromLatin1(row.name));
        menus.insert(menu->objectName(), menu);
    }
    for (const ItemRow& row : kItems) {
        const QString caption = row.caption != nullptr
                                    ? QString::fromUtf8(row.caption)
                                    : FromUtf8(colony::kCatalogue[row.builds].title.Utf8());
        QAction* action = row.menu != nullptr
                              ? menus.value(QString::fromLatin1(row.menu))->addAction(caption)
                              : menuBar()->addAction(caption);
        action->setObjectName(QString::fromLatin1(row.name));
        connect(action, &QAction::triggered, this, row.click);
        if (row.menu == nullptr) {
            N2 = action;
        }
    }
    Game = menus.value(QStringLiteral("Game"));
    Stroyka = menus.value(QStringLiteral("Stroyka"));
}

QImage TForm1::StartupPicture(std::string_view file) {
    PictureFailure failure;
    QImage picture = ReadPicture(file, failure);
    // The six building files are read twice; once in the list is enough.
    const bool listed = std::any_of(startupFailures_.begin(), startupFailures_.end(),
                                    [&failure](const auto& f) { return f.file == failure.file; });
    if (!failure.file.isEmpty() && !listed) {
        startupFailures_.append(failure);
    }
    return picture;
}

void TForm1::PaintLegend(PictureBox* image, const auto& legend) {
    image->ResetSurface(kLegendFill);
    for (const LegendEntry& entry : legend) {
        image->DrawPicture(entry.x, entry.y, StartupPicture(entry.file));
    }
}

void TForm1::FormCreate() {
    PaintLegend(Image1, kStoresLegend);
    PaintLegend(Image2, kBuildingsLegend);
    InitMapView();
    Button5->setEnabled(false);
    SetMenuEnabled(Stroyka, false);
    N2->setEnabled(false);
    if (file_ != nullptr) {
        LoadGame();
    }
}

// The screen is drawn anew from the state: the map from its cells, the counters, the log and
// the panel that was open, with the enabling that goes with it.
void TForm1::LoadGame() {
    GameFile::Loaded loaded = file_->Load();
    if (!loaded.error.isEmpty() && report_) {
        report_(loaded.error);
    }
    if (!loaded.game) {
        return;
    }
    loadedFromFile_ = true;
    random_.SetState(loaded.game->extras.randomState);
    colony_.Restore(std::move(loaded.game->state));
    if (chronicle_ != nullptr) {
        chronicle_->Reload(); // the loaded colony's years in place of those shown
    }
    colony_.RefreshCounters();
    if (!colony_.GameStarted()) {
        return; // the screen before the first colony, as start-up left it
    }
    PaintEmptyMap();
    for (int col = 1; col <= colony::kMapSize; ++col) {
        for (int row = 1; row <= colony::kMapSize; ++row) {
            const int kind = colony_.Map(col, row).Kind;
            if (colony::IsBuilding(kind)) {
                DrawBuilding(col, row, static_cast<colony::Kind>(kind));
            }
        }
    }
    ClearLog();
    for (const std::string& line : colony_.Log()) {
        AppendLog(line);
    }
    SetPlayEnabled(true);
    switch (loaded.game->extras.panel) {
    case colony::SavedPanel::Dialog:
        ShowDialog(colony_.DialogCopyTexts());
        break;
    case colony::SavedPanel::Census:
        OpenCensus();
        break;
    case colony::SavedPanel::None:
        break;
    }
}

void TForm1::SaveGame() {
    if (file_ == nullptr) {
        return;
    }
    colony::SaveExtras extras;
    extras.randomState = random_.State();
    if (!Kletka->isHidden()) {
        extras.panel = colony::SavedPanel::Dialog;
        extras.arrowsEnabled = Button2->isEnabled();
    } else if (!GB1->isHidden()) {
        extras.panel = colony::SavedPanel::Census;
    }
    const QString problem = file_->Save([this, &extras](const colony::SaveSink& sink) {
        return colony::WriteSave(colony_.State(), extras, sink);
    });
    if (!problem.isEmpty() && report_) {
        report_(problem);
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    SaveGame();
    event->accept();
}

void TForm1::InitMapView() {
    for (const colony::Kind kind : kBuildingLoadOrder) {
        buildingPictures_[kind] = StartupPicture(kBuildingPicture[kind]);
    }
    PaintEmptyMap();
    colony_.RefreshCounters(); // the counters before the first colony
}

void TForm1::SetPlayEnabled(bool enabled) {
    Button5->setEnabled(enabled);
    SetMenuEnabled(Game, enabled);
    SetMenuEnabled(Stroyka, enabled);
    N2->setEnabled(enabled);
}

// --- Requests of the rules.

void TForm1::PaintEmptyMap() {
    Image3->ResetSurface(kGround);
    QPainter painter(&Image3->Surface());
    painter.setPen(kGrid);
    const int last = Image3->Surface().width() - 1;
    for (int k = 0; k <= colony::kMapSize; ++k) {
        painter.drawLine(colony::kCellPitch * k, 0, colony::kCellPitch * k, last);
        painter.drawLine(0, colony::kCellPitch * k, last, colony::kCellPitch * k);
    }
    Image3->update();
}

void TForm1::DrawBuilding(int col, int row, colony::Kind kind) {
    const colony::TCell& cell = colony_.Map(col, row);
    Image3->DrawPicture(cell.X, cell.Y, buildingPictures_[kind]);
}

void TForm1::DrawEmptyCell(int col, int row) {
    const colony::TCell& cell = colony_.Map(col, row);
    QPainter painter(&Image3->Surface());
    painter.fillRect(QRect(cell.X, cell.Y, colony::kCellSide, colony::kCellSide), kGround);
    Image3->update();
}

void TForm1::SetCounterText(colony::CounterId counter, const std::string& text) {
    counters_[static_cast<std::size_t>(counter)]->setText(FromUtf8(text));
}

void TForm1::SetDialogText(colony::DialogLabel label, const std::string& text) {
    (label == colony::DialogLabel::mest2 ? mest2 : DDohod)->setText(FromUtf8(text));
}

void TForm1::ShowCensusCard(const colony::CensusCard& card) {
    ee->setText(FromUtf8(card.index));
    name->setText(FromUtf8(card.name));
    Label4->setText(FromUtf8(card.age));
    Label7->setText(FromUtf8(card.occupation));
    Label10->setText(FromUtf8(card.status));
    Label12->setText(FromUtf8(card.home));
    Label13->setText(FromUtf8(card.burial));
}

void TForm1::AppendLog(const std::string& line) {
    AppendCentredLine(Memo1, FromUtf8(line));
}

void TForm1::ClearLog() {
    Memo1->clear();
}

void TForm1::EnablePlay() {
    Button5->setEnabled(true);
    SetMenuEnabled(Stroyka, true);
    N2->setEnabled(true);
}

void TForm1::ErrorAlert() {
    QApplication::beep();
}

void TForm1::OpenCellDialog(int col, int row) {
    const std::optional<colony::CellDialogTexts> copy = colony_.TakeDialogCopy(col, row);
    if (copy) {
        ShowDialog(*copy);
    }
}

void TForm1::ShowDialog(const colony::CellDialogTexts& texts) {
    SetPlayEnabled(false);
    Kletka->setTitle(FromUtf8(texts.caption));
    KImag->ShowStretched(buildingPictures_[texts.kind]);
    LLet->setText(FromUtf8(texts.life));
    mest1->setText(FromUtf8(texts.places));
    mest2->setText(FromUtf8(texts.occupied));
    DDohod->setText(FromUtf8(texts.income));
    if (texts.arrowsDisabled) {
        Button2->setEnabled(false);
        Button3->setEnabled(false);
    }
    Kletka->show();
}

// --- Player actions.

void TForm1::NewClick() {
    colony_.NewClick();
    if (chronicle_ != nullptr) {
        chronicle_->Reload();
    }
    SaveGame();
}
void TForm1::DomClick() {
    colony_.DomClick();
    SaveGame();
}
void TForm1::ZakromClick() {
    colony_.ZakromClick();
    SaveGame();
}
void TForm1::PolleClick() {
    colony_.PolleClick();
    SaveGame();
}
void TForm1::StorogkaClick() {
    colony_.StorogkaClick();
    SaveGame();
}
void TForm1::LesopilkaaClick() {
    colony_.LesopilkaaClick();
    SaveGame();
}
void TForm1::KamenolomnyyClick() {
    colony_.KamenolomnyyClick();
    SaveGame();
}
void TForm1::UnichtogitClick() {
    colony_.UnichtogitClick();
    SaveGame();
}
void TForm1::N1Click() {
    colony_.N1Click();
    SaveGame();
}
void TForm1::Button5Click() {
    colony_.Button5Click();
    if (chronicle_ != nullptr) {
        chronicle_->YearAdded();
    }
    SaveGame();
}

void TForm1::ShowChronicle() {
    if (chronicle_ == nullptr) {
        QString why;
        const MakeChronicleView make = LoadChronicle(why);
        if (make == nullptr) {
            if (report_) {
                report_(QStringLiteral("Летопись колонии не открывается: %1").arg(why));
            }
            return;
        }
        chronicle_ = make(colony_.History(), this);
        chronicle_->PlaceBeside(*this);
    }
    QWidget* window = chronicle_->Window();
    window->show();
    window->raise();
    window->activateWindow();
}

void TForm1::Image3MouseDown(int x, int y) {
    // While a panel lies over the map, the strips around it take no presses: the panel relies on
    // the selected cell staying the one it shows.
    if (!Kletka->isHidden() || !GB1->isHidden()) {
        return;
    }
    colony_.MapPress(x, y);
    SaveGame();
}

// The buttons of a hidden panel are out of the player's sight, but assistive technology still
// lists them and can press them; they must do nothing then. "ok" of the census would enable the
// turn and the menus under an open building dialog, "Ок!" would write a stale copy into the
// last cell pressed, and the arrows would move workers that no dialog counts.
void TForm1::Button1Click() {
    if (Kletka->isHidden()) {
        return;
    }
    Kletka->hide();
    colony_.Button1Click();
    Button2->setEnabled(true);
    Button3->setEnabled(true);
    SetPlayEnabled(true);
    SaveGame();
}

void TForm1::Button2Click() {
    if (!Kletka->isHidden()) {
        colony_.Button2Click();
    }
}
void TForm1::Button3Click() {
    if (!Kletka->isHidden()) {
        colony_.Button3Click();
    }
}

void TForm1::VseClick() {
    if (OpenCensus()) {
        SaveGame();
    }
}

bool TForm1::OpenCensus() {
    if (colony_.ColonistCount() == 0) {
        return false;
    }
    SetPlayEnabled(false);
    GB1->show();
    GB1->setTitle(QString::fromUtf8(kCensusCaption));
    // Read anew at every opening and let go right after drawing.
    Image4->DrawPicture(0, 0, ReadPicture(kMenPicture, report_));
    colony_.ShowCensusRecord();
    return true;
}

void TForm1::okClick() {
    if (GB1->isHidden()) {
        return;
    }
    GB1->hide();
    SetPlayEnabled(true);
    SaveGame();
}

void TForm1::Button8Click() {
    if (!GB1->isHidden()) {
        colony_.Button8Click();
    }
}
void TForm1::Button9Click() {
    if (!GB1->isHidden()) {
        colony_.Button9Click();
    }
}

} // namespace olmara
