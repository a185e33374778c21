#include "layout.h"

#include "qtvalues.h"
#include "widgets.h"
#include "shown/translate.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>

#include <string_view>

namespace olmara {

namespace {

using layout::Align;
using layout::Control;
using layout::Face;
using layout::Font;
using layout::Kind;

Qt::Alignment Alignment(Align align) {
    switch (align) {
    case Align::LeftTop:
        break;
    case Align::RightTop:
        return Qt::AlignRight | Qt::AlignTop;
    case Align::CentreTop:
        return Qt::AlignHCenter | Qt::AlignTop;
    case Align::Centre:
        return Qt::AlignCenter;
    }
    return Qt::AlignLeft | Qt::AlignTop;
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

void ApplyColours(QWidget* w, const Control& row) {
    QPalette p = w->palette();
    if (row.colour != layout::kParentColour) {
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            p.setColor(QPalette::Active, role, FromRgb(row.colour));
            p.setColor(QPalette::Inactive, role, FromRgb(row.colour));
        }
    }
    if (row.background != layout::kParentColour) {
        p.setColor(QPalette::Window, FromRgb(row.background));
        p.setColor(QPalette::Base, FromRgb(row.background));
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

QWidget* Make(const Control& row, QWidget* parent) {
    switch (row.kind) {
    case Kind::Panel:
        return new Panel(row.edges, parent);
    case Kind::Picture:
        return new PictureBox(parent);
    case Kind::StretchPicture: {
        auto* picture = new PictureBox(parent);
        picture->SetStretch(true);
        return picture;
    }
    case Kind::Label:
    case Kind::StaticText:
    case Kind::StatusPart: {
        auto* label = new QLabel(FromView(row.text), parent);
        label->setAlignment(Alignment(row.align));
        label->setTextFormat(Qt::PlainText);
        if (row.edges.outer != Bevel::None || row.kind == Kind::StatusPart) {
            label->setFrameStyle(
                QFrame::Panel |
                (row.edges.outer == Bevel::Raised ? QFrame::Raised : QFrame::Sunken));
            label->setLineWidth(1);
        }
        return label;
    }
    case Kind::Memo: {
        auto* memo = new QTextEdit(parent);
        memo->setReadOnly(true);
        memo->setAcceptRichText(false);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setLineWrapMode(QTextEdit::WidgetWidth);
        memo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        ShowCentredLines(memo, FromView(row.text).split(u'\n'));
        return memo;
    }
    case Kind::Button:
        return new QPushButton(FromView(row.text), parent);
    case Kind::GroupBox:
        return new QGroupBox(FromView(row.text), parent);
    case Kind::StatusBar: {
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
    for (const Control& row : layout::Controls()) {
        QWidget* parent = row.parent.empty() ? client : controls.value(FromView(row.parent));
        Q_ASSERT(parent != nullptr);
        QWidget* w = Make(row, parent);
        w->setObjectName(FromView(row.name));
        ApplyFont(w, row.font);
        ApplyColours(w, row);
        if (!row.hint.empty()) {
            w->setToolTip(FromView(colony::Translated(colony::kWindowContext, row.hint)));
        }
        if (row.kind == Kind::StatusPart) {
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
    for (const Control& row : layout::Controls()) {
        places.insert(FromView(row.name), {FromView(row.parent), QRect(row.x, row.y, row.w, row.h)});
    }
    return places;
}

} // namespace olmara
