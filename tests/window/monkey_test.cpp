// Seeded random play through the real window: clicks and double clicks of every mouse button
// delivered to the window as the system delivers them, so whatever lies under the pointer takes
// them; menus opened on the menu bar and chosen from; keys; menu commands and buttons pressed
// the way a screen reader presses them, which reaches also those the player cannot (a disabled
// menu's items, a hidden panel's buttons). After every action the colony's book-keeping, the
// enabling of the controls and the panels over the map are checked; an action on a disabled or
// hidden control must change nothing at all. A failure names its seed;
//   OLMARA_MONKEY_SEED=N      replays that one run,
//   OLMARA_MONKEY_RUNS=R      plays R runs (default 3),
//   OLMARA_MONKEY_ACTIONS=A   of A actions each (default 1500).
// ctest stops the program after two minutes; run it directly for a long run.
#include "env.h"
#include "harness.h"
#include "invariants.h"
#include "layout/controls.h"
#include "press_point.h"
#include "shown/shown.h"
#include "widgets.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace olmara::test;
using colony::EnvOr;
using colony::OpenDialog;

namespace {

// The cell a press at this picture pixel hits: the grid line right of and below a cell is its
// own, the picture's left column and top row belong to none.
int CellOf(int pixel) {
    return pixel >= 1 && pixel < colony::kMapPixels
               ? (pixel + colony::kCellSide) / colony::kCellPitch
               : 0;
}

struct MenuCommand {
    const char* menu; // the menu bar entry it is reached through
    const char* item; // nullptr: the entry is the command itself
};
constexpr MenuCommand kCommands[] = {
    {"Game", "New"},
    {"Stroyka", "Dom"},
    {"Stroyka", "Zakrom"},
    {"Stroyka", "Polle"},
    {"Stroyka", "Storogka"},
    {"Stroyka", "Lesopilkaa"},
    {"Stroyka", "Kamenolomnyy"},
    {"Stroyka", "Unichtogit"},
    {"Stroyka", "N1"},
    {"N2", nullptr},
};
constexpr const char* kBarEntries[] = {"Game", "Stroyka", "N2"};
constexpr const char* kButtons[] = {"Button1", "Button2", "Button3", "Button5",
                                    "Button8", "Button9", "ok"};
constexpr Qt::MouseButton kMouseButtons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton,
                                             Qt::BackButton, Qt::ForwardButton};

std::string Str(const QString& s) {
    return s.toStdString();
}

// Sees every press that reaches the map and every opening of the building dialog, also when
// one double click closes a panel with its first click and opens the dialog with its second.
class PressWatcher : public QObject {
public:
    PressWatcher(QWidget* map, QWidget* dialog, QWidget* census)
        : map_(map), dialog_(dialog), census_(census) {
        map_->installEventFilter(this);
        dialog_->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == map_ &&
            (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)) {
            last_ = static_cast<QMouseEvent*>(event)->position().toPoint();
            underPanel += dialog_->isVisible() || census_->isVisible() ? 1 : 0;
        } else if (watched == dialog_ && type == QEvent::Show) {
            ++dialogsOpened;
            // The press that opened it names the cell, by the map's own geometry.
            openedOn =
                last_
                    ? std::optional<OpenDialog>(OpenDialog{CellOf(last_->x()), CellOf(last_->y())})
                    : std::nullopt;
            opened = true;
        }
        return false;
    }

    bool opened = false;
    std::optional<OpenDialog> openedOn;
    long long underPanel = 0;
    long long dialogsOpened = 0;

private:
    QWidget* map_;
    QWidget* dialog_;
    QWidget* census_;
    std::optional<QPoint> last_;
};

// One run: a window of its own and a player who clicks wherever they like.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed)
        : game_(seed * 2654435761ULL + 7), pick_(seed), form_(&game_.Open()),
          map_(game_.Find<QWidget>("Image3")), kletka_(game_.Find<QGroupBox>("Kletka")),
          census_(game_.Find<QGroupBox>("GB1")), presses_(map_, kletka_, census_) {
        // Looked up once: a search by name walks the whole window.
        for (const char* name : kButtons) {
            buttons_[name] = game_.Find<QPushButton>(name);
        }
        for (const char* entry : kBarEntries) {
            entries_[entry] = form_->findChild<QAction*>(QString::fromLatin1(entry));
        }
        for (const MenuCommand& c : kCommands) {
            commands_.push_back({entries_.at(c.menu),
                                 c.item == nullptr ? entries_.at(c.menu)
                                                   : game_.Find<QMenu>(c.menu)->findChild<QAction*>(
                                                         QString::fromLatin1(c.item))});
        }
        memo_ = game_.Find<QTextEdit>("Memo1");
        index_ = game_.Find<QLabel>("ee");
        for (const char* picture : {"Image3", "Image4", "KImag"}) {
            pictures_.push_back(game_.Find<olmara::PictureBox>(picture));
        }
        labels_ = form_->findChildren<QLabel*>();
        controls_ = form_->findChildren<QWidget*>();
        for (const olmara::layout::Control& row : olmara::layout::Controls()) {
            shown_[std::string(row.name)] = {game_.Find<QWidget>(std::string(row.name).c_str()),
                                             nullptr, row.role.shows};
        }
        const auto action = [this](std::string_view name) {
            return Control{nullptr, form_->findChild<QAction*>(QString::fromLatin1(name)),
                           olmara::layout::Shows::Own};
        };
        for (const olmara::layout::Menu& menu : olmara::layout::Menus()) {
            shown_[std::string(menu.name)] = action(menu.name);
        }
        for (const olmara::layout::MenuItem& item : olmara::layout::MenuItems()) {
            shown_[std::string(item.name)] = action(item.name);
        }
    }

    // Plays `actions` actions; the first broken rule ends the run with a message naming it.
    std::optional<std::string> Play(std::int64_t actions) {
        for (std::int64_t i = 0; i < actions; ++i) {
            disabledTarget_ = false;
            presses_.opened = false;
            const bool censusBefore = CensusShown();
            const std::string what = Act();
            Remember(what);
            censusOpened += !censusBefore && CensusShown() ? 1 : 0;
            if (!DialogShown()) {
                dialog_.reset();
            } else if (presses_.opened) {
                dialog_ = presses_.openedOn;
            }
            colonyMade_ = colonyMade_ || game_.Rules().ColonistCount() > 0;
            if (auto problem = Check()) {
                return "action " + std::to_string(i) + " (" + what + "), year " +
                       std::to_string(game_.Rules().Counters()[colony::CounterId::God]) + ": " +
                       *problem + "\n  last actions: " + Recent();
            }
        }
        return std::nullopt;
    }

    // FNV-1a over the final snapshot: printed per seed, so that a change meant to keep the game's
    // behaviour can be checked against the figures from before it.
    std::uint64_t Digest() const {
        std::uint64_t h = 14695981039346656037ULL;
        for (const auto& [name, bytes] : Snapshot()) {
            for (const char ch : bytes) {
                h = (h ^ static_cast<unsigned char>(ch)) * 1099511628211ULL;
            }
        }
        return h;
    }

    long long UnderPanel() const { return presses_.underPanel; }
    long long DialogsOpened() const { return presses_.dialogsOpened; }
    long long checks = 0;
    long long onDisabled = 0; // or hidden
    long long censusOpened = 0;
    long long turns = 0;

private:
    std::int32_t Pick(std::int32_t n) { return pick_.Random(n); }
    bool Chance(std::int32_t percent) { return Pick(100) < percent; }

    bool DialogShown() const { return kletka_->isVisible(); }
    bool CensusShown() const { return census_->isVisible(); }

    // --- Delivering input as the system does: to the window, at a point of it.

    QPoint InForm(const QWidget* w, QPoint p) const { return w->mapTo(form_, p); }

    // Notes a disabled control under the point before the input arrives there.
    void Aim(QPoint formPoint) {
        if (const QWidget* under = form_->childAt(formPoint); under && !under->isEnabled()) {
            NoteDisabled();
        }
    }

    void ClickAt(QPoint formPoint, Qt::MouseButton button, bool twice) {
        Aim(formPoint);
        if (twice) {
            QTest::mouseDClick(form_->windowHandle(), button, {}, formPoint);
        } else {
            QTest::mouseClick(form_->windowHandle(), button, {}, formPoint);
        }
        // The log's own context menu (copy, select all) is not the game's; close it.
        if (!inMenuBar_) {
            ClosePopups();
        }
    }

    Qt::MouseButton AnyButton() {
        return Chance(60) ? Qt::LeftButton : kMouseButtons[Pick(std::size(kMouseButtons))];
    }

    // --- The player's moves.

    std::string Act() {
        const std::int32_t roll = Pick(100);
        if (DialogShown()) {
            if (roll < 30) {
                return Button("Button3");
            }
            if (roll < 45) {
                return Button("Button2");
            }
            if (roll < 60) {
                return Button("Button1");
            }
        } else if (CensusShown()) {
            if (roll < 30) {
                return Button("Button9");
            }
            if (roll < 45) {
                return Button("Button8");
            }
            if (roll < 60) {
                return Button("ok");
            }
        } else if (!colonyMade_ && roll < 30) {
            return FromMenuBar("Game");
        }
        const std::int32_t other = Pick(100);
        if (other < 40) {
            return PressMap();
        }
        if (other < 58) {
            return FromMenuBar(kBarEntries[Pick(std::size(kBarEntries))]);
        }
        if (other < 68) {
            // Seldom: a screen reader's press of a button ends in a click only after a tenth of
            // a second of showing the button down.
            return Chance(4) ? PressButtonAsScreenReader() : PressCommandAsScreenReader();
        }
        if (other < 80) {
            return Button("Button5");
        }
        if (other < 92) {
            return Button(kButtons[Pick(std::size(kButtons))]);
        }
        if (other < 96) {
            return ClickAnywhere();
        }
        return PressKey();
    }

    // A press anywhere on the map picture, often on the grid lines and the outer border. Under
    // a panel it lands on the panel, as it would on the screen.
    std::string PressMap() {
        auto coordinate = [this] { return colony::PressCoordinate(pick_); };
        QPoint p(coordinate(), coordinate());
        if (const std::vector<QPoint> built = Buildings(); !built.empty() && Chance(35)) {
            // Somewhere on a building's pitch, its right and bottom grid lines included.
            p = built[Pick(static_cast<std::int32_t>(built.size()))] +
                QPoint(Pick(colony::kCellPitch), Pick(colony::kCellPitch));
        }
        const Qt::MouseButton button = AnyButton();
        const bool twice = Chance(20);
        ClickAt(InForm(map_, p), button, twice);
        return std::string(twice ? "double click" : "press") + " of button " +
               std::to_string(static_cast<int>(button)) + " on the map at " +
               std::to_string(p.x()) + "," + std::to_string(p.y());
    }

    std::vector<QPoint> Buildings() const {
        std::vector<QPoint> corners;
        for (int col = 1; col <= colony::kMapSize; ++col) {
            for (int row = 1; row <= colony::kMapSize; ++row) {
                if (game_.Rules().Map(col, row).Kind != colony::bkNone) {
                    corners.push_back(CellCorner(col, row));
                }
            }
        }
        return corners;
    }

    // A click in the middle of a button, or of whatever covers its place when it is hidden.
    std::string Button(const char* name) {
        QPushButton* b = buttons_.at(name);
        const bool twice = Chance(5);
        const std::string what = std::string(twice ? "double click on " : "click on ") + name +
                                 (b->isVisible() ? "" : " (hidden)") +
                                 (b->isEnabled() ? "" : " (disabled)");
        if (name == std::string("Button5") && b->isVisible() && b->isEnabled()) {
            ++turns;
        }
        ClickAt(InForm(b, b->rect().center()), Chance(85) ? Qt::LeftButton : AnyButton(), twice);
        return what;
    }

    std::string ClickAnywhere() {
        const QWidget* client = form_->centralWidget();
        const QPoint p(Pick(client->width()), Pick(client->height()));
        ClickAt(InForm(client, p), AnyButton(), Chance(20));
        return "click in the window at " + std::to_string(p.x()) + "," + std::to_string(p.y());
    }

    // The game has no keys of its own, but Qt's controls have: a focused button takes the space
    // bar, the focus moves with the tab key, the menu bar may take the arrows.
    std::string PressKey() {
        constexpr Qt::Key keys[] = {Qt::Key_Space, Qt::Key_Return,  Qt::Key_Enter, Qt::Key_Escape,
                                    Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Left,  Qt::Key_Right,
                                    Qt::Key_Up,    Qt::Key_Down,    Qt::Key_Alt,   Qt::Key_F10,
                                    Qt::Key_Menu,  Qt::Key_A};
        const Qt::Key key = keys[Pick(std::size(keys))];
        const QWidget* focus = QApplication::focusWidget();
        const std::string what = "key " + Str(QKeySequence(key).toString()) + " to " +
                                 (focus != nullptr ? Str(focus->objectName()) : "nothing");
        QTest::keyClick(form_->windowHandle(), key);
        ClosePopups();
        return what;
    }

    // A menu that keys or a click opened, left open, would take the next input.
    void ClosePopups() {
        for (int i = 0; i < 3 && QApplication::activePopupWidget() != nullptr; ++i) {
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        }
    }

    // Clicks the entry on the menu bar; from the menu it opens, chooses an item or closes it.
    std::string FromMenuBar(const char* entry) {
        QMenuBar* bar = form_->menuBar();
        QAction* action = entries_.at(entry);
        const QPoint title = InForm(bar, bar->actionGeometry(action).center());
        if (!action->isEnabled()) {
            NoteDisabled();
        }
        inMenuBar_ = true;
        ClickAt(title, Qt::LeftButton, false);
        inMenuBar_ = false;
        std::string what = std::string("menu bar ") + entry;
        if (QWidget* popup = QApplication::activePopupWidget()) {
            auto* menu = qobject_cast<QMenu*>(popup);
            const QList<QAction*> items = menu != nullptr ? menu->actions() : QList<QAction*>();
            if (items.isEmpty() || Chance(10)) {
                QTest::keyClick(popup, Qt::Key_Escape);
                what += ", closed";
            } else {
                QAction* item = items[Pick(static_cast<std::int32_t>(items.size()))];
                QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, {},
                                  menu->actionGeometry(item).center());
                what += ", " + Str(item->objectName());
            }
        }
        return what;
    }

    // Assistive technology lists every menu command, also those of a disabled menu, and can
    // press any of them; a command whose menu is disabled must be out of reach all the same.
    std::string PressCommandAsScreenReader() {
        const auto [entry, action] = commands_[Pick(static_cast<std::int32_t>(commands_.size()))];
        if (!entry->isEnabled() || !action->isEnabled()) {
            NoteDisabled();
        }
        QAccessibleInterface* node = AccessibleNode(action);
        if (node == nullptr || node->actionInterface() == nullptr) {
            missingAccessible_ = true;
            return std::string("screen reader finds no ") + Str(action->objectName());
        }
        node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
        return std::string("screen reader presses ") + Str(action->objectName());
    }

    // A screen reader lists the buttons of a hidden panel as well, and can press them.
    std::string PressButtonAsScreenReader() {
        QPushButton* b = buttons_.at(kButtons[Pick(std::size(kButtons))]);
        const std::string what = "screen reader presses " + Str(b->objectName()) +
                                 (b->isVisible() ? "" : " (hidden)") +
                                 (b->isEnabled() ? "" : " (disabled)");
        if (!b->isVisible() || !b->isEnabled()) {
            NoteDisabled();
        }
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(b);
        if (node == nullptr || node->actionInterface() == nullptr) {
            missingAccessible_ = true;
            return what;
        }
        node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        if (b->isDown()) {
            QTest::qWait(120);
        }
        return what;
    }

    // The accessible item of a menu command, found as a screen reader walks the menu bar.
    QAccessibleInterface* AccessibleNode(const QAction* action) const {
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(form_->menuBar());
        if (bar == nullptr) {
            return nullptr;
        }
        for (int i = 0; i < bar->childCount(); ++i) {
            QAccessibleInterface* entry = bar->child(i);
            if (entry == nullptr) {
                continue;
            }
            if (entry->object() == action) {
                return entry;
            }
            for (int m = 0; m < entry->childCount(); ++m) {
                QAccessibleInterface* menu = entry->child(m);
                for (int k = 0; menu != nullptr && k < menu->childCount(); ++k) {
                    QAccessibleInterface* item = menu->child(k);
                    if (item != nullptr && item->object() == action) {
                        return item;
                    }
                }
            }
        }
        return nullptr;
    }

    // --- What must hold after every action.

    bool Enabled(const char* name) const { return buttons_.at(name)->isEnabled(); }
    bool MenuEnabled(const char* name) const { return entries_.at(name)->isEnabled(); }

    // Called before the input goes out: what the game and the window look like untouched.
    void NoteDisabled() {
        if (!disabledTarget_) {
            disabledTarget_ = true;
            snapshot_ = Snapshot();
        }
    }

    std::optional<std::string> Check() {
        ++checks;
        if (missingAccessible_) {
            return "a menu command or a button is missing for assistive technology";
        }
        if (QApplication::activePopupWidget() != nullptr) {
            return "a menu is still open";
        }
        if (disabledTarget_) {
            ++onDisabled;
            if (const std::string changed = Changed(snapshot_, Snapshot()); !changed.empty()) {
                return "an action on a disabled or hidden control changed: " + changed;
            }
        }
        const bool dialog = DialogShown();
        const bool census = CensusShown();
        if (dialog && census) {
            return "the building dialog and the census are shown together";
        }
        if (dialog && !dialog_) {
            return "the building dialog opened without a press on a cell";
        }
        auto r = colony::ColonyIsConsistent(game_.Rules(), dialog ? dialog_ : std::nullopt);
        if (!r) {
            return std::string(r.message());
        }

        const bool panel = dialog || census;
        const bool play = !panel && colonyMade_;
        const struct {
            const char* name;
            bool enabled;
            bool expected;
        } states[] = {
            {"Х О Д", Enabled("Button5"), play},
            {"Игра", MenuEnabled("Game"), !panel},
            {"Стройка", MenuEnabled("Stroyka"), play},
            {"Перепись населения", MenuEnabled("N2"), play},
            {"Ок!", Enabled("Button1"), true},
            {"census ok", Enabled("ok"), true},
            {"census <<<", Enabled("Button8"), true},
            {"census >>>", Enabled("Button9"), true},
        };
        for (const auto& s : states) {
            if (s.enabled != s.expected) {
                return std::string(s.name) + (s.enabled ? " is enabled" : " is disabled") +
                       (dialog   ? " with the building dialog shown"
                        : census ? " with the census shown"
                                 : (colonyMade_ ? " in play" : " before the first colony"));
            }
        }
        bool arrowsOff = false;
        if (dialog) {
            const colony::TCell& cell = game_.Rules().Map(dialog_->col, dialog_->row);
            arrowsOff = cell.Kind == colony::bkHouse || cell.Kind == colony::bkGranary;
            if (game_.Rules().SelCol() != dialog_->col || game_.Rules().SelRow() != dialog_->row) {
                return "the selection left the cell " + std::to_string(dialog_->col) + "," +
                       std::to_string(dialog_->row) + " whose dialog is shown";
            }
            if (kletka_->title() != QString::fromStdString(cell.Title.Utf8())) {
                return "the dialog's caption " + Str(kletka_->title()) + " is not its cell's";
            }
        }
        if (Enabled("Button2") == arrowsOff || Enabled("Button3") == arrowsOff) {
            return std::string("the arrows are ") + (arrowsOff ? "enabled" : "disabled") +
                   (dialog ? " in this dialog" : " with no dialog shown");
        }
        if (census) {
            const std::int32_t index = game_.Rules().CensusIndex();
            if (index < 1 || index > game_.Rules().ColonistCount() ||
                index_->text() != QString::number(index)) {
                return "the census shows " + Str(index_->text()) + " for the index " +
                       std::to_string(index);
            }
        }
        return DiffersFromShown();
    }

    // Every control of the window, the log's lines and the map's cells as the game says the
    // window shows them.
    std::optional<std::string> DiffersFromShown() const {
        const colony::Game& game = form_->Game();
        const colony::WindowShown shown = colony::Shown(game, game.Warnings().size());
        for (const colony::ControlShown& c : shown.controls) {
            const std::string name(c.name);
            const Control& control = shown_.at(name);
            std::optional<QString> text;
            bool enabled = true;
            bool visible = true;
            if (control.action != nullptr) {
                text = control.action->text();
                enabled = control.action->isEnabled();
                visible = control.action->isVisible();
            } else {
                if (const auto* label = qobject_cast<const QLabel*>(control.widget)) {
                    text = label->text();
                } else if (const auto* button = qobject_cast<const QPushButton*>(control.widget)) {
                    text = button->text();
                } else if (const auto* box = qobject_cast<const QGroupBox*>(control.widget)) {
                    text = box->title();
                }
                enabled = control.widget->isEnabled();
                visible = !control.widget->isHidden();
            }
            if (control.shows == olmara::layout::Shows::Keys) {
                // The fullest of the keys that fits the part.
                if (std::find(shown.keys.begin(), shown.keys.end(), Str(text.value_or(""))) ==
                    shown.keys.end()) {
                    return name + " shows the keys " + Str(text.value_or("")) + ", not the game's";
                }
            } else if (text && Str(*text) != c.text) {
                return name + " shows " + Str(*text) + " where the game shows " + c.text;
            }
            if (enabled != c.enabled || visible != c.shown) {
                return name + " is " + (enabled ? "enabled" : "disabled") + " and " +
                       (visible ? "shown" : "hidden") + ", the game has it " +
                       (c.enabled ? "enabled" : "disabled") + " and " +
                       (c.shown ? "shown" : "hidden");
            }
        }
        QStringList lines;
        if (shown.log) {
            for (const std::string& line : *shown.log) {
                lines.append(QString::fromStdString(line));
            }
        } else {
            lines = QString::fromStdString(shown.Find("Memo1")->text).split(u'\n');
        }
        if (const QStringList memo = game_.LogLines(); memo != lines) {
            return "the log shows " + std::to_string(memo.size()) + " lines ending \"" +
                   Str(memo.value(memo.size() - 1)) + "\", the game " +
                   std::to_string(lines.size()) + " ending \"" +
                   Str(lines.value(lines.size() - 1)) + "\"";
        }
        const QImage& map = pictures_.front()->Surface();
        for (int col = 1; col <= colony::kMapSize; ++col) {
            for (int row = 1; row <= colony::kMapSize; ++row) {
                const colony::Kind kind = shown.map[(col - 1) * colony::kMapSize + row - 1];
                const QColor expected = kind == colony::bkNone
                                            ? QColor(QRgb(olmara::layout::kGround))
                                            : PictureColour(QString::fromLatin1(
                                                  olmara::layout::kBuildingPicture[kind].data()));
                if (map.pixelColor(CellCorner(col, row)) != expected) {
                    return "the map's cell " + std::to_string(col) + "," + std::to_string(row) +
                           " is not the game's kind " + std::to_string(int{kind});
                }
            }
        }
        return std::nullopt;
    }

    // Everything an action could change, in the rules and on the screen, part by part.
    using Parts = std::vector<std::pair<const char*, std::string>>;
    Parts Snapshot() const {
        const colony::Colony& rules = game_.Rules();
        Parts parts;
        std::string s;
        // Raw bytes: compared, never read.
        auto add = [&s](auto v) { s.append(reinterpret_cast<const char*>(&v), sizeof v); };
        auto part = [&](const char* name) { parts.emplace_back(name, std::exchange(s, {})); };
        for (int i = 0; i < colony::kCounterCount; ++i) {
            add(rules.Counters()[static_cast<colony::CounterId>(i)]);
        }
        part("counters");
        add(rules.ColonistCount());
        for (std::int32_t slot = 1; slot <= rules.ColonistCount(); ++slot) {
            const colony::TColonist& c = rules.Colonist(slot);
            s += c.Job.Utf8();
            add(c.Age);
            add(c.Lifespan);
            add(c.Alive);
        }
        part("colonists");
        for (int col = 1; col <= colony::kMapSize; ++col) {
            for (int row = 1; row <= colony::kMapSize; ++row) {
                const colony::TCell& t = rules.Map(col, row);
                add(t.Kind);
                add(t.Life);
                add(t.Occupied);
                add(t.Income);
            }
        }
        part("map cells");
        for (const auto v : {rules.PendingCommand(), rules.CensusIndex(), rules.DialogOccupied(),
                             rules.DialogIncome(), rules.HousingCapacity(), rules.HousedCount()}) {
            add(v);
        }
        add(rules.SelCol());
        add(rules.SelRow());
        part("pending command, selection and modes");
        s = Str(memo_->toPlainText());
        part("log");
        for (const QLabel* label : labels_) {
            s += Str(label->text()) + "|";
        }
        part("label texts");
        // The window's own controls; a context menu of the log lives in a window of its own.
        for (const QWidget* w : controls_) {
            s += w->isVisible() ? 'v' : 'h';
            s += w->isEnabled() ? 'e' : 'd';
        }
        part("shown and enabled controls");
        for (const auto& [entry, item] : commands_) {
            s += entry->isEnabled() ? 'e' : 'd';
            s += item->isEnabled() ? 'e' : 'd';
        }
        part("enabled menus");
        for (const olmara::PictureBox* picture : pictures_) {
            const QImage& surface = picture->Surface();
            add(qHashBits(surface.constBits(), static_cast<size_t>(surface.sizeInBytes())));
        }
        part("pictures");
        return parts;
    }

    static std::string Changed(const Parts& before, const Parts& after) {
        std::string changed;
        for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
            if (before[i].second != after[i].second) {
                changed += (changed.empty() ? "" : ", ") + std::string(before[i].first);
            }
        }
        return changed;
    }

    void Remember(const std::string& what) {
        recent_.push_back(what);
        if (recent_.size() > 8) {
            recent_.pop_front();
        }
    }
    std::string Recent() const {
        std::string r;
        for (const std::string& w : recent_) {
            r += (r.empty() ? "" : "; ") + w;
        }
        return r;
    }

    Game game_;
    colony::Pcg32Random pick_;
    olmara::TForm1* form_;
    QWidget* map_;
    QGroupBox* kletka_;
    QGroupBox* census_;
    PressWatcher presses_;
    std::map<std::string, QPushButton*> buttons_;
    // Every control by its name: a widget of the layout, or a menu's action or an item's.
    struct Control {
        QWidget* widget = nullptr;
        QAction* action = nullptr;
        olmara::layout::Shows shows = olmara::layout::Shows::Own;
    };
    std::map<std::string, Control> shown_;
    std::map<std::string, QAction*> entries_;
    std::vector<std::pair<QAction*, QAction*>> commands_; // menu bar entry, command
    QTextEdit* memo_;
    QLabel* index_;
    std::vector<const olmara::PictureBox*> pictures_;
    QList<QLabel*> labels_;            // the window's own, made with it
    QList<QWidget*> controls_;         // as well
    std::optional<OpenDialog> dialog_; // as this test saw it open
    bool colonyMade_ = false;
    bool disabledTarget_ = false;
    bool missingAccessible_ = false;
    bool inMenuBar_ = false;
    Parts snapshot_;
    std::deque<std::string> recent_;
};

QtMessageHandler previousHandler = nullptr;

// The offscreen platform warns of every popup it cannot raise or grab the keyboard for.
void QuietOffscreenWarnings(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
    if (!message.startsWith(QStringLiteral("This plugin does not support")) && previousHandler) {
        previousHandler(type, context, message);
    }
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { previousHandler = qInstallMessageHandler(QuietOffscreenWarnings); }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }
    void randomPlayThroughTheWindow();
};

void MonkeyTest::randomPlayThroughTheWindow() {
    const std::int64_t actions = EnvOr("OLMARA_MONKEY_ACTIONS", 1500);
    const std::int64_t only = EnvOr("OLMARA_MONKEY_SEED", -1);
    const std::int64_t runs = only >= 0 ? 1 : EnvOr("OLMARA_MONKEY_RUNS", 3);
    long long checks = 0, onDisabled = 0, underPanel = 0, dialogs = 0, census = 0, turns = 0;
    for (std::int64_t r = 0; r < runs; ++r) {
        const auto seed = static_cast<std::uint64_t>(only >= 0 ? only : 500 + r);
        Monkey monkey(seed);
        if (const auto failure = monkey.Play(actions)) {
            QFAIL(qPrintable(QString::fromStdString(
                "seed " + std::to_string(seed) + ", " + *failure +
                "\n  replay with OLMARA_MONKEY_SEED=" + std::to_string(seed))));
        }
        qInfo("monkey digest: seed %llu, %016llx", static_cast<unsigned long long>(seed),
              static_cast<unsigned long long>(monkey.Digest()));
        checks += monkey.checks;
        onDisabled += monkey.onDisabled;
        underPanel += monkey.UnderPanel();
        dialogs += monkey.DialogsOpened();
        census += monkey.censusOpened;
        turns += monkey.turns;
    }
    qInfo("monkey: %lld runs, %lld actions, %lld checks, %lld on disabled or hidden controls, "
          "%lld map presses under a panel, %lld dialogs and %lld censuses opened, %lld turns",
          static_cast<long long>(runs), static_cast<long long>(runs * actions), checks, onDisabled,
          underPanel, dialogs, census, turns);
    // Play that never reached the panels tried nothing of what matters most here.
    if (actions >= 1000) {
        QVERIFY(dialogs > 0 && census > 0 && onDisabled > 0 && underPanel > 0);
    }
}

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
