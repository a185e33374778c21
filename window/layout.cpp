#include "layout.h"

#include "widgets.h"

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

constexpr std::string_view kLeftArrows = "<<<";
constexpr std::string_view kRightArrows = ">>>";
constexpr std::string_view kStars = "***********************************************";

struct Spec {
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

// Parents come before their children; later siblings lie above earlier ones, and keyboard focus
// follows the order of the rows.
constexpr std::array kLayout{
    Spec{"StatusBar1", Control::StatusBar, "", 0, 403, 692, 22},
    Spec{"StatusBar1Panel0",
         Control::StatusPart,
         "StatusBar1",
         0,
         0,
         570,
         22,
         "Ольмара, версия 1.0 — колония на 12 x 12 клеток; подробности в README.md",
         {},
         kNone,
         kNone,
         Qt::AlignCenter},
    Spec{"StatusBar1Panel1",
         Control::StatusPart,
         "StatusBar1",
         570,
         0,
         0,
         22,
         "Связь: README.md",
         {},
         kNone,
         kNone,
         Qt::AlignCenter},

    Spec{"Panel2", Control::Panel, "", 0, 0, 692, 403, {}, {}, kNone, kNone, {}, kFrame},

    Spec{"Panel1", Control::Panel, "Panel2", 3, 3, 100, 180, {}, {}, kNone, kAqua, {}, kRaised},
    Spec{"Image1", Control::Picture, "Panel1", 1, 1, 40, 178},
    Spec{"KChelovek", Control::Label, "Panel1", 45, 11, 50, 30, "0", kCounterFont, kPurple, kNone,
         kRightTop, kNoEdges, "численность населения"},
    Spec{"KFood", Control::Label, "Panel1", 45, 46, 50, 30, "0", kCounterFont, kPurple, kNone,
         kRightTop, kNoEdges, "еда"},
    Spec{"KDerevo", Control::Label, "Panel1", 45, 81, 50, 30, "0", kCounterFont, kPurple, kNone,
         kRightTop, kNoEdges, "дерево"},
    Spec{"KKamen", Control::Label, "Panel1", 45, 116, 50, 30, "0", kCounterFont, kPurple, kNone,
         kRightTop, kNoEdges, "камень"},
    Spec{"KShkura", Control::Label, "Panel1", 45, 151, 50, 28, "0", kCounterFont, kPurple, kNone,
         kRightTop, kNoEdges, "шкуры"},

    Spec{"Panel3", Control::Panel, "Panel2", 3, 183, 100, 216, {}, {}, kNone, kAqua, {}, kRaised},
    Spec{"Image2", Control::Picture, "Panel3", 1, 1, 40, 214},
    Spec{"KHoom", Control::Label, "Panel3", 45, 11, 50, 30, "0", kCounterFont, kPurple, kNone,
         kRightTop, kNoEdges, "количество домов"},
    Spec{"KZakroma", Control::Label, "Panel3", 45, 46, 50, 30, "0", kCounterFont, kPurple, kNone,
         kRightTop, kNoEdges, "закрома"},
    Spec{"KPole", Control::Label, "Panel3", 45, 81, 50, 30, "0", kCounterFont, kPurple, kNone,
         kRightTop, kNoEdges, "количество полей"},
    Spec{"KStorogka", Control::Label, "Panel3", 45, 116, 50, 30, "0", kCounterFont, kPurple, kNone,
         kRightTop, kNoEdges, "сторожки"},
    Spec{"KLesopilka", Control::Label, "Panel3", 45, 151, 50, 30, "0", kCounterFont, kPurple, kNone,
         kRightTop, kNoEdges, "количество лесопилок"},
    Spec{"KKamenolomny", Control::Label, "Panel3", 45, 186, 50, 28, "0", kCounterFont, kPurple,
         kNone, kRightTop, kNoEdges, "каменоломни"},

    Spec{"Panel4", Control::Panel, "Panel2", 104, 3, 374, 396, {}, {}, kNone, kNone, {}, kRaised},
    Spec{"Image3", Control::Picture, "Panel4", 0, 0, 373, 373},
    Spec{"God",
         Control::StaticText,
         "Panel4",
         1,
         373,
         372,
         22,
         {},
         {Face::Serif, 16, true},
         kMaroon,
         kAqua,
         kCentred,
         kSunken},

    Spec{"Kletka",
         Control::GroupBox,
         "Panel4",
         70,
         58,
         233,
         255,
         {},
         kDialogFont,
         kWhite,
         kPurple,
         Qt::AlignLeft,
         kNoEdges,
         {},
         true},
    Spec{"KImag", Control::StretchPicture, "Kletka", 10, 20, 30, 30},
    Spec{"LLet", Control::Label, "Kletka", 56, 27, 161, 17, "лет", {}, kNone, kNone, kCentred},
    Spec{"Button1", Control::Button, "Kletka", 74, 228, 90, 17, "Ок!", kDialogFont, kBlack},
    Spec{"Panel6",
         Control::Panel,
         "Kletka",
         8,
         58,
         217,
         93,
         {},
         {},
         kNone,
         kPurple,
         {},
         kSingleLine},
    Spec{"Label1",
         Control::Label,
         "Panel6",
         1,
         1,
         211,
         17,
         "Всего мест:",
         {},
         kNone,
         kNone,
         kCentred},
    Spec{"mest1", Control::Label, "Panel6", 66, 18, 80, 22, "100", kPlacesFont, kWhite, kNone,
         kCentred},
    Spec{"Label3", Control::Label, "Panel6", 1, 48, 211, 17, "Занято:", {}, kNone, kNone, kCentred},
    Spec{"Button2", Control::Button, "Panel6", 24, 65, 36, 20, kLeftArrows, kArrowFont, kBlack},
    Spec{"mest2",
         Control::Label,
         "Panel6",
         66,
         65,
         80,
         22,
         {},
         kPlacesFont,
         kWhite,
         kNone,
         kCentred},
    Spec{"Button3", Control::Button, "Panel6", 152, 65, 36, 20, kRightArrows, kArrowFont, kBlack},
    Spec{"Panel7",
         Control::Panel,
         "Kletka",
         8,
         160,
         217,
         57,
         {},
         {},
         kNone,
         kNavy,
         {},
         kSingleLineBorder},
    Spec{"Label2", Control::Label, "Panel7", 2, 2, 209, 17, "Доход:", {}, kNone, kNone, kCentred},
    Spec{"DDohod",
         Control::Label,
         "Panel7",
         2,
         27,
         209,
         17,
         "ничего не производит",
         {},
         kNone,
         kNone,
         kCentred},

    Spec{"GB1",
         Control::GroupBox,
         "Panel4",
         65,
         16,
         241,
         345,
         {},
         kCensusFont,
         kMaroon,
         kOlive,
         Qt::AlignLeft,
         kNoEdges,
         {},
         true},
    Spec{"Image4", Control::Picture, "GB1", 10, 22, 30, 30},
    Spec{"Label12", Control::Label, "GB1", 48, 24, 185, 19, {}, {}, kNone, kNone, kCentred},
    Spec{"ok", Control::Button, "GB1", 80, 320, 75, 20, "ok", {}, kMaroon},
    Spec{"Panel8", Control::Panel, "GB1", 16, 256, 209, 60, {}, {}, kNone, kBlack, {}, kRaised},
    Spec{"Button8", Control::Button, "Panel8", 24, 20, 33, 20, kLeftArrows, kCensusArrowFont,
         kBlue},
    Spec{"ee", Control::Label, "Panel8", 64, 20, 81, 19, {}, kCensusFont, kGreen, kNone, kCentred},
    Spec{"Button9", Control::Button, "Panel8", 152, 20, 33, 20, kRightArrows, kCensusArrowFont,
         kBlue},
    Spec{"Panel9",
         Control::Panel,
         "GB1",
         16,
         60,
         209,
         193,
         {},
         kCensusFont,
         kFuchsia,
         kNavy,
         {},
         kDoubleBevel2},
    Spec{"name", Control::Label, "Panel9", 4, 4, 201, 21, "имя", kCensusNameFont, kAqua, kNone,
         kCentred},
    Spec{"Label4", Control::Label, "Panel9", 4, 25, 201, 19, "Возраст: n лет", kCensusFont, kAqua,
         kNone, kCentred},
    Spec{"Label5", Control::Label, "Panel9", 4, 44, 201, 8, kStars, kStarsFont, kGray, kNone,
         kCentred},
    Spec{"Panel10",
         Control::Panel,
         "Panel9",
         4,
         52,
         201,
         45,
         {},
         {},
         kNone,
         kSilver,
         {},
         kDoubleBevel1},
    Spec{"Label6", Control::Label, "Panel10", 2, 2, 197, 19, "профессия", kCensusFont, kBlack,
         kNone, kCentred},
    Spec{"Label7", Control::Label, "Panel10", 2, 21, 197, 19, {}, {}, kNone, kNone, kCentred},
    Spec{"Label8", Control::Label, "Panel9", 4, 98, 201, 8, kStars, kStarsFont, kGray, kNone,
         kCentred},
    Spec{"Label9", Control::Label, "Panel9", 4, 105, 201, 24, "статус", kCensusFont, kTeal, kNone,
         kCentred},
    Spec{"Label10",
         Control::Label,
         "Panel9",
         4,
         124,
         201,
         19,
         {},
         kCensusFont,
         kTeal,
         kNone,
         kCentred},
    Spec{"Label11", Control::Label, "Panel9", 4, 144, 201, 8, kStars, kStarsFont, kGray, kNone,
         kCentred},
    Spec{"Label13",
         Control::Label,
         "Panel9",
         8,
         160,
         193,
         19,
         {},
         kCensusFont,
         kRed,
         kNone,
         kCentred},

    Spec{"Panel5", Control::Panel, "Panel2", 478, 3, 211, 396, {}, {}, kNone, kAqua, {}, kRaised},
    Spec{"Memo1",
         Control::Memo,
         "Panel5",
         8,
         40,
         196,
         249,
         "Привет!\nЗдесь Вы можете \nвидеть различную\nинформацию и \nпояснения.\n"
         "-----------------------------------",
         {Face::Sans, 11, true},
         kMaroon,
         kOlive},
    Spec{"Deti", Control::Label, "Panel5", 8, 296, 193, 15, "детей = 0", kPeopleFont, kMaroon,
         kNone, kCentred},
    Spec{"KChelSV", Control::StaticText, "Panel5", 8, 316, 193, 19, "свободных человек = 0",
         kPeopleFont, kMaroon, kNone, kCentred},
    Spec{"KBOMG", Control::StaticText, "Panel5", 8, 340, 193, 19, "количество БОМЖей = 0",
         kPeopleFont, kMaroon, kNone, kCentred},
    Spec{"Button5", Control::Button, "Panel5", 56, 364, 105, 25, "Х О Д", kPeopleFont, kBlack},
};

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void ApplyFont(QWidget* w, const Font& font) {
    if (font.face == Face::Inherit) {
        return;
    }
    QFont f(font.face == Face::Sans ? kSansFamily : kSerifFamily);
    f.setPixelSize(font.pixels);
    f.setBold(font.bold);
    w->setFont(f);
}

void ApplyColours(QWidget* w, const Spec& spec) {
    QPalette p = w->palette();
    if (spec.colour != kNone) {
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            p.setColor(QPalette::Active, role, QColor(spec.colour));
            p.setColor(QPalette::Inactive, role, QColor(spec.colour));
        }
    }
    if (spec.background != kNone) {
        p.setColor(QPalette::Window, QColor(spec.background));
        p.setColor(QPalette::Base, QColor(spec.background));
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

QWidget* Make(const Spec& spec, QWidget* parent) {
    switch (spec.kind) {
    case Control::Panel:
        return new Panel(spec.edges, parent);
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
        auto* label = new QLabel(Text(spec.text), parent);
        label->setAlignment(spec.align);
        label->setTextFormat(Qt::PlainText);
        if (spec.edges.outer != Bevel::None || spec.kind == Control::StatusPart) {
            label->setFrameStyle(
                QFrame::Panel |
                (spec.edges.outer == Bevel::Raised ? QFrame::Raised : QFrame::Sunken));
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
        for (const QString& line : Text(spec.text).split(u'\n')) {
            AppendCentredLine(memo, line);
        }
        return memo;
    }
    case Control::Button:
        return new QPushButton(Text(spec.text), parent);
    case Control::GroupBox:
        return new QGroupBox(Text(spec.text), parent);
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
    for (const Spec& spec : kLayout) {
        QWidget* parent = spec.parent.empty() ? client : controls.value(Text(spec.parent));
        Q_ASSERT(parent != nullptr);
        QWidget* w = Make(spec, parent);
        w->setObjectName(Text(spec.name));
        ApplyFont(w, spec.font);
        ApplyColours(w, spec);
        if (!spec.hint.empty()) {
            w->setToolTip(Text(spec.hint));
        }
        if (spec.kind == Control::StatusPart) {
            // The bar lays out its parts itself: the first at its width, the last takes the rest.
            auto* bar = static_cast<QStatusBar*>(parent);
            if (spec.w > 0) {
                w->setFixedWidth(spec.w);
                bar->addWidget(w);
            } else {
                bar->addWidget(w, 1);
            }
        } else {
            w->setGeometry(spec.x, spec.y, spec.w, spec.h);
            w->setFixedSize(spec.w, spec.h);
        }
        if (spec.hidden) {
            w->hide();
        }
        controls.insert(w->objectName(), w);
    }
    return controls;
}

} // namespace olmara
