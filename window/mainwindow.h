// The one window of the game: counters, legend, map, log, menus, turn button and the two panels
// over the map. Every control gives the command of its row of the layout table; the window draws
// what the game shows (shown/shown.h) after every command and carries out the rules' requests.
#pragma once

#include "colony/game.h"
#include "colony/random.h"
#include "layout/controls.h"
#include "layout/keys.h"
#include "pictures.h"
#include "shown/adviser.h"
#include "shown/shown.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QShortcut;
class QTextEdit;

namespace olmara {

class AdviserWindow;
class GameFile;
class ChronicleView;
class GuideWindow;
class KeptWindow;
class MapBox;
class PictureBox;

class TForm1 final : public QMainWindow,
                     public colony::ColonyView,
                     private colony::GameStore,
                     private colony::GameListener {
    Q_OBJECT
public:
    // The pictures that cannot be read at start-up are told to report in one message, and the
    // census picture at each opening that fails; the game goes on without them. With a game file
    // the game goes on from it, when it can be read, and is saved into it; the file must outlive
    // the window.
    TForm1(std::uint64_t seed, ErrorReport report, GameFile* file = nullptr,
           QWidget* parent = nullptr);
    ~TForm1() override;

    const colony::Game& Game() const { return game_; }
    // What the window shows now, the status bar's count of warnings included.
    colony::WindowShown Shown() const { return colony::Shown(game_, advice_.Warnings().size()); }
    // The game was taken from its file at start-up.
    bool LoadedFromFile() const { return loadedFromFile_; }
    // Keeps the game now, as a save point does. A failure is told once until a save succeeds
    // again.
    void SaveGame();

    // F2: opens the chronicle beside this window, or raises it when it is open.
    void ShowChronicle();
    ChronicleView* Chronicle() const { return chronicle_; } // none before the first opening
    // F1 and F3: the guide and the adviser's window beside this one, opened or raised.
    void ShowGuide();
    void ShowAdviser();
    GuideWindow* Guide() const { return guide_; }       // none before the first opening
    AdviserWindow* Adviser() const { return adviser_; } // none before the first opening
    // F4 and the box after a colony was kept aside: the game's file and the colonies kept aside
    // beside it, read anew, to open one of them in place of the one in play.
    void ShowKept();
    KeptWindow* Kept() const { return kept_; } // none before the first opening

    // --- colony::ColonyView
    void PaintEmptyMap() override;
    void DrawBuilding(int col, int row, colony::Kind kind) override;
    void DrawEmptyCell(int col, int row) override;
    // The rules push these texts as they write them, for a view that follows them; this window
    // takes none, as it draws every text from the state once the command has run.
    void SetCounterText(colony::CounterId, const std::string&) override {}
    void SetDialogText(colony::DialogLabel, const std::string&) override {}
    void AppendLog(const std::string& line) override;
    void ClearLog() override;
    void ErrorAlert() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // --- colony::GameStore: into the game file, when there is one.
    void Save(const colony::ColonyState& state) override;
    // Beside the game's file, and the player is told where it went.
    bool KeepAside(const colony::ColonyState& state) override;
    // --- colony::GameListener: a loaded colony is drawn whole from its state.
    void ColonyReplaced() override;

    // A colony from its file in place of the one in play, which is kept aside first when it has
    // lived; the file stays as it was.
    void OpenKept(const QString& path);
    // The colony as it was when that year began, the one in play kept aside first.
    void ReturnToYear(std::int32_t year);
    // Hands a command to the game, then draws what it changed.
    void Run(const colony::Command& command);
    void ReportSaveProblem();
    void DrawWarnings(); // the adviser's window
    // Every control that changed, as the game shows it now.
    void Draw(const colony::WindowShown& shown);
    // And the map and the log anew, as at start-up and after a load.
    void DrawWhole(const colony::WindowShown& shown);
    // Each control gives the command of its row.
    void ConnectControls(const QHash<QString, QWidget*>& controls);
    // Shows one of our windows, placed beside the game at its first opening, and raises it.
    void Reveal(QWidget& window, bool first);
    void FormCreate();
    void LoadGame();
    void FormDestroy();
    void BuildMenus();
    // The window's keys beside the mouse, from their table.
    void MakeKeys();
    void DoKey(layout::KeyDoes does);
    void SetKeyboardUsed(bool used);
    // What a screen reader reads of the counters and of the year just lived.
    void DrawSpoken(const colony::WindowShown& shown);
    void PaintLegend(PictureBox* image, const auto& legend);
    void InitMapView();
    QImage StartupPicture(std::string_view file); // notes each failed file once

    ErrorReport report_;
    QList<PictureFailure> startupFailures_; // told together once the window is made
    GameFile* file_ = nullptr;
    bool loadedFromFile_ = false;
    QString saveProblem_;  // told once the command's drawing is done
    bool running_ = false; // while the game runs a command of this window's
    colony::Pcg32Random random_;
    colony::Game game_;
    colony::Adviser advice_{game_};          // what the adviser's window and the status bar tell
    std::array<QImage, 7> buildingPictures_; // by kind; 0 unused
    ChronicleView* chronicle_ = nullptr;     // a window of its own, owned by this one
    GuideWindow* guide_ = nullptr;           // so are these two
    AdviserWindow* adviser_ = nullptr;
    KeptWindow* kept_ = nullptr;
    QString openingFrom_; // while a colony is opened from this file
    std::optional<std::int32_t> returningTo_; // while the game returns to this year
    QString keptAsideTo_; // where the last colony kept aside went

    // Every control in the order of what the game shows, with what it was last drawn with: a
    // widget of the layout, or a menu's action or an item's.
    struct DrawnControl {
        QWidget* widget = nullptr;
        QAction* action = nullptr;
        const layout::Role* role = nullptr; // none for the menus
        colony::ControlShown drawn;
    };
    std::vector<DrawnControl> drawn_;
    // The keys that give a command of their own, with no control behind them: undo and redo.
    struct CommandKey {
        QShortcut* shortcut = nullptr;
        colony::Command gives;
    };
    std::vector<CommandKey> commandKeys_;
    std::vector<std::string> keysDrawn_;
    colony::Kind dialogPictureDrawn_ = colony::bkNone;

    // Controls of the layout that are more than their row: the pictures, the log and the keys,
    // found by what they show, the content panel and the year's counter.
    MapBox* map_ = nullptr;
    PictureBox* censusPicture_ = nullptr;
    PictureBox* dialogPicture_ = nullptr;
    QWidget* content_ = nullptr; // layout::kContentPanel
    QTextEdit* log_ = nullptr;
    QLabel* keys_ = nullptr;
    QLabel* year_ = nullptr; // the year's counter, which also tells what the year brought
    // Whether the keyboard is in use: from a key pressed in the window until a mouse press there.
    // Only then are the map's cursor and the keyboard's focus drawn.
    bool keyboardUsed_ = false;
    QStringList turnLines_; // the log's lines of the command running
};

} // namespace olmara
