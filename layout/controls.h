// The window's fixed layout as data: every control's name, kind, parent, place, size, text,
// font, colours, alignment, edges and hint; the menu bar; the legend pictures. No toolkit here:
// the desktop window and the page both read these tables.
#pragma once

#include "colony/captions.h"
#include "colony/types.h"

#include <array>
#include <cstdint>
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
};

std::span<const Control> Controls();

// The controls that show the counters, in the order of colony::CounterId.
inline constexpr std::array<std::string_view, colony::kCounterCount> kCounterControls{
    "God",   "KChelovek", "KFood",      "KDerevo",      "KKamen",  "KShkura", "KHoom", "KZakroma",
    "KPole", "KStorogka", "KLesopilka", "KKamenolomny", "KChelSV", "KBOMG",   "Deti",
};

// The menu bar: two menus, then the census as a command on the bar itself.
struct Menu {
    std::string_view name;
    std::string_view caption;
};
struct MenuItem {
    std::string_view name;
    std::string_view menu;    // empty: a command on the menu bar itself
    std::string_view caption; // empty: the title of the building it builds
    colony::Kind builds = colony::bkNone;
};
std::span<const Menu> Menus();
std::span<const MenuItem> MenuItems();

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
