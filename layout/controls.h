// The window's fixed layout as data: every control's name, kind, parent, place, size, text,
// font, colours, alignment, edges and hint; the menu bar; the legend pictures. No toolkit here:
// the desktop window and the page both read these tables.
#pragma once

#include "colony/captions.h"
#include "colony/game.h"
#include "colony/state.h"
#include "colony/tr.h"
#include "colony/types.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace olmara::layout {

// "MS Sans Serif" is not on Linux; this is its closest stand-in of the same sizes.
inline constexpr std::string_view kSansFamily = "Liberation Sans";
inline constexpr std::string_view kSerifFamily = "Times New Roman";
// Its metric twin, which fontconfig puts in its place where it is missing.
inline constexpr std::string_view kSerifStandIn = "Liberation Serif";
inline constexpr int kWindowFontPixels = 11;

inline constexpr int kClientWidth = 692;
inline constexpr int kClientHeight = 425;

enum class Kind : std::uint8_t {
    Panel,
    Picture,
    StretchPicture,
    Label,
    StaticText, // a label that may have a border of its own
    Memo,
    Button,
    GroupBox,
    StatusBar,
    StatusPart, // width 0: the rest of the bar
};

enum class Face : std::uint8_t { Inherit, Sans, Serif };

struct Font {
    Face face = Face::Inherit;
    int pixels = 0;
    bool bold = false;
};

// 0xRRGGBB; kParentColour keeps the parent's.
using Rgb = std::uint32_t;
inline constexpr Rgb kParentColour = 0x1000000;

enum class Align : std::uint8_t { LeftTop, RightTop, CentreTop, Centre };

enum class Bevel : std::uint8_t { None, Raised, Lowered };

// A panel: an outer bevel, a border of the panel's colour, an inner bevel, each of its own
// width, and optionally a one-pixel line outside everything.
struct PanelEdges {
    Bevel outer = Bevel::None;
    int outerWidth = 1;
    int border = 0;
    Bevel inner = Bevel::None;
    int innerWidth = 1;
    bool singleLine = false;
};

// What a control shows when it is not its own text of this table: a counter, a text of the
// building dialog or of the census card, a picture the game chooses, the log, the map or the keys.
// A text of a closed panel is its own.
enum class Shows : std::uint8_t {
    Own,
    Counter,
    DialogCaption,
    DialogLife,
    DialogPlaces,
    DialogOccupied,
    DialogIncome,
    DialogPicture,
    CensusCaption,
    CensusIndex,
    CensusName,
    CensusAge,
    CensusOccupation,
    CensusStatus,
    CensusHome,
    CensusBurial,
    CensusPicture,
    Log,
    Map,
    Keys,
};
inline constexpr int kShowsCount = static_cast<int>(Shows::Keys) + 1;

// The field of the enabling that enables a control; none: always enabled.
using EnabledBy = bool colony::Enabling::*;

// What a control does in the game: what it shows, the command a press on it gives (a press on
// the map is filled with its pixel) and what enables it, with the name of its handler in the
// window's designer.
struct Role {
    Shows shows = Shows::Own;
    colony::CounterId counter{};               // what Shows::Counter shows
    colony::Panel panel = colony::Panel::None; // a group box shown only while this panel is open
    std::optional<colony::Command> gives = {};
    EnabledBy enabledBy = nullptr;
    std::string_view handler = {};
};

// One control. Parents come before their children; later siblings lie above earlier ones, and
// keyboard focus follows the order of the rows.
struct Control {
    std::string_view name;
    Kind kind;
    std::string_view parent; // empty: the window's client area
    int x, y, w, h;
    std::string_view text = {}; // lines separated by '\n'
    Font font = {};
    Rgb colour = kParentColour;
    Rgb background = kParentColour;
    Align align = Align::LeftTop;
    PanelEdges edges = {};
    std::string_view hint = {};
    bool hidden = false;
    Role role = {};
};

std::span<const Control> Controls();

// The menu bar: two menus, then the census as a command on the bar itself. A disabled menu
// disables its items.
struct Menu {
    std::string_view name;
    std::string_view caption;
    EnabledBy enabledBy = nullptr;
};
struct MenuItem {
    std::string_view name;
    std::string_view menu;    // empty: a command on the menu bar itself
    std::string_view caption; // empty: the title of the building it builds
    colony::Command gives;
    EnabledBy enabledBy = nullptr;
    std::string_view handler = {};
};
std::span<const Menu> Menus();
std::span<const MenuItem> MenuItems();
// The kind a menu item builds, or none.
constexpr colony::Kind Builds(const MenuItem& item) {
    return item.gives.verb == colony::Verb::ChooseBuilding ? item.gives.kind : colony::bkNone;
}

// What a control shows, as the page spells it: "own", "counter", "dialog.caption", "log", ...
std::string_view ShowsName(Shows shows);

// The keys of the game, on every window of ours: each opens a window beside the game. The
// status bar names the first three.
enum class Opens : std::uint8_t { Guide, Chronicle, Adviser, Kept };
struct Key {
    std::string_view key; // as a key sequence spells it
    Opens opens;
    std::string_view name; // the status bar's word for it; empty: not on the bar
};
inline constexpr std::array<Key, 4> kKeys{{
    {"F1", Opens::Guide, OLMARA_TR("window", "справочник")},
    {"F2", Opens::Chronicle, OLMARA_TR("window", "летопись")},
    {"F3", Opens::Adviser, OLMARA_TR("window", "советы")},
    {"F4", Opens::Kept, {}},
}};
// The row of the key that opens that window; the table has one for each.
constexpr const Key& KeyFor(Opens opens) {
    for (const Key& key : kKeys) {
        if (key.opens == opens) {
            return key;
        }
    }
    return kKeys.front();
}
static_assert(KeyFor(Opens::Guide).opens == Opens::Guide &&
              KeyFor(Opens::Chronicle).opens == Opens::Chronicle &&
              KeyFor(Opens::Adviser).opens == Opens::Adviser &&
              KeyFor(Opens::Kept).opens == Opens::Kept);
// The key that opens that window.
constexpr std::string_view KeyOf(Opens opens) {
    return KeyFor(opens).key;
}

// How an open menu's items stand, as Qt's Fusion draws them at the desktop's 9-point font: rows
// of a fixed height, the text that far in from the left edge and the right one, no narrower than
// the least width, one line framing it all over the rows' edges.
struct MenuLook {
    Font font;
    int rowHeight;
    int textLeft;
    int textRight;
    int minWidth;
};
inline constexpr MenuLook kMenuLook{{Face::Sans, 12, false}, 22, 28, 24, 120};

// What the pictures stand on: the legend's fill, and the map's ground and grid.
inline constexpr Rgb kLegendFill = 0x00FFFF;
inline constexpr Rgb kGround = 0x008000;
inline constexpr Rgb kGrid = 0xFFFFFF;

// A picture file of the legend and where it is drawn on its picture control.
struct LegendEntry {
    std::string_view file;
    int x;
    int y;
};

inline constexpr std::string_view kMenPicture = "men.bmp";

// The status bar's first part, %1 the game's version; the row holds it filled in.
inline constexpr std::string_view kVersionLine = OLMARA_TR(
    "window", "Ольмара, версия %1 — колония на 12 x 12 клеток; подробности в README.md");
// The game's version, as the build gives it.
std::string_view GameVersion();
// The status bar's first part with the version: the row's text.
std::string_view VersionLineFilled();

// The census panel's caption, set on every opening.
inline constexpr std::string_view kCensusCaption = colony::caption::kCensusTitle;

inline constexpr std::array<LegendEntry, 5> kStoresLegend{{
    {kMenPicture, 5, 5},
    {"food.bmp", 5, 40},
    {"derevo.bmp", 5, 75},
    {"kamen.bmp", 5, 110},
    {"shkura.bmp", 5, 145},
}};

// Indexed by building kind; entry 0 stands for no building.
inline constexpr std::array<std::string_view, 7> kBuildingPicture{
    "", "hoom.bmp", "zakroma.bmp", "pole.bmp", "storojka.bmp", "lesopilka.bmp", "Kamenolomny.bmp",
};

inline constexpr std::array<LegendEntry, 6> kBuildingsLegend{{
    {kBuildingPicture[colony::bkHouse], 5, 5},
    {kBuildingPicture[colony::bkGranary], 5, 40},
    {kBuildingPicture[colony::bkField], 5, 75},
    {kBuildingPicture[colony::bkLodge], 5, 110},
    {kBuildingPicture[colony::bkSawmill], 5, 145},
    {kBuildingPicture[colony::bkQuarry], 5, 180},
}};

// The panel of the counters, the map, the log and the turn button: our other windows open
// beside it.
inline constexpr std::string_view kContentPanel = "Panel2";

// Which picture control shows which legend.
struct Legend {
    std::string_view picture;
    std::span<const LegendEntry> entries;
};
inline constexpr std::array<Legend, 2> kLegends{{
    {"Image1", kStoresLegend},
    {"Image2", kBuildingsLegend},
}};

} // namespace olmara::layout
