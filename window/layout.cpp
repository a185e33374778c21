#include "layout.h"

#include "colony/captions.h"
#include "version.h"
#include "widgets.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>

#include <array>
#include <string_view>

namespace olmara {

namespace {

enum class Control : std::uint8_t {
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

constexpr QRgb kNone = 0; // keeps the parent's colour; every real colour here is opaque
constexpr QRgb kAqua = qRgb(0, 255, 255);
constexpr QRgb kPurple = qRgb(128, 0, 128);
constexpr QRgb kMaroon = qRgb(128, 0, 0);
constexpr QRgb kOlive = qRgb(128, 128, 0);
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kNavy = qRgb(0, 0, 128);
constexpr QRgb kSilver = qRgb(192, 192, 192);
constexpr QRgb kGreen = qRgb(0, 128, 0);
constexpr QRgb kBlue = qRgb(0, 0, 255);
constexpr QRgb kFuchsia = qRgb(255, 0, 255);
constexpr QRgb kGray = qRgb(128, 128, 128);
constexpr QRgb kTeal = qRgb(0, 128, 128);
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);

constexpr Font kCounterFont{Face::Sans, 13, true};
constexpr Font kPeopleFont{Face::Serif, 13, true};
constexpr Font kDialogFont{Face::Serif, 15, true};
constexpr Font kPlacesFont{Face::Serif, 19, true};
constexpr Font kArrowFont{Face::Serif, 16, false};
constexpr Font kCensusFont{Face::Serif, 16, true};
constexpr Font kCensusArrowFont{Face::Serif, 13, true};
constexpr Font kCensusNameFont{Face::Serif, 19, true};
constexpr Font kStarsFont{Face::Serif, 7, true};
constexpr Font kYearFont{Face::Serif, 16, true};
constexpr Font kLogFont{Face::Sans, 11, true};
// A pixel smaller than the window's font: at 11 pixels the text is wider than the part.
constexpr Font kStatusHintFont{Face::Sans, 10, false};

constexpr Qt::Alignment kRightTop = Qt::AlignRight | Qt::AlignTop;
constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignTop;

constexpr PanelEdges kNoEdges{};
constexpr PanelEdges kRaised{Bevel::Raised, 1, 0, Bevel::None, 1, false};
constexpr PanelEdges kSunken{Bevel::Lowered, 1, 0, Bevel::None, 1, false};
constexpr PanelEdges kFrame{Bevel::Raised, 1, 1, Bevel::Lowered, 1, false};
constexpr PanelEdges kSingleLine{Bevel::Raised, 1, 0, Bevel::None, 1, true};
constexpr PanelEdges kSingleLineBorder{Bevel::Raised, 1, 1, Bevel::None, 1, true};
constexpr PanelEdges kDoubleBevel2{Bevel::Raised, 2, 0, Bevel::Lowered, 2, false};
constexpr PanelEdges kDoubleBevel1{Bevel::Raised, 1, 0, Bevel::Lowered, 1, false};

using colony::caption::kLeftArrows;
using colony::caption::kRightArrows;
namespace caption = colony::caption;
constexpr std::string_view kStars = "***********************************************";

// One control: its kind, parent, place and size, text, font, colours, alignment, edges, hint.
struct Row {
    std::string_view name;
    Control kind;
    std::string_view parent; // empty: the window's client area
    int x, y, w, h;
    std::string_view text = {};
    Font font = {};
    QRgb colour = kNone;
    QRgb background = kNone;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    PanelEdges edges = kNoEdges;
    std::string_view hint = {};
    bool hidden = false;
};

using C = Control;
constexpr Font kInherit{};
constexpr Qt::Alignment kLeftTop = Qt::AlignLeft | Qt::AlignTop;

// Parents come before their children; later siblings lie above earlier ones, and keyboard focus
// follows the order of the rows.
// clang-format off
constexpr std::array kLayout{
    //  name                kind              parent         x    y    w    h   text          font              colour    background align      edges
    Row{"StatusBar1",       C::StatusBar,     "",            0, 403, 692,  22},
    Row{"StatusBar1Panel0", C::StatusPart,    "StatusBar1",  0,   0, 570,  22,
        "Ольмара, версия " OLMARA_VERSION " — колония на 12 x 12 клеток; подробности в README.md",
                                                                                          kInherit,         kNone,    kNone,     Qt::AlignCenter},
    Row{"StatusBar1Panel1", C::StatusPart,    "StatusBar1", 570,  0,   0,  22, "F2 — летопись колонии",
                                                                                          kStatusHintFont,  kNone,    kNone,     Qt::AlignCenter},

    Row{"Panel2",           C::Panel,         "",            0,   0, 692, 403, {},           kInherit,         kNone,    kNone,     kLeftTop, kFrame},

    Row{"Panel1",           C::Panel,         "Panel2",      3,   3, 100, 180, {},           kInherit,         kNone,    kAqua,     kLeftTop, kRaised},
    Row{"Image1",           C::Picture,       "Panel1",      1,   1,  40, 178},
    Row{"KChelovek",        C::Label,         "Panel1",     45,  11,  50,  30, "0",          kCounterFont,     kPurple,  kNone,     kRightTop, kNoEdges, "численность населения"},
    Row{"KFood",            C::Label,         "Panel1",     45,  46,  50,  30, "0",          kCounterFont,     kPurple,  kNone,     kRightTop, kNoEdges, "еда"},
    Row{"KDerevo",          C::Label,         "Panel1",     45,  81,  50,  30, "0",          kCounterFont,     kPurple,  kNone,     kRightTop, kNoEdges, "дерево"},
    Row{"KKamen",           C::Label,         "Panel1",     45, 116,  50,  30, "0",          kCounterFont,     kPurple,  kNone,     kRightTop, kNoEdges, "камень"},
    Row{"KShkura",          C::Label,         "Panel1",     45, 151,  50,  28, "0",          kCounterFont,     kPurple,  kNone,     kRightTop, kNoEdges, "шкуры"},

    Row{"Panel3",           C::Panel,         "Panel2",      3, 183, 100, 216, {},           kInherit,         kNone,    kAqua,     kLeftTop, kRaised},
    Row{"Image2",           C::Picture,       "Panel3",      1,   1,  40, 214},
    Row{"KHoom",            C::Label,         "Panel3",     45,  11,  50,  30, "0",          kCounterFont,     kPurple,  kNone,     kRightTop, kNoEdges, "количество домов"},
    Row{"KZakroma",         C::Label,         "Panel3",     45,  46,  50,  30, "0",          kCounterFont,     kPurple,  kNone,     kRightTop, kNoEdges, "закрома"},
    Row{"KPole",            C::Label,         "Panel3",     45,  81,  50,  30, "0",          kCounterFont,     kPurple,  kNone,     kRightTop, kNoEdges, "количество полей"},
    Row{"KStorogka",        C::Label,         "Panel3",     45, 116,  50,  30, "0",          kCounterFont,     kPurple,  kNone,     kRightTop, kNoEdges, "сторожки"},
    Row{"KLesopilka",       C::Label,         "Panel3",     45, 151,  50,  30, "0",          kCounterFont,     kPurple,  kNone,     kRightTop, kNoEdges, "количество лесопилок"},
    Row{"KKamenolomny",     C::Label,         "Panel3",     45, 186,  50,  28, "0",          kCounterFont,     kPurple,  kNone,     kRightTop, kNoEdges, "каменоломни"},

    Row{"Panel4",           C::Panel,         "Panel2",    104,   3, 374, 396, {},           kInherit,         kNone,    kNone,     kLeftTop, kRaised},
    Row{"Image3",           C::Picture,       "Panel4",      0,   0, 373, 373},
    Row{"God",              C::StaticText,    "Panel4",      1, 373, 372,  22, {},           kYearFont,        kMaroon,  kAqua,     kCentred, kSunken},

    Row{"Kletka",           C::GroupBox,      "Panel4",     70,  58, 233, 255, {},           kDialogFont,      kWhite,   kPurple,   kLeftTop, kNoEdges, {}, true},
    Row{"KImag",            C::StretchPicture, "Kletka",    10,  20,  30,  30},
    Row{"LLet",             C::Label,         "Kletka",     56,  27, 161,  17, "лет",        kInherit,         kNone,    kNone,     kCentred},
    Row{"Button1",          C::Button,        "Kletka",     74, 228,  90,  17, caption::kConfirm, kDialogFont,      kBlack},
    Row{"Panel6",           C::Panel,         "Kletka",      8,  58, 217,  93, {},           kInherit,         kNone,    kPurple,   kLeftTop, kSingleLine},
    Row{"Label1",           C::Label,         "Panel6",      1,   1, 211,  17, caption::kAllPlaces, kInherit,        kNone,    kNone,     kCentred},
    Row{"mest1",            C::Label,         "Panel6",     66,  18,  80,  22, "100",        kPlacesFont,      kWhite,   kNone,     kCentred},
    Row{"Label3",           C::Label,         "Panel6",      1,  48, 211,  17, caption::kTaken, kInherit,         kNone,    kNone,     kCentred},
    Row{"Button2",          C::Button,        "Panel6",     24,  65,  36,  20, kLeftArrows,  kArrowFont,       kBlack},
    Row{"mest2",            C::Label,         "Panel6",     66,  65,  80,  22, {},           kPlacesFont,      kWhite,   kNone,     kCentred},
    Row{"Button3",          C::Button,        "Panel6",    152,  65,  36,  20, kRightArrows, kArrowFont,       kBlack},
    Row{"Panel7",           C::Panel,         "Kletka",      8, 160, 217,  57, {},           kInherit,         kNone,    kNavy,     kLeftTop, kSingleLineBorder},
    Row{"Label2",           C::Label,         "Panel7",      2,   2, 209,  17, caption::kIncome, kInherit,         kNone,    kNone,     kCentred},
    Row{"DDohod",           C::Label,         "Panel7",      2,  27, 209,  17, "ничего не производит",
                                                                                          kInherit,         kNone,    kNone,     kCentred},

    Row{"GB1",              C::GroupBox,      "Panel4",     65,  16, 241, 345, {},           kCensusFont,      kMaroon,  kOlive,    kLeftTop, kNoEdges, {}, true},
    Row{"Image4",           C::Picture,       "GB1",        10,  22,  30,  30},
    Row{"Label12",          C::Label,         "GB1",        48,  24, 185,  19, {},           kInherit,         kNone,    kNone,     kCentred},
    Row{"ok",               C::Button,        "GB1",        80, 320,  75,  20, caption::kCensusClose, kInherit,         kMaroon},
    Row{"Panel8",           C::Panel,         "GB1",        16, 256, 209,  60, {},           kInherit,         kNone,    kBlack,    kLeftTop, kRaised},
    Row{"Button8",          C::Button,        "Panel8",     24,  20,  33,  20, kLeftArrows,  kCensusArrowFont, kBlue},
    Row{"ee",               C::Label,         "Panel8",     64,  20,  81,  19, {},           kCensusFont,      kGreen,   kNone,     kCentred},
    Row{"Button9",          C::Button,        "Panel8",    152,  20,  33,  20, kRightArrows, kCensusArrowFont, kBlue},
    Row{"Panel9",           C::Panel,         "GB1",        16,  60, 209, 193, {},           kCensusFont,      kFuchsia, kNavy,     kLeftTop, kDoubleBevel2},
    Row{"name",             C::Label,         "Panel9",      4,   4, 201,  21, "имя",        kCensusNameFont,  kAqua,    kNone,     kCentred},
    Row{"Label4",           C::Label,         "Panel9",      4,  25, 201,  19, "Возраст: n лет",
                                                                                          kCensusFont,      kAqua,    kNone,     kCentred},
    Row{"Label5",           C::Label,         "Panel9",      4,  44, 201,   8, kStars,       kStarsFont,       kGray,    kNone,     kCentred},
    Row{"Panel10",          C::Panel,         "Panel9",      4,  52, 201,  45, {},           kInherit,         kNone,    kSilver,   kLeftTop, kDoubleBevel1},
    Row{"Label6",           C::Label,         "Panel10",     2,   2, 197,  19, caption::kOccupation, kCensusFont,      kBlack,   kNone,     kCentred},
    Row{"Label7",           C::Label,         "Panel10",     2,  21, 197,  19, {},           kInherit,         kNone,    kNone,     kCentred},
    Row{"Label8",           C::Label,         "Panel9",      4,  98, 201,   8, kStars,       kStarsFont,       kGray,    kNone,     kCentred},
    Row{"Label9",           C::Label,         "Panel9",      4, 105, 201,  24, caption::kStatus, kCensusFont,      kTeal,    kNone,     kCentred},
    Row{"Label10",          C::Label,         "Panel9",      4, 124, 201,  19, {},           kCensusFont,      kTeal,    kNone,     kCentred},
    Row{"Label11",          C::Label,         "Panel9",      4, 144, 201,   8, kStars,       kStarsFont,       kGray,    kNone,     kCentred},
    Row{"Label13",          C::Label,         "Panel9",      8, 160, 193,  19, {},           kCensusFont,      kRed,     kNone,     kCentred},

    Row{"Panel5",           C::Panel,         "Panel2",    478,   3, 211, 396, {},           kInherit,         kNone,    kAqua,     kLeftTop, kRaised},
    Row{"Memo1",            C::Memo,          "Panel5",      8,  40, 196, 249,
        "Привет!\nЗдесь Вы можете \nвидеть различную\nинформацию и \nпояснения.\n-----------------------------------",
                                                                                          kLogFont,         kMaroon,  kOlive},
    Row{"Deti",             C::Label,         "Panel5",      8, 296, 193,  15, "детей = 0",  kPeopleFont,      kMaroon,  kNone,     kCentred},
    Row{"KChelSV",          C::StaticText,    "Panel5",      8, 316, 193,  19, "свободных человек = 0",
                                                                                          kPeopleFont,      kMaroon,  kNone,     kCentred},
    Row{"KBOMG",            C::StaticText,    "Panel5",      8, 340, 193,  19, "количество БОМЖей = 0",
                                                                                          kPeopleFont,      kMaroon,  kNone,     kCentred},
    Row{"Button5",          C::Button,        "Panel5",     56, 364, 105,  25, caption::kTurn, kPeopleFont,      kBlack},
};
// clang-format on

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Where "Times New Roman" is missing its stand-in is named outright: Qt finds a missing family's
// substitute only by sorting every installed font, once for each script of the texts.
const QString& SerifFamily() {
    static const QString family = [] {
        const QString wanted = QString::fromLatin1(kSerifFamily);
        const QString standIn = QString::fromLatin1(kSerifStandIn);
        const QStringList installed = QFontDatabase::families();
        const bool useStandIn = !installed.contains(wanted, Qt::CaseInsensitive) &&
                                installed.contains(standIn, Qt::CaseInsensitive);
        return useStandIn ? standIn : wanted;
    }();
    return family;
}

void ApplyFont(QWidget* w, const Font& font) {
    if (font.face == Face::Inherit) {
        return;
    }
    QFont f(font.face == Face::Sans ? QString::fromLatin1(kSansFamily) : SerifFamily());
    f.setPixelSize(font.pixels);
    f.setBold(font.bold);
    w->setFont(f);
}

void ApplyColours(QWidget* w, const Row& row) {
    QPalette p = w->palette();
    if (row.colour != kNone) {
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            p.setColor(QPalette::Active, role, QColor(row.colour));
            p.setColor(QPalette::Inactive, role, QColor(row.colour));
        }
    }
    if (row.background != kNone) {
        p.setColor(QPalette::Window, QColor(row.background));
        p.setColor(QPalette::Base, QColor(row.background));
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

QWidget* Make(const Row& row, QWidget* parent) {
    switch (row.kind) {
    case Control::Panel:
        return new Panel(row.edges, parent);
    case Control::Picture:
        return new PictureBox(parent);
    case Control::StretchPicture: {
        auto* picture = new PictureBox(parent);
        picture->SetStretch(true);
        return picture;
    }
    case Control::Label:
    case Control::StaticText:
    case Control::StatusPart: {
        auto* label = new QLabel(Text(row.text), parent);
        label->setAlignment(row.align);
        label->setTextFormat(Qt::PlainText);
        if (row.edges.outer != Bevel::None || row.kind == Control::StatusPart) {
            label->setFrameStyle(
                QFrame::Panel |
                (row.edges.outer == Bevel::Raised ? QFrame::Raised : QFrame::Sunken));
            label->setLineWidth(1);
        }
        return label;
    }
    case Control::Memo: {
        auto* memo = new QTextEdit(parent);
        memo->setReadOnly(true);
        memo->setAcceptRichText(false);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setLineWrapMode(QTextEdit::WidgetWidth);
        memo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        for (const QString& line : Text(row.text).split(u'\n')) {
            AppendCentredLine(memo, line);
        }
        return memo;
    }
    case Control::Button:
        return new QPushButton(Text(row.text), parent);
    case Control::GroupBox:
        return new QGroupBox(Text(row.text), parent);
    case Control::StatusBar: {
        auto* bar = new QStatusBar(parent);
        bar->setSizeGripEnabled(false);
        return bar;
    }
    }
    return nullptr;
}

} // namespace

QHash<QString, QWidget*> BuildLayout(QWidget* client) {
    QHash<QString, QWidget*> controls;
    for (const Row& row : kLayout) {
        QWidget* parent = row.parent.empty() ? client : controls.value(Text(row.parent));
        Q_ASSERT(parent != nullptr);
        QWidget* w = Make(row, parent);
        w->setObjectName(Text(row.name));
        ApplyFont(w, row.font);
        ApplyColours(w, row);
        if (!row.hint.empty()) {
            w->setToolTip(Text(row.hint));
        }
        if (row.kind == Control::StatusPart) {
            // The bar lays out its parts itself: the first at its width, the last takes the rest.
            auto* bar = static_cast<QStatusBar*>(parent);
            if (row.w > 0) {
                w->setFixedWidth(row.w);
                bar->addWidget(w);
            } else {
                bar->addWidget(w, 1);
            }
        } else {
            w->setGeometry(row.x, row.y, row.w, row.h);
            w->setFixedSize(row.w, row.h);
        }
        if (row.hidden) {
            w->hide();
        }
        controls.insert(w->objectName(), w);
    }
    return controls;
}

QHash<QString, LayoutPlace> LayoutPlaces() {
    QHash<QString, LayoutPlace> places;
    for (const Row& row : kLayout) {
        places.insert(Text(row.name), {Text(row.parent), QRect(row.x, row.y, row.w, row.h)});
    }
    return places;
}

} // namespace olmara
