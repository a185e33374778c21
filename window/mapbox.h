// The map's control: a picture that also takes the keyboard's focus by Tab and shows the
// keyboard's cell while the keyboard is in use, and that a screen reader reads as a table of
// cells, each named as the game names it.
#pragma once

#include "shown/spoken.h"
#include "widgets.h"

#include <functional>

namespace olmara {

class MapBox final : public PictureBox {
    Q_OBJECT
public:
    explicit MapBox(QWidget* parent = nullptr);

    // What a screen reader says of a cell.
    void SetNaming(std::function<QString(colony::MapCursor)> naming) {
        naming_ = std::move(naming);
    }
    QString CellName(colony::MapCursor cell) const { return naming_ ? naming_(cell) : QString(); }

    colony::MapCursor Cursor() const { return cursor_; }
    void MoveCursor(colony::MapCursor cell);
    // The cursor is drawn only while the keyboard is in use and the map has the focus, so that
    // under the mouse the map looks as it always did.
    void SetKeyboardUsed(bool used);
    bool CursorDrawn() const { return keyboardUsed_ && hasFocus(); }
    // The cell pressed from the keyboard or by a screen reader; the cursor goes there.
    void PressCell(colony::MapCursor cell);

signals:
    void CellPressed(colony::MapCursor cell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void TellFocusedCell();

    std::function<QString(colony::MapCursor)> naming_;
    colony::MapCursor cursor_;
    bool keyboardUsed_ = false;
};

} // namespace olmara
