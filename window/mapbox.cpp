/*
 * Draws the keyboard's cell over the map picture and presents the map to screen readers as a table
 * with one entry per cell. The first MapBox installs a factory through which Qt obtains a
 * MapAccessible; that table makes its CellAccessible entries on demand and keeps their ids.
 * Entries hold no state beyond their position: name, focus and place are read from the MapBox, and
 * a press goes back to it through PressCell. Cursor moves and focus gains both lead to
 * TellFocusedCell, which announces the cell under the cursor. The map counts columns and rows from
 * 1, Qt's table from 0, so each crossing between the two shifts by one.
 */
#include "mapbox.h"

#include "colony/tr.h"
#include "layout/keys.h"
#include "qtvalues.h"
#include "shown/translate.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace olmara {

namespace {

constexpr std::string_view kMapName = OLMARA_TR("a11y", "Карта колонии");

using colony::kMapSize;
using colony::MapCursor;

QRect CellRect(MapCursor cell) {
    return {colony::CellOrigin(cell.column), colony::CellOrigin(cell.row), colony::kCellSide,
            colony::kCellSide};
}

// From 0 at the top left, row by row, as a table counts its cells.
int IndexOf(MapCursor cell) {
    // Column 3 of row 2 gives kMapSize + 2, and CellOf turns that index back into column 3, row 2.
    return (cell.row - 1) * kMapSize + cell.column - 1;
}
MapCursor CellOf(int index) {
    return {index % kMapSize + 1, index / kMapSize + 1};
}

// One cell as a screen reader sees it. It has no QObject behind it, so Qt cannot find it through
// an object and it has to be registered by id, which MapAccessible::Cell does.
class CellAccessible final : public QAccessibleInterface,
                             public QAccessibleTableCellInterface,
                             public QAccessibleActionInterface {
public:
    CellAccessible(MapBox* map, int index) : map_(map), cell_(CellOf(index)) {}

    // The QPointer turns null when the map is destroyed, so an entry still held by then reports
    // itself invalid, and the methods that need the map give empty answers.
    bool isValid() const override { return !map_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return map_ ? map_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return map_ ? QAccessible::queryAccessibleInterface(map_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return map_ && t == QAccessible::Name ? map_->CellName(cell_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!map_) {
            return {};
        }
        const QRect r = CellRect(cell_);
        // Screen coordinates are expected here: only the corner is mapped, as the size is the same
        // in both systems.
        return {map_->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        // The widget holds the real focus, so a cell counts as focused only while the map has it
        // and the cursor stands there. MapAccessible::focusChild follows the same rule.
        s.focused = map_ && map_->hasFocus() && map_->Cursor() == cell_;
        s.invisible = map_ && !map_->isVisible();
        return s;
    }
    // Qt reaches the extra interfaces only through this call. The casts matter because the result
    // is a void pointer: each base lies at its own place in the object, and an unadjusted `this`
    // would be read as the wrong type.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) {
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        if (type == QAccessible::ActionInterface) {
            return static_cast<QAccessibleActionInterface*>(this);
        }
        return nullptr;
    }

    // --- QAccessibleTableCellInterface
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return cell_.column - 1; }
    int rowIndex() const override { return cell_.row - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    // --- QAccessibleActionInterface: a press of the cell, as a click at its centre.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        // Names other than the press action are ignored. The press takes the same path as one from
        // the keyboard, so the cursor moves here too.
        if (map_ && name == pressAction()) {
            map_->PressCell(cell_);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<MapBox> map_;
    MapCursor cell_;
};

// The map as a table of its cells, made as a screen reader first asks for them.
class MapAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit MapAccessible(MapBox* map) : QAccessibleWidget(map, QAccessible::Table) {}
    // Registered cells belong to Qt's registry, not to this table, so they are removed and deleted
    // here by id.
    ~MapAccessible() override {
        for (const QAccessible::Id id : std::as_const(cells_)) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return FromView(colony::Translated("a11y", kMapName));
        }
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return kMapSize * kMapSize; }
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < childCount() ? Cell(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Having a table cell interface is what marks an interface as a cell; anything else gets
        // -1. The const_cast is there because tableCellInterface() is not a const method.
        if (const auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface()) {
            return cell->rowIndex() * kMapSize + cell->columnIndex();
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The point comes in screen coordinates. It is tested against the same squares that the
        // cursor is drawn in, and a point in none of them gives null.
        const QPoint p = Map()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < childCount(); ++i) {
            if (CellRect(CellOf(i)).contains(p)) {
                return Cell(i);
            }
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        return Map()->hasFocus() ? Cell(IndexOf(Map()->Cursor())) : nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // --- QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        // Row and column are checked separately because the index alone would hide an overrun:
        // column kMapSize of row 0 would come out as the first cell of row 1.
        return row >= 0 && row < kMapSize && column >= 0 && column < kMapSize
                   ? Cell(row * kMapSize + column)
                   : nullptr;
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int) const override { return {}; }
    int columnCount() const override { return kMapSize; }
    int rowCount() const override { return kMapSize; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    MapBox* Map() const { return static_cast<MapBox*>(widget()); }
    // Gives the same interface for an index each time, so ids a screen reader has kept stay valid.
    // A missing entry reads as id 0, which Qt never gives to a registered interface. The index
    // must already be in range.
    QAccessibleInterface* Cell(int index) const {
        if (const QAccessible::Id id = cells_.value(index)) {
            return QAccessible::accessibleInterface(id);
        }
        auto* cell = new CellAccessible(Map(), index);
        cells_.insert(index, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }

    // Ids by cell index, filled by const methods as cells are first asked for, hence mutable.
    mutable QHash<int, QAccessible::Id> cells_;
};

// Null tells Qt that this factory does not handle the class, so that it goes on looking. The name
// check is what makes the cast to MapBox valid.
QAccessibleInterface* MapFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(MapBox::staticMetaObject.className())) {
        return new MapAccessible(static_cast<MapBox*>(object));
    }
    return nullptr;
}

} // namespace

MapBox::MapBox(QWidget* parent) : PictureBox(parent) {
    // A static initialiser runs once, so the factory is installed a single time however many maps
    // are made.
    static const bool installed = [] {
        QAccessible::installFactory(MapFactory);
        return true;
    }();
    (void)installed;
    // By Tab alone: a click on the map leaves the focus where it was, as it always has.
    setFocusPolicy(Qt::TabFocus);
}

// A move to the same cell neither repaints nor announces anything. The old square must be marked
// for repainting before cursor_ changes, or its frame would stay on the screen; the announcement
// comes last because it reads cursor_.
void MapBox::MoveCursor(MapCursor cell) {
    if (cell == cursor_) {
        return;
    }
    update(CellRect(cursor_).adjusted(-1, -1, 1, 1));
    cursor_ = cell;
    update(CellRect(cursor_).adjusted(-1, -1, 1, 1));
    TellFocusedCell();
}

void MapBox::SetKeyboardUsed(bool used) {
    if (used != keyboardUsed_) {
        keyboardUsed_ = used;
        update(CellRect(cursor_).adjusted(-1, -1, 1, 1));
    }
}

void MapBox::PressCell(MapCursor cell) {
    // The cursor moves first, so whoever receives the signal already finds Cursor() at the pressed
    // cell. The signal is sent even when the cursor was there before.
    MoveCursor(cell);
    emit CellPressed(cell);
}

void MapBox::paintEvent(QPaintEvent* event) {
    PictureBox::paintEvent(event);
    if (CursorDrawn()) {
        QPainter painter(this);
        painter.setPen(QPen(FromRgb(layout::kMapCursor), layout::kMapCursorWidth));
        // A pen is centred on the line it draws, so half its width falls outside the rectangle. At
        // a width of 2 the rectangle shrinks by 1 on each side and the stroke ends at the cell's
        // edge.
        const int in = layout::kMapCursorWidth / 2;
        painter.drawRect(CellRect(cursor_).adjusted(in, in, -in, -in));
    }
}

void MapBox::focusInEvent(QFocusEvent* event) {
    PictureBox::focusInEvent(event);
    // CursorDrawn depends on the focus, so the frame has to be repainted when the focus comes, and
    // again when it goes.
    update(CellRect(cursor_));
    // After the map's own focus event, which Qt sends once this returns.
    QTimer::singleShot(0, this, &MapBox::TellFocusedCell);
}

void MapBox::focusOutEvent(QFocusEvent* event) {
    PictureBox::focusOutEvent(event);
    update(CellRect(cursor_));
}

void MapBox::TellFocusedCell() {
    // The focus may have left again before the delayed call from focusInEvent arrives; announcing
    // a cell then would draw the reader back to the map.
    if (!QAccessible::isActive() || !hasFocus()) {
        return;
    }
    QAccessibleInterface* map = QAccessible::queryAccessibleInterface(this);
    if (QAccessibleInterface* cell =
            map != nullptr ? map->tableInterface()->cellAt(cursor_.row - 1, cursor_.column - 1)
                           : nullptr) {
        // The event is built from the interface, not from an object, and carries the id the cell
        // was registered under.
        QAccessibleEvent focus(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

} // namespace olmara
