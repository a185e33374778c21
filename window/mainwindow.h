// The one window of the game: counters, legend, map, log, menus, turn button and the two panels
// over the map. It turns every player action into a command of the game, carries out the rules'
// requests, and draws the open panel and the enabling as the state says.
#pragma once

#include "colony/game.h"
#include "colony/random.h"
#include "pictures.h"
#include "shown/adviser.h"

#include <QMainWindow>

#include <array>
#include <cstdint>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTextEdit;

namespace olmara {

class AdviserWindow;
class GameFile;
class ChronicleView;
class GuideWindow;
class KeptWindow;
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

    const colony::Colony& Rules() const { return game_.Rules(); }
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
    void SetCounterText(colony::CounterId counter, const std::string& text) override;
    void SetDialogText(colony::DialogLabel label, const std::string& text) override;
    void ShowCensusCard(const colony::CensusCard& card) override;
    void AppendLog(const std::string& line) override;
    void ClearLog() override;
    void ErrorAlert() override;

    // --- Handlers of the controls and menu items.
    void NewClick();
    void DomClick();
    void ZakromClick();
    void PolleClick();
    void StorogkaClick();
    void LesopilkaaClick();
    void KamenolomnyyClick();
    void UnichtogitClick();
    void N1Click();
    void VseClick();
    void Button5Click();
    void Image3MouseDown(int x, int y);
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void okClick();
    void Button8Click();
    void Button9Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // --- colony::GameStore: into the game file, when there is one.
    void Save(const colony::ColonyState& state) override;
    // Beside the game's file, and the player is told where it went.
    bool KeepAside(const colony::ColonyState& state) override;
    // --- colony::GameListener: a new or loaded colony is drawn whole from its state.
    void ColonyReplaced() override;

    // A colony from its file in place of the one in play, which is kept aside first when it has
    // lived; the file stays as it was.
    void OpenKept(const QString& path);
    // Hands a command to the game, then draws what it changed.
    void Run(const colony::Command& command);
    void ReportSaveProblem();
    void DrawWarnings(); // the count in the status bar and the adviser's window
    // Shows one of our windows, placed beside the game at its first opening, and raises it.
    void Reveal(QWidget& window, bool first);
    void FormCreate();
    void LoadGame();
    void DrawPanel();    // the panel the state says is open, filled from the state
    void DrawEnabling(); // the turn button, the three menus and the dialog's arrows
    void ShowDialog(const colony::CellDialogTexts& texts);
    void ShowCensus();
    void FormDestroy();
    void BuildMenus();
    void PaintLegend(PictureBox* image, const auto& legend);
    void InitMapView();
    QImage StartupPicture(std::string_view file); // notes each failed file once

    ErrorReport report_;
    QList<PictureFailure> startupFailures_; // told together once the window is made
    GameFile* file_ = nullptr;
    bool loadedFromFile_ = false;
    QString saveProblem_; // told once the command's drawing is done
    colony::Pcg32Random random_;
    colony::Game game_;
    colony::Adviser advice_{game_}; // what the adviser's window and the status bar tell
    std::array<QImage, 7> buildingPictures_; // by kind; 0 unused
    ChronicleView* chronicle_ = nullptr;     // a window of its own, owned by this one
    GuideWindow* guide_ = nullptr;           // so are these two
    AdviserWindow* adviser_ = nullptr;
    KeptWindow* kept_ = nullptr;
    QString openingFrom_; // while a colony is opened from this file
    QString keptAsideTo_; // where the last colony kept aside went

    // Controls of the layout, by their names.
    PictureBox* Image1 = nullptr;
    PictureBox* Image2 = nullptr;
    PictureBox* Image3 = nullptr;
    PictureBox* Image4 = nullptr;
    PictureBox* KImag = nullptr;
    std::array<QLabel*, colony::kCounterCount> counters_{}; // by CounterId
    QWidget* Panel2 = nullptr; // the counters, the map, the log and the turn button
    QTextEdit* Memo1 = nullptr;
    QLabel* StatusBar1Panel1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button8 = nullptr;
    QPushButton* Button9 = nullptr;
    QPushButton* ok = nullptr;
    QGroupBox* Kletka = nullptr;
    QGroupBox* GB1 = nullptr;
    QLabel* LLet = nullptr;
    QLabel* mest1 = nullptr;
    QLabel* mest2 = nullptr;
    QLabel* DDohod = nullptr;
    QLabel* ee = nullptr;
    QLabel* name = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QMenu* Game = nullptr;
    QMenu* Stroyka = nullptr;
    QAction* N2 = nullptr;
};

} // namespace olmara
