#include "widgets.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextLayout>
#include <qdrawutil.h>

namespace olmara {

Panel::Panel(const PanelEdges& edges, QWidget* parent) : QFrame(parent), edges_(edges) {
    setFrameShape(QFrame::NoFrame);
}

void Panel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    // r shrinks past each ring so that the next lies inside it: a single line, an outer bevel of 1
    // and a border of 2 put the inner bevel 1 + 1 + 2 = 4 pixels in.
    QRect r = rect();
    if (edges_.singleLine) {
        painter.setPen(palette().color(QPalette::Shadow));
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    if (edges_.outer != Bevel::None) {
        qDrawShadePanel(&painter, r, palette(), edges_.outer == Bevel::Lowered, edges_.outerWidth);
        r.adjust(edges_.outerWidth, edges_.outerWidth, -edges_.outerWidth, -edges_.outerWidth);
    }
    r.adjust(edges_.border, edges_.border, -edges_.border, -edges_.border);
    if (edges_.inner != Bevel::None) {
        qDrawShadePanel(&painter, r, palette(), edges_.inner == Bevel::Lowered, edges_.innerWidth);
    }
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::ResetSurface(const QColor& fill) {
    surface_ = QImage(size(), QImage::Format_RGB32);
    surface_.fill(fill);
    update();
}

void PictureBox::DrawPicture(int x, int y, const QImage& picture) {
    // Any difference in size counts, so the first drawing after a resize also wipes earlier ones
    // to white.
    if (surface_.size() != size()) {
        // A picture control gets its surface with the first drawing, blank as a new bitmap.
        ResetSurface(Qt::white);
    }
    QPainter painter(&surface_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(x, y), picture);
    update();
}

void PictureBox::ShowStretched(const QImage& picture) {
    surface_ = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (stretch_ && !surface_.isNull()) {
        painter.drawImage(rect(), surface_);
    } else {
        painter.drawImage(QPoint(0, 0), surface_);
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit Pressed(p.x(), p.y());
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends this event in place of the second press, so without forwarding that press would
    // emit no Pressed.
    mousePressEvent(event);
}

namespace {

// Scrolled to its end, a log whose lines do not fill its height exactly would show its top line
// cut in half. The room under the last line is made up to the rest of the height instead, so
// that the top line is whole too.
void EndOnWholeLines(QTextEdit* memo) {
    QTextDocument* doc = memo->document();
    const QAbstractTextDocumentLayout* layout = doc->documentLayout();
    const qreal height = memo->viewport()->height();
    const QTextBlock last = doc->lastBlock();
    const qreal end = layout->blockBoundingRect(last).bottom();
    qreal bottom = doc->documentMargin();
    if (end + bottom > height) {
        // The first line whose top lies low enough for the last one to be seen whole.
        qreal top = end;
        bool above = false;
        for (QTextBlock b = last; b.isValid() && !above; b = b.previous()) {
            const qreal blockTop = layout->blockBoundingRect(b).top();
            const QTextLayout* lines = b.layout();
            for (int i = lines->lineCount() - 1; i >= 0 && !above; --i) {
                const qreal lineTop = blockTop + lines->lineAt(i).y();
                above = lineTop < end - height;
                top = above ? top : lineTop;
            }
        }
        bottom = top + height - end;
    }
    QTextFrameFormat format = doc->rootFrame()->frameFormat();
    if (format.bottomMargin() != bottom) {
        format.setBottomMargin(bottom);
        doc->rootFrame()->setFrameFormat(format);
    }
}

} // namespace

void AppendCentredLine(QTextEdit* memo, const QString& line) {
    QTextDocument* doc = memo->document();
    QTextCursor cursor(doc);
    cursor.movePosition(QTextCursor::End);
    // An empty log still has its one empty block: the first line goes there.
    const bool empty = doc->blockCount() == 1 && doc->firstBlock().length() <= 1;
    QTextBlockFormat format;
    format.setAlignment(Qt::AlignHCenter);
    if (empty) {
        cursor.setBlockFormat(format);
    } else {
        cursor.insertBlock(format);
    }
    cursor.insertText(line);
    EndOnWholeLines(memo);
    memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum());
}

void ShowCentredLines(QTextEdit* memo, const QStringList& lines) {
    memo->clear();
    for (const QString& line : lines) {
        AppendCentredLine(memo, line);
    }
}

} // namespace olmara
