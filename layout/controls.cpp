/*
 * Holds the window's fixed layout as compile-time tables: each control with its place, look and
 * starting text, the menus and their items, and the names of what a control can show. Rows refer
 * to one another by name, a control to its parent and an item to its menu, while a Role ties a
 * control to a counter, to a text of the state or to the command it gives. The small constants and
 * the role helpers come first because the tables are built from them. The functions at the end
 * hand out views of this static data, so nothing is allocated and the results stay valid for the
 * whole run.
 */
#include "controls.h"

#include "colony/captions.h"
#include "colony/tr.h"

namespace olmara::layout {

namespace {

// A pattern with its %1 filled in at compile time, kept for good: a row holds a view of it.
template <std::size_t N> struct FilledText {
    // Exactly N bytes with no terminating zero, so the text must travel with its length. N counts
    // UTF-8 bytes, not letters, as string_view::size() does.
    std::array<char, N> chars{};
    // N has to be the pattern's size less the two bytes of "%1" plus the value's size. With "v%1"
    // and "1.2" that is 3 - 2 + 3 = 4, giving "v1.2". In a constexpr object too small an N stops
    // the build, since writing past the array is not a constant expression; too large an N
    // compiles and leaves zero bytes at the end of the text.
    constexpr FilledText(std::string_view pattern, std::string_view value) {
        // Finds the first "%1" only; a second one would be copied as plain text. Without any, the
        // result is npos, which no index in the loop equals, so the pattern is copied unchanged.
        const std::size_t at = pattern.find("%1");
        // Runs apart from i, because the value is seldom as long as the two bytes it replaces.
        std::size_t out = 0;
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            if (i == at) {
                for (const char c : value) {
                    chars[out++] = c;
                }
                // Steps over the "1" of "%1"; the loop's own increment steps over the "%". In
                // "v%1" the match is at i = 1, this makes it 2, the loop makes it 3 and the copy
                // ends.
                ++i;
            } else {
                chars[out++] = pattern[i];
            }
        }
    }
    // Points into this object, so the object must outlive the view. That is why the filled text is
    // a named constant and not a temporary inside a row.
    constexpr std::string_view View() const { return {chars.data(), N}; }
};

// The macro has to expand to a constant text, because the size of the filled version line is
// worked out from it during compilation.
constexpr std::string_view kVersion = OLMARA_LAYOUT_VERSION;
// The template argument repeats the size rule of FilledText: the 2 is the length of "%1". The
// pattern must therefore contain the mark; without it the size would no longer match the text.
constexpr FilledText<kVersionLine.size() - 2 + kVersion.size()> kStatusVersion{kVersionLine, kVersion};

using C = Kind;
using Row = Control;

// Fills both the colour and the background column wherever a row names no colour of its own. It is
// a marker from the header and not one of the palette values below.
constexpr Rgb kNone = kParentColour;
// The palette is written as 0xRRGGBB, red in the highest byte: kRed is 0xFF0000 and kBlue
// 0x0000FF. A Win32 COLORREF has the opposite order, so these values need their bytes swapped
// before they can serve as one.
constexpr Rgb kAqua = 0x00FFFF;
constexpr Rgb kPurple = 0x800080;
constexpr Rgb kMaroon = 0x800000;
constexpr Rgb kOlive = 0x808000;
constexpr Rgb kBlack = 0x000000;
constexpr Rgb kNavy = 0x000080;
constexpr Rgb kSilver = 0xC0C0C0;
constexpr Rgb kGreen = 0x008000;
constexpr Rgb kBlue = 0x0000FF;
constexpr Rgb kFuchsia = 0xFF00FF;
constexpr Rgb kGray = 0x808080;
constexpr Rgb kTeal = 0x008080;
constexpr Rgb kRed = 0xFF0000;
constexpr Rgb kWhite = 0xFFFFFF;

// A Font with all its defaults. Rows are filled by position, so a row that needs only a later
// column, such as its role, still has to put something in this one.
constexpr Font kInherit{};
constexpr Font kCounterFont{Face::Sans, 13, true};
// Equal in value to kCensusArrowFont, as kPlacesFont is to kCensusNameFont and kCensusFont to
// kYearFont. Each pair is kept as two names so that one part of the window can change without
// moving the other.
constexpr Font kPeopleFont{Face::Serif, 13, true};
constexpr Font kDialogFont{Face::Serif, 15, true};
constexpr Font kPlacesFont{Face::Serif, 19, true};
// For the arrows of the building dialog; the census arrows use the smaller kCensusArrowFont,
// though both pairs of buttons share the same texts.
constexpr Font kArrowFont{Face::Serif, 16, false};
constexpr Font kCensusFont{Face::Serif, 16, true};
constexpr Font kCensusArrowFont{Face::Serif, 13, true};
constexpr Font kCensusNameFont{Face::Serif, 19, true};
constexpr Font kStarsFont{Face::Serif, 7, true};
constexpr Font kYearFont{Face::Serif, 16, true};
constexpr Font kLogFont{Face::Sans, 11, true};

constexpr Align kLeftTop = Align::LeftTop;
constexpr Align kRightTop = Align::RightTop;
// This is CentreTop and not Align::Centre. The status bar's parts use Align::Centre directly, so
// the two must not be swapped for one another.
constexpr Align kCentred = Align::CentreTop;

// Default edges, used mostly to fill the column on the way to a row's hint or role.
constexpr PanelEdges kNoEdges{};
// With no inner bevel, the width of 1 written after Bevel::None takes no room. Panel1 is 180 high
// and its picture starts at 1 and is 178 high: 180 - 2 * 1.
constexpr PanelEdges kRaised{Bevel::Raised, 1, 0, Bevel::None, 1, false};
constexpr PanelEdges kSunken{Bevel::Lowered, 1, 0, Bevel::None, 1, false};
// Outer bevel, border and inner bevel take one pixel each, so the contents of Panel2 start at 3,
// 3. On the right Panel5 ends at 478 + 211 = 689, which is 692 - 3. A change of any width here
// means moving those rows too, as their places are written out by hand.
constexpr PanelEdges kFrame{Bevel::Raised, 1, 1, Bevel::Lowered, 1, false};
constexpr PanelEdges kSingleLine{Bevel::Raised, 1, 0, Bevel::None, 1, true};
// Differs from kSingleLine only in its border of 1, which is why the labels in Panel7 start at 2
// and those in Panel6 at 1.
constexpr PanelEdges kSingleLineBorder{Bevel::Raised, 1, 1, Bevel::None, 1, true};
// The two bevels take 2 + 2 = 4 pixels on each side. Panel9 is 209 wide, so its full-width rows
// start at 4 and are 209 - 2 * 4 = 201 wide.
constexpr PanelEdges kDoubleBevel2{Bevel::Raised, 2, 0, Bevel::Lowered, 2, false};
// Here the bevels take 1 + 1 = 2 on each side: Panel10 is 201 wide and its labels are 201 - 2 * 2
// = 197.
constexpr PanelEdges kDoubleBevel1{Bevel::Raised, 1, 0, Bevel::Lowered, 1, false};

namespace caption = colony::caption;
constexpr std::string_view kLeftArrows = caption::kLeftArrows;
constexpr std::string_view kRightArrows = caption::kRightArrows;
// The divider between the sections of the census card, shown by three labels in the tiny
// kStarsFont. Its length goes with that font and the 201 pixels of those labels, so change them
// together.
constexpr std::string_view kStars = "***********************************************";

using colony::Command;
using colony::Enabling;
using colony::Panel;
using colony::Verb;
using Id = colony::CounterId;

// Ties a control to one of the colony's counters. The fields not named keep the defaults of Role,
// so such a control gives no command of its own.
constexpr Role Counter(Id id) {
    return Role{.shows = Shows::Counter, .counter = id};
}
// The panel is passed only for the two group boxes, Kletka for the dialog and GB1 for the census.
// The controls inside them leave it at None and belong to the panel through their parent. Both
// boxes lie over the map in Panel4, and Kletka's rectangle falls wholly within GB1's.
constexpr Role Showing(Shows shows, Panel panel = Panel::None) {
    return Role{.shows = shows, .panel = panel};
}
// For controls that give a command when pressed. enabledBy is a pointer to a member of Enabling,
// so the row names which flag to read and not its value; nullptr means that no flag governs the
// control. Only the map picture passes its own shows. Its command carries 0, 0 because a table
// made at compile time cannot know the cell that will be clicked.
constexpr Role Press(Command gives, std::string_view handler, EnabledBy enabledBy,
                     Shows shows = Shows::Own) {
    // Designated initialisers must follow the order in which Role declares its fields, which is
    // not the order of the parameters.
    return Role{.shows = shows, .gives = gives, .enabledBy = enabledBy, .handler = handler};
}

// clang-format off
constexpr std::array kControls{
    //  name                kind              parent         x    y    w    h   text          font              colour    background align      edges
    Row{"StatusBar1",       C::StatusBar,     "",            0, 403, 692,  22},
    Row{"StatusBar1Panel0", C::StatusPart,    "StatusBar1",  0,   0, 570,  22,
        kStatusVersion.View(),
                                                                                          kInherit,         kNone,    kNone,     Align::Centre},
    Row{"StatusBar1Panel1", C::StatusPart,    "StatusBar1", 570,  0,   0,  22, "F2 — летопись колонии",
                                                                                          kInherit,         kNone,    kNone,     Align::Centre, kNoEdges, {}, false, Showing(Shows::Keys)},

    Row{"Panel2",           C::Panel,         "",            0,   0, 692, 403, {},           kInherit,         kNone,    kNone,     kLeftTop, kFrame},

    Row{"Panel1",           C::Panel,         "Panel2",      3,   3, 100, 180, {},           kInherit,         kNone,    kAqua,     kLeftTop, kRaised},
    Row{"Image1",           C::Picture,       "Panel1",      1,   1,  40, 178},
    Row{"KChelovek",        C::Label,         "Panel1",     45,  11,  50,  30, "0",          kCounterFont,     kPurple,  kNone,     kRightTop, kNoEdges, OLMARA_TR("window", "численность населения"), false, Counter(Id::KChelovek)},
    Row{"KFood",            C::Label,         "Panel1",     45,  46,  50,  30, "0",          kCounterFont,     kPurple,  kNone,     kRightTop, kNoEdges, OLMARA_TR("window", "еда"), false, Counter(Id::KFood)},
    Row{"KDerevo",          C::Label,         "Panel1",     45,  81,  50,  30, "0",          kCounterFont,     kPurple,  kNone,     kRightTop, kNoEdges, OLMARA_TR("window", "дерево"), false, Counter(Id::KDerevo)},
    Row{"KKamen",           C::Label,         "Panel1",     45, 116,  50,  30, "0",          kCounterFont,     kPurple,  kNone,     kRightTop, kNoEdges, OLMARA_TR("window", "камень"), false, Counter(Id::KKamen)},
    Row{"KShkura",          C::Label,         "Panel1",     45, 151,  50,  28, "0",          kCounterFont,     kPurple,  kNone,     kRightTop, kNoEdges, OLMARA_TR("window", "шкуры"), false, Counter(Id::KShkura)},

    Row{"Panel3",           C::Panel,         "Panel2",      3, 183, 100, 216, {},           kInherit,         kNone,    kAqua,     kLeftTop, kRaised},
    Row{"Image2",           C::Picture,       "Panel3",      1,   1,  40, 214},
    Row{"KHoom",            C::Label,         "Panel3",     45,  11,  50,  30, "0",          kCounterFont,     kPurple,  kNone,     kRightTop, kNoEdges, OLMARA_TR("window", "количество домов"), false, Counter(Id::KHoom)},
    Row{"KZakroma",         C::Label,         "Panel3",     45,  46,  50,  30, "0",          kCounterFont,     kPurple,  kNone,     kRightTop, kNoEdges, OLMARA_TR("window", "закрома"), false, Counter(Id::KZakroma)},
    Row{"KPole",            C::Label,         "Panel3",     45,  81,  50,  30, "0",          kCounterFont,     kPurple,  kNone,     kRightTop, kNoEdges, OLMARA_TR("window", "количество полей"), false, Counter(Id::KPole)},
    Row{"KStorogka",        C::Label,         "Panel3",     45, 116,  50,  30, "0",          kCounterFont,     kPurple,  kNone,     kRightTop, kNoEdges, OLMARA_TR("window", "сторожки"), false, Counter(Id::KStorogka)},
    Row{"KLesopilka",       C::Label,         "Panel3",     45, 151,  50,  30, "0",          kCounterFont,     kPurple,  kNone,     kRightTop, kNoEdges, OLMARA_TR("window", "количество лесопилок"), false, Counter(Id::KLesopilka)},
    Row{"KKamenolomny",     C::Label,         "Panel3",     45, 186,  50,  28, "0",          kCounterFont,     kPurple,  kNone,     kRightTop, kNoEdges, OLMARA_TR("window", "каменоломни"), false, Counter(Id::KKamenolomny)},

    Row{"Panel4",           C::Panel,         "Panel2",    104,   3, 374, 396, {},           kInherit,         kNone,    kNone,     kLeftTop, kRaised},
    Row{"Image3",           C::Picture,       "Panel4",      0,   0, 373, 373, {}, kInherit, kNone, kNone, kLeftTop, kNoEdges, {}, false,
        Press(Command::Press(0, 0), "Image3MouseDown", nullptr, Shows::Map)},
    Row{"God",              C::StaticText,    "Panel4",      1, 373, 372,  22, {},           kYearFont,        kMaroon,  kAqua,     kCentred, kSunken, {}, false, Counter(Id::God)},

    Row{"Kletka",           C::GroupBox,      "Panel4",     70,  58, 233, 255, {},           kDialogFont,      kWhite,   kPurple,   kLeftTop, kNoEdges, {}, true, Showing(Shows::DialogCaption, Panel::Dialog)},
    Row{"KImag",            C::StretchPicture, "Kletka",    10,  20,  30,  30, {}, kInherit, kNone, kNone, kLeftTop, kNoEdges, {}, false, Showing(Shows::DialogPicture)},
    Row{"LLet",             C::Label,         "Kletka",     56,  27, 161,  17, OLMARA_TR("window", "лет"),        kInherit,         kNone,    kNone,     kCentred, kNoEdges, {}, false, Showing(Shows::DialogLife)},
    Row{"Button1",          C::Button,        "Kletka",     74, 228,  90,  17, caption::kConfirm, kDialogFont,      kBlack, kNone, kLeftTop, kNoEdges, {}, false,
        Press(Command::Of(Verb::ConfirmDialog), "Button1Click", nullptr)},
    Row{"Panel6",           C::Panel,         "Kletka",      8,  58, 217,  93, {},           kInherit,         kNone,    kPurple,   kLeftTop, kSingleLine},
    Row{"Label1",           C::Label,         "Panel6",      1,   1, 211,  17, caption::kAllPlaces, kInherit,        kNone,    kNone,     kCentred},
    Row{"mest1",            C::Label,         "Panel6",     66,  18,  80,  22, "100",        kPlacesFont,      kWhite,   kNone,     kCentred, kNoEdges, {}, false, Showing(Shows::DialogPlaces)},
    Row{"Label3",           C::Label,         "Panel6",      1,  48, 211,  17, caption::kTaken, kInherit,         kNone,    kNone,     kCentred},
    Row{"Button2",          C::Button,        "Panel6",     24,  65,  36,  20, kLeftArrows,  kArrowFont,       kBlack, kNone, kLeftTop, kNoEdges, {}, false,
        Press(Command::Of(Verb::TakeWorkerOff), "Button2Click", &Enabling::arrows)},
    Row{"mest2",            C::Label,         "Panel6",     66,  65,  80,  22, {},           kPlacesFont,      kWhite,   kNone,     kCentred, kNoEdges, {}, false, Showing(Shows::DialogOccupied)},
    Row{"Button3",          C::Button,        "Panel6",    152,  65,  36,  20, kRightArrows, kArrowFont,       kBlack, kNone, kLeftTop, kNoEdges, {}, false,
        Press(Command::Of(Verb::PutWorkerOn), "Button3Click", &Enabling::arrows)},
    Row{"Panel7",           C::Panel,         "Kletka",      8, 160, 217,  57, {},           kInherit,         kNone,    kNavy,     kLeftTop, kSingleLineBorder},
    Row{"Label2",           C::Label,         "Panel7",      2,   2, 209,  17, caption::kIncome, kInherit,         kNone,    kNone,     kCentred},
    Row{"DDohod",           C::Label,         "Panel7",      2,  27, 209,  17, OLMARA_TR("window", "ничего не производит"),
                                                                                          kInherit,         kNone,    kNone,     kCentred, kNoEdges, {}, false, Showing(Shows::DialogIncome)},

    Row{"GB1",              C::GroupBox,      "Panel4",     65,  16, 241, 345, {},           kCensusFont,      kMaroon,  kOlive,    kLeftTop, kNoEdges, {}, true, Showing(Shows::CensusCaption, Panel::Census)},
    Row{"Image4",           C::Picture,       "GB1",        10,  22,  30,  30, {}, kInherit, kNone, kNone, kLeftTop, kNoEdges, {}, false, Showing(Shows::CensusPicture)},
    Row{"Label12",          C::Label,         "GB1",        48,  24, 185,  19, {},           kInherit,         kNone,    kNone,     kCentred, kNoEdges, {}, false, Showing(Shows::CensusHome)},
    Row{"ok",               C::Button,        "GB1",        80, 320,  75,  20, caption::kCensusClose, kInherit,         kMaroon, kNone, kLeftTop, kNoEdges, {}, false,
        Press(Command::Of(Verb::CloseCensus), "okClick", nullptr)},
    Row{"Panel8",           C::Panel,         "GB1",        16, 256, 209,  60, {},           kInherit,         kNone,    kBlack,    kLeftTop, kRaised},
    Row{"Button8",          C::Button,        "Panel8",     24,  20,  33,  20, kLeftArrows,  kCensusArrowFont, kBlue, kNone, kLeftTop, kNoEdges, {}, false,
        Press(Command::Of(Verb::PreviousCensusRecord), "Button8Click", nullptr)},
    Row{"ee",               C::Label,         "Panel8",     64,  20,  81,  19, {},           kCensusFont,      kGreen,   kNone,     kCentred, kNoEdges, {}, false, Showing(Shows::CensusIndex)},
    Row{"Button9",          C::Button,        "Panel8",    152,  20,  33,  20, kRightArrows, kCensusArrowFont, kBlue, kNone, kLeftTop, kNoEdges, {}, false,
        Press(Command::Of(Verb::NextCensusRecord), "Button9Click", nullptr)},
    Row{"Panel9",           C::Panel,         "GB1",        16,  60, 209, 193, {},           kCensusFont,      kFuchsia, kNavy,     kLeftTop, kDoubleBevel2},
    Row{"name",             C::Label,         "Panel9",      4,   4, 201,  21, OLMARA_TR("window", "имя"),        kCensusNameFont,  kAqua,    kNone,     kCentred, kNoEdges, {}, false, Showing(Shows::CensusName)},
    Row{"Label4",           C::Label,         "Panel9",      4,  25, 201,  19, OLMARA_TR("window", "Возраст: n лет"),
                                                                                          kCensusFont,      kAqua,    kNone,     kCentred, kNoEdges, {}, false, Showing(Shows::CensusAge)},
    Row{"Label5",           C::Label,         "Panel9",      4,  44, 201,   8, kStars,       kStarsFont,       kGray,    kNone,     kCentred},
    Row{"Panel10",          C::Panel,         "Panel9",      4,  52, 201,  45, {},           kInherit,         kNone,    kSilver,   kLeftTop, kDoubleBevel1},
    Row{"Label6",           C::Label,         "Panel10",     2,   2, 197,  19, caption::kOccupation, kCensusFont,      kBlack,   kNone,     kCentred},
    Row{"Label7",           C::Label,         "Panel10",     2,  21, 197,  19, {},           kInherit,         kNone,    kNone,     kCentred, kNoEdges, {}, false, Showing(Shows::CensusOccupation)},
    Row{"Label8",           C::Label,         "Panel9",      4,  98, 201,   8, kStars,       kStarsFont,       kGray,    kNone,     kCentred},
    Row{"Label9",           C::Label,         "Panel9",      4, 105, 201,  24, caption::kStatus, kCensusFont,      kTeal,    kNone,     kCentred},
    Row{"Label10",          C::Label,         "Panel9",      4, 124, 201,  19, {},           kCensusFont,      kTeal,    kNone,     kCentred, kNoEdges, {}, false, Showing(Shows::CensusStatus)},
    Row{"Label11",          C::Label,         "Panel9",      4, 144, 201,   8, kStars,       kStarsFont,       kGray,    kNone,     kCentred},
    Row{"Label13",          C::Label,         "Panel9",      8, 160, 193,  19, {},           kCensusFont,      kRed,     kNone,     kCentred, kNoEdges, {}, false, Showing(Shows::CensusBurial)},

    Row{"Panel5",           C::Panel,         "Panel2",    478,   3, 211, 396, {},           kInherit,         kNone,    kAqua,     kLeftTop, kRaised},
    Row{"Memo1",            C::Memo,          "Panel5",      8,  40, 196, 249,
        OLMARA_TR("window", "Привет!\nЗдесь Вы можете \nвидеть различную\nинформацию и \nпояснения.\n-----------------------------------"),
                                                                                          kLogFont,         kMaroon,  kOlive, kLeftTop, kNoEdges, {}, false, Showing(Shows::Log)},
    Row{"Deti",             C::Label,         "Panel5",      8, 296, 193,  15, "детей = 0",  kPeopleFont,      kMaroon,  kNone,     kCentred, kNoEdges, {}, false, Counter(Id::Deti)},
    Row{"KChelSV",          C::StaticText,    "Panel5",      8, 316, 193,  19, "свободных человек = 0",
                                                                                          kPeopleFont,      kMaroon,  kNone,     kCentred, kNoEdges, {}, false, Counter(Id::KChelSV)},
    Row{"KBOMG",            C::StaticText,    "Panel5",      8, 340, 193,  19, "количество БОМЖей = 0",
                                                                                          kPeopleFont,      kMaroon,  kNone,     kCentred, kNoEdges, {}, false, Counter(Id::KBOMG)},
    Row{"Button5",          C::Button,        "Panel5",     56, 364, 105,  25, caption::kTurn, kPeopleFont,      kBlack, kNone, kLeftTop, kNoEdges, {}, false,
        Press(Command::Of(Verb::PassYear), "Button5Click", &Enabling::turn)},
};
// clang-format on

constexpr EnabledBy kGameMenu = &Enabling::gameMenu;
// Shared by the building menu and by each item in it, so the menu and its items follow one flag.
constexpr EnabledBy kBuildMenu = &Enabling::buildMenu;

// The first column is the key that the items repeat in their second one, so renaming a menu means
// changing its items too. The census item names no menu and stands by itself. The array's size is
// deduced, so a new menu needs no count changed.
constexpr std::array kMenus{
    Menu{"Game", caption::kGameMenu, kGameMenu},
    Menu{"Stroyka", caption::kBuildMenu, kBuildMenu},
};

// clang-format off
constexpr std::array kMenuItems{
    MenuItem{"New",          "Game",    caption::kNewColony, Command::Of(Verb::NewColony),      kGameMenu,  "NewClick"},
    MenuItem{"Dom",          "Stroyka", {},  Command::Build(colony::bkHouse),   kBuildMenu, "DomClick"},
    MenuItem{"Zakrom",       "Stroyka", {},  Command::Build(colony::bkGranary), kBuildMenu, "ZakromClick"},
    MenuItem{"Polle",        "Stroyka", {},  Command::Build(colony::bkField),   kBuildMenu, "PolleClick"},
    MenuItem{"Storogka",     "Stroyka", {},  Command::Build(colony::bkLodge),   kBuildMenu, "StorogkaClick"},
    MenuItem{"Lesopilkaa",   "Stroyka", {},  Command::Build(colony::bkSawmill), kBuildMenu, "LesopilkaaClick"},
    MenuItem{"Kamenolomnyy", "Stroyka", {},  Command::Build(colony::bkQuarry),  kBuildMenu, "KamenolomnyyClick"},
    MenuItem{"Unichtogit",   "Stroyka", caption::kDemolish,  Command::Of(Verb::ChooseDemolish), kBuildMenu, "UnichtogitClick"},
    MenuItem{"N1",           "Stroyka", caption::kCancel,    Command::Of(Verb::CancelCommand),  kBuildMenu, "N1Click"},
    MenuItem{"N2",           {},        caption::kCensus,    Command::Of(Verb::OpenCensus),     &Enabling::census, "VseClick"},
};
// clang-format on

constexpr std::array<std::string_view, kShowsCount> kShowsNames{
    "own",
    "counter",
    "dialog.caption",
    "dialog.life",
    "dialog.places",
    "dialog.occupied",
    "dialog.income",
    "dialog.picture",
    "census.caption",
    "census.index",
    "census.name",
    "census.age",
    "census.occupation",
    "census.status",
    "census.home",
    "census.burial",
    "census.picture",
    "log",
    "map",
    "keys",
};

} // namespace

// The bare version, without the words of the version line around it.
std::string_view GameVersion() {
    return kVersion;
}

// The same bytes that StatusBar1Panel0 starts with, in the language the pattern is written in.
std::string_view VersionLineFilled() {
    return kStatusVersion.View();
}

// A parent stands before its children throughout the table, so one pass in order can create the
// controls; keep this when adding rows. Places are relative to the parent: KChelovek at 45, 11 in
// Panel1, itself at 3, 3 in Panel2, comes to 48, 14 in the window.
std::span<const Control> Controls() {
    return kControls;
}

// The keys in these entries are what MenuItems() refers to, so the two lists are read together.
std::span<const Menu> Menus() {
    return kMenus;
}

// The items that build carry an empty caption, so their text has to be found from the kind in
// their command. An empty menu name marks an item outside both menus.
std::span<const MenuItem> MenuItems() {
    return kMenuItems;
}

// The names are found by position, so their list must keep the order of the Shows enumerators; one
// inserted in the middle without its name shifts all that follow. If only the count grows, the
// array still compiles and the last name is empty. A value past the end gives an empty view
// instead of reading outside the array.
std::string_view ShowsName(Shows shows) {
    const auto i = static_cast<std::size_t>(shows);
    return i < kShowsNames.size() ? kShowsNames[i] : std::string_view{};
}

} // namespace olmara::layout
