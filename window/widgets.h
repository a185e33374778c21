// The two kinds of control that Qt lacks as such: a panel with bevels around a border, and a
// picture with a drawing surface of its own that keeps what was drawn on it.
#pragma once

#include "layout/controls.h"

#include <QFrame>
#include <QImage>
#include <QWidget>

class QTextEdit;

namespace olmara {

using layout::Bevel;
using layout::PanelEdges;

class Panel : public QFrame {
    Q_OBJECT
public:
    explicit Panel(const PanelEdges& edges, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PanelEdges edges_;
};

// A picture control. Its surface is as large as the control; what is drawn on it stays there
// until it is drawn over. A stretching picture instead shows one whole picture scaled to fit.
// Every mouse press on it, whatever the button and also the second press of a double click, is
// reported in picture pixels.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void SetStretch(bool stretch) { stretch_ = stretch; }
    // Sizes the surface to the control; call once the control has its size.
    void ResetSurface(const QColor& fill);
    QImage& Surface() { return surface_; }
    const QImage& Surface() const { return surface_; }
    // Draws a picture unscaled and opaque with its top-left corner at (x, y).
    void DrawPicture(int x, int y, const QImage& picture);
    // The stretching kind: shows this picture from now on, scaled to the control.
    void ShowStretched(const QImage& picture);

signals:
    void Pressed(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage surface_;
    bool stretch_ = false;
};

// The log: a line of its own, centred, at the end, scrolled so that the newest line is in view.
void AppendCentredLine(QTextEdit* memo, const QString& line);
// These lines in place of the memo's.
void ShowCentredLines(QTextEdit* memo, const QStringList& lines);

} // namespace olmara
