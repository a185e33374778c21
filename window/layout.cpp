/*
 * Makes the window's widgets from the rows of layout::Controls() and returns them by name.
 * BuildLayout creates the controls row by row, looking up a parent among those already made, so a
 * parent's row has to precede its children's. It then restacks the panels in reading order and
 * last links the Tab order, which is taken from the stacking and would be wrong if done earlier.
 * LayoutPlaces gives the same table's positions without making a widget.
 */
#include "layout.h"

#include "mapbox.h"
#include "qtvalues.h"
#include "shown/translate.h"
#include "widgets.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>

#include <algorithm>
#include <string_view>

namespace olmara {

namespace {

using layout::Align;
using layout::Control;
using layout::Face;
using layout::Font;
using layout::Kind;

// LeftTop leaves the switch for the return at the end, which also serves a value the switch does
// not list.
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
    // Worked out at the first call and kept, so the installed families are listed once. The
    // application object must exist by then.
    static const QString family = [] {
        const QString wanted = QString::fromLatin1(kSerifFamily);
        const QString standIn = QString::fromLatin1(kSerifStandIn);
        const QStringList installed = QFontDatabase::families();
        // With neither family installed the wanted one is still named, and the choice is left to
        // Qt.
        const bool useStandIn = !installed.contains(wanted, Qt::CaseInsensitive) &&
                                installed.contains(standIn, Qt::CaseInsensitive);
        return useStandIn ? standIn : wanted;
    }();
    return family;
}

// Face::Inherit sets nothing, so the widget goes on taking its parent's font, size and weight
// included.
void ApplyFont(QWidget* w, const Font& font) {
    if (font.face == Face::Inherit) {
        return;
    }
    QFont f(font.face == Face::Sans ? QString::fromLatin1(kSansFamily) : SerifFamily());
    // In pixels, like the fixed sizes of the controls, so that the text does not grow out of them
    // with the screen's resolution setting.
    f.setPixelSize(font.pixels);
    f.setBold(font.bold);
    w->setFont(f);
}

void ApplyColours(QWidget* w, const Control& row) {
    QPalette p = w->palette();
    if (row.colour != layout::kParentColour) {
        // Three roles, because labels, text fields and buttons each draw their text with a
        // different one.
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            // The Disabled group is left alone, so that a control switched off still looks it.
            p.setColor(QPalette::Active, role, FromRgb(row.colour));
            p.setColor(QPalette::Inactive, role, FromRgb(row.colour));
        }
    }
    if (row.background != layout::kParentColour) {
        p.setColor(QPalette::Window, FromRgb(row.background));
        p.setColor(QPalette::Base, FromRgb(row.background));
        // Without this a plain child widget leaves its background unpainted and shows its
        // parent's.
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

// A kind without a case gives null, and BuildLayout uses the result at once, so a kind used in the
// table needs its case here.
QWidget* Make(const Control& row, QWidget* parent) {
    switch (row.kind) {
    case Kind::Panel:
        return new Panel(row.edges, parent);
    case Kind::Picture:
        if (row.role.shows == layout::Shows::Map) {
            return new MapBox(parent);
        }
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
        // Keeps Qt from guessing at rich text: a "<" in a caption is shown as typed.
        label->setTextFormat(Qt::PlainText);
        if (row.edges.outer != Bevel::None || row.kind == Kind::StatusPart) {
            // A status part gets a frame even with no outer bevel, and then a sunken one, since
            // anything but Raised counts as sunken.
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
        // A word longer than the line is broken: with the scroll bars off, its end could not be
        // reached.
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

// A panel over the map is read, by a screen reader and by Tab alike, from its top to its bottom
// and each line from the left: its children, which never overlap, are stacked in that order.
void StackForReading(QWidget* panel) {
    QList<QWidget*> children = panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Compares y first, then x: children at (100, 8), (8, 40) and (8, 8) come out as (8, 8), (100,
    // 8), (8, 40). Controls of one line need exactly the same y, since a single pixel higher puts
    // one ahead whatever its x.
    std::stable_sort(children.begin(), children.end(), [](const QWidget* a, const QWidget* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    // Raising moves a child to the top, so after the loop the children stand in sorted order, the
    // last one uppermost.
    for (QWidget* child : children) {
        child->raise();
        StackForReading(child);
    }
}

// Tab goes through the controls as they are stacked, depth first: the map, the panel over it, the
// log and the turn button.
void ChainFocus(QWidget* parent, const QHash<QString, QWidget*>& controls, QWidget*& last) {
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The lookup compares the widget itself, not just its name; what is skipped is skipped
        // with everything inside it.
        if (controls.value(child->objectName()) != child) {
            continue; // a part of a control of Qt's own
        }
        // Tests the one bit, so policies that take Tab together with clicks pass and a click-only
        // one does not.
        if ((child->focusPolicy() & Qt::TabFocus) != 0) {
            if (last != nullptr) {
                QWidget::setTabOrder(last, child);
            }
            last = child;
        }
        // The reference to last is shared by the whole descent, so the chain runs on from a
        // panel's last control to whatever follows the panel.
        ChainFocus(child, controls, last);
    }
}

} // namespace

QHash<QString, QWidget*> BuildLayout(QWidget* client) {
    QHash<QString, QWidget*> controls;
    for (const Control& row : layout::Controls()) {
        // An empty parent name means the client area itself.
        QWidget* parent = row.parent.empty() ? client : controls.value(FromView(row.parent));
        Q_ASSERT(parent != nullptr);
        QWidget* w = Make(row, parent);
        w->setObjectName(FromView(row.name));
        ApplyFont(w, row.font);
        ApplyColours(w, row);
        if (!row.hint.empty()) {
            w->setToolTip(FromView(colony::Translated(colony::kWindowContext, row.hint)));
        }
        // The cast relies on the table giving a status part a status bar as its parent.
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
            // The position is relative to the parent; the fixed size then keeps later layout or
            // text changes from resizing the control.
            w->setGeometry(row.x, row.y, row.w, row.h);
            w->setFixedSize(row.w, row.h);
        }
        // Hidden by an explicit call, so that it stays hidden when its parent is shown.
        if (row.hidden) {
            w->hide();
        }
        // From here on later rows can name it as their parent. Names have to be unique, since a
        // second insert would replace the first.
        controls.insert(w->objectName(), w);
    }
    // A separate pass, because sorting a panel's children needs all of them made and placed.
    for (const Control& row : layout::Controls()) {
        if (row.role.panel != colony::Panel::None) {
            StackForReading(controls.value(FromView(row.name)));
        }
    }
    QWidget* last = nullptr;
    ChainFocus(client, controls, last);
    return controls;
}

// For a part of the status bar the rectangle is the table's entry, not its place on screen: the
// bar positions its parts itself.
QHash<QString, LayoutPlace> LayoutPlaces() {
    QHash<QString, LayoutPlace> places;
    for (const Control& row : layout::Controls()) {
        places.insert(FromView(row.name), {FromView(row.parent), QRect(row.x, row.y, row.w, row.h)});
    }
    return places;
}

} // namespace olmara
