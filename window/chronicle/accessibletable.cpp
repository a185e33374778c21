/*
 * Shows a table view to assistive tools as a grid of children, headers and corner included, each
 * addressed by row and column with -1 standing for a header. Requests by index, screen point,
 * focus or selection end in Cell(), which returns the object registered for that place or makes
 * one. kept_ maps a place to Qt's id and order_ lists the same places by age, so the two must
 * change together. What leaves them passes through dropped_ and is deleted on a later turn of the
 * event loop. InstallTableAccess() must run before Qt builds a view's interface, since Qt keeps
 * the one it made.
 */
#include "accessibletable.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace olmara {

namespace {

// A cell, a header of a row or of a column (the other index -1) or the corner (both -1). It holds
// its place, not a persistent index, and reads the model afresh at every request.
class AccessibleCell final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    AccessibleCell(QTableView* view, int row, int column)
        : view_(view), row_(row), column_(column) {}

    QTableView* View() const { return view_; }
    bool InBody() const { return row_ >= 0 && column_ >= 0; }

    // --- QAccessibleInterface
    bool isValid() const override {
        // view_ turns null when the view is destroyed, and a cell can outlive it. Only the upper
        // bounds are tested: -1 is below any count, so headers stay valid even in a table without
        // rows.
        const QAbstractItemModel* model = view_ != nullptr ? view_->model() : nullptr;
        return model != nullptr && row_ < model->rowCount(view_->rootIndex()) &&
               column_ < model->columnCount(view_->rootIndex());
    }
    // No QObject stands behind a cell, so Qt cannot find or drop it through one: AccessibleTable
    // registers it by hand and deletes it by its id.
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(view_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override {
        if (!isValid()) {
            return {};
        }
        const QAbstractItemModel* model = view_->model();
        if (!InBody()) {
            // Headers answer to a name only, and the corner has no text at all.
            if (t != QAccessible::Name || (row_ < 0 && column_ < 0)) {
                return {};
            }
            return row_ < 0 ? model->headerData(column_, Qt::Horizontal).toString()
                            : model->headerData(row_, Qt::Vertical).toString();
        }
        const QModelIndex index = Index();
        if (t == QAccessible::Description) {
            return model->data(index, Qt::AccessibleDescriptionRole).toString();
        }
        if (t != QAccessible::Name) {
            return {};
        }
        // A model may give words meant for speech; where it gives none, the reader hears what the
        // cell displays.
        const QString spoken = model->data(index, Qt::AccessibleTextRole).toString();
        return spoken.isEmpty() ? model->data(index, Qt::DisplayRole).toString() : spoken;
    }

    QAccessible::Role role() const override {
        if (InBody()) {
            return QAccessible::Cell;
        }
        if (row_ < 0 && column_ < 0) {
            return QAccessible::Pane;
        }
        return row_ < 0 ? QAccessible::ColumnHeader : QAccessible::RowHeader;
    }

    // In screen coordinates, as Qt's accessibility expects. Empty for a stale place, a hidden view
    // or header and the corner; state() then reports the cell as invisible.
    QRect rect() const override {
        if (!isValid() || !view_->isVisible()) {
            return {};
        }
        if (InBody()) {
            // visualRect() counts from the viewport, not from the view, whose headers take up room
            // beside it; hence the viewport does the mapping.
            const QRect at = view_->visualRect(Index());
            return {view_->viewport()->mapToGlobal(at.topLeft()), at.size()};
        }
        if (row_ < 0 && column_ < 0) {
            return {};
        }
        const QHeaderView* header = row_ < 0 ? view_->horizontalHeader() : view_->verticalHeader();
        if (header->isHidden()) {
            return {};
        }
        // A column header runs along x and takes the header's full height, a row header runs along
        // y and takes its full width. A column scrolled 30 pixels past the left edge has `along`
        // at -30.
        const int section = row_ < 0 ? column_ : row_;
        const int along = header->sectionViewportPosition(section);
        const int size = header->sectionSize(section);
        const QRect at = row_ < 0 ? QRect(along, 0, size, header->height())
                                  : QRect(0, along, header->width(), size);
        return {header->viewport()->mapToGlobal(at.topLeft()), at.size()};
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        const QRect at = rect();
        // The whole view, headers included, and not just the viewport: otherwise every header cell
        // would count as invisible.
        const QRect shown = view_ != nullptr && view_->isVisible()
                                ? QRect(view_->mapToGlobal(QPoint(0, 0)), view_->size())
                                : QRect();
        // An empty rectangle intersects nothing, so a cell without a place on the screen is
        // invisible too.
        state.invisible = !at.intersects(shown);
        // Selection and focus concern body cells only; a header or a stale cell stops here, before
        // Index() is used.
        if (!InBody() || !isValid()) {
            return state;
        }
        const QModelIndex index = Index();
        if (index.flags().testFlag(Qt::ItemIsSelectable)) {
            state.selectable = true;
            state.focusable = true;
            state.multiSelectable = view_->selectionMode() == QAbstractItemView::MultiSelection ||
                                    view_->selectionMode() == QAbstractItemView::ExtendedSelection;
        }
        state.selected = isSelected();
        // The view keeps a current index even while another widget has the focus, so both are
        // asked.
        state.focused = view_->hasFocus() && view_->currentIndex() == index;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        // Headers do not offer the cell interface: their row or column of -1 would mean nothing to
        // a reader that asks for a position in the table.
        return t == QAccessible::TableCellInterface && InBody()
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    // --- QAccessibleTableCellInterface
    bool isSelected() const override {
        const QItemSelectionModel* selection = view_ != nullptr ? view_->selectionModel() : nullptr;
        return selection != nullptr && isValid() && selection->isSelected(Index());
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return Header(-1, column_); }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return Header(row_, -1); }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    int Row() const { return row_; }
    int Column() const { return column_; }

private:
    // Needs a live view with a model, so callers go through isValid() first. For a header the
    // index comes out invalid.
    QModelIndex Index() const { return view_->model()->index(row_, column_, view_->rootIndex()); }

    // Goes through the table rather than making a cell here, so that the header is the same
    // registered object a reader gets by any other way. The list is empty if the view's interface
    // is not an AccessibleTable or the place is gone.
    QList<QAccessibleInterface*> Header(int row, int column) const {
        const auto* table = dynamic_cast<const AccessibleTable*>(parent());
        QAccessibleInterface* header = table != nullptr ? table->Cell(row, column) : nullptr;
        return header != nullptr ? QList<QAccessibleInterface*>{header}
                                 : QList<QAccessibleInterface*>{};
    }

    QPointer<QTableView> view_;
    int row_;
    int column_;
};

// Row in the high half, column in the low, each moved up by one so that -1 becomes 0 and does not
// spill its sign bits into the other half. Row 2, column 3 gives 3 and 4; the corner gives 0.
quint64 Key(int row, int column) {
    return (quint64(quint32(row + 1)) << 32) | quint32(column + 1);
}

// Undoes the shift of Key(): a high half of 3 is row 2, and 0 is the row of the column headers.
int RowOf(quint64 key) {
    return static_cast<int>(key >> 32) - 1;
}

// Qt calls the factory with the class name of the object and then of its base classes, so views
// derived from QTableView arrive here as well. Null leaves the object to the other factories.
QAccessibleInterface* MakeAccessibleTable(const QString& className, QObject* object) {
    if (className != QLatin1StringView("QTableView")) {
        return nullptr;
    }
    auto* view = qobject_cast<QTableView*>(object);
    return view != nullptr ? new AccessibleTable(view) : nullptr;
}

} // namespace

AccessibleTable::AccessibleTable(QTableView* view) : QAccessibleWidget(view, QAccessible::Table) {}

// Qt's registry owns the cells, so they must be deleted by id here. That includes those waiting in
// dropped_: the pending timer dies with sweeper_ and will not sweep them.
AccessibleTable::~AccessibleTable() {
    for (const QAccessible::Id id : std::as_const(kept_)) {
        QAccessible::deleteAccessibleInterface(id);
    }
    for (const QAccessible::Id id : std::as_const(dropped_)) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

QTableView* AccessibleTable::View() const {
    // The constructor takes nothing but a QTableView, which is what makes this cast hold.
    return static_cast<QTableView*>(widget());
}

int AccessibleTable::rowCount() const {
    const QAbstractItemModel* model = View()->model();
    return model != nullptr ? model->rowCount(View()->rootIndex()) : 0;
}

int AccessibleTable::columnCount() const {
    const QAbstractItemModel* model = View()->model();
    return model != nullptr ? model->columnCount(View()->rootIndex()) : 0;
}

// The inverse of child(). With 4 columns a line of children is 5 long, so row 2, column 1 is (2 +
// 1) * 5 + 1 + 1 = 17.
int AccessibleTable::IndexOf(int row, int column) const {
    return (row + 1) * (columnCount() + 1) + column + 1;
}

// Const for Qt's sake, though it changes the mutable store. Finding a kept cell does not renew its
// age: the oldest made goes first, however recently it was read.
QAccessibleInterface* AccessibleTable::Cell(int row, int column) const {
    if (row < -1 || row >= rowCount() || column < -1 || column >= columnCount()) {
        return nullptr;
    }
    const quint64 key = Key(row, column);
    if (const auto found = kept_.constFind(key); found != kept_.constEnd()) {
        // The id is looked up anew each time, as Qt may have deleted the cell behind it.
        if (QAccessibleInterface* cell = QAccessible::accessibleInterface(*found)) {
            return cell;
        }
        // Let go of by Qt itself, as when the application ends.
        kept_.erase(found);
        // The key is pushed again below; left in twice, its old entry would later throw out the
        // new cell before its turn.
        order_.erase(std::remove(order_.begin(), order_.end(), key), order_.end());
    }
    auto* cell = new AccessibleCell(View(), row, column);
    // From here on Qt owns the cell, and only the id is kept.
    kept_.insert(key, QAccessible::registerAccessibleInterface(cell));
    order_.push_back(key);
    // The new cell is at the back, so this cannot drop the one about to be returned.
    while (order_.size() > static_cast<std::size_t>(kKeptCells)) {
        Let(kept_.take(order_.front()));
        order_.pop_front();
    }
    return cell;
}

void AccessibleTable::Let(QAccessible::Id id) const {
    dropped_.append(id);
    // Only the first id of a batch starts the timer; later ones join the same sweep. With sweeper_
    // as its context, the call is cancelled if the table is destroyed first.
    if (dropped_.size() == 1) {
        QTimer::singleShot(0, &sweeper_, [this] { Sweep(); });
    }
}

void AccessibleTable::Sweep() const {
    // The list is emptied before anything is deleted, so an id let go of meanwhile starts a new
    // batch with a timer of its own instead of changing the list being walked.
    for (const QAccessible::Id id : std::exchange(dropped_, {})) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

// Column headers and the corner have row -1, so they survive any `fromRow` of 0 or more; -1
// forgets everything.
void AccessibleTable::Forget(int fromRow) const {
    for (auto it = kept_.begin(); it != kept_.end();) {
        if (RowOf(it.key()) >= fromRow) {
            Let(it.value());
            it = kept_.erase(it);
        } else {
            ++it;
        }
    }
    // Done in one pass after the loop. A key left here without its cell would make Cell() later
    // let go of an id that does not exist.
    order_.erase(std::remove_if(order_.begin(), order_.end(),
                                [this](quint64 key) { return !kept_.contains(key); }),
                 order_.end());
}

void* AccessibleTable::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                               : QAccessibleWidget::interface_cast(type);
}

int AccessibleTable::childCount() const {
    // One extra line for the column headers and one extra child per line for the row header: 3
    // rows by 4 columns make 20. An empty table still has its corner.
    return (rowCount() + 1) * (columnCount() + 1);
}

QAccessibleInterface* AccessibleTable::child(int index) const {
    const int across = columnCount() + 1;
    // With 4 columns, 17 / 5 - 1 is row 2 and 17 % 5 - 1 is column 1. `across` is at least 1, so
    // the division always holds.
    return index >= 0 && index < childCount() ? Cell(index / across - 1, index % across - 1)
                                              : nullptr;
}

int AccessibleTable::indexOfChild(const QAccessibleInterface* child) const {
    // Children of other kinds and cells of another view get -1.
    const auto* cell = dynamic_cast<const AccessibleCell*>(child);
    return cell != nullptr && cell->View() == View() ? IndexOf(cell->Row(), cell->Column()) : -1;
}

QAccessibleInterface* AccessibleTable::childAt(int x, int y) const {
    const QTableView* view = View();
    const QPoint global(x, y);
    const QHeaderView* header = view->horizontalHeader();
    const QPoint onHeader = header->mapFromGlobal(global);
    // The header lies outside the viewport, where indexAt() finds nothing, so it is tried first.
    // Past its last section logicalIndexAt() gives -1, which Cell() would take for the corner.
    if (header->isVisible() && header->rect().contains(onHeader)) {
        const int column = header->logicalIndexAt(onHeader);
        return column >= 0 ? Cell(-1, column) : nullptr;
    }
    const QModelIndex index = view->indexAt(view->viewport()->mapFromGlobal(global));
    return index.isValid() ? Cell(index.row(), index.column()) : nullptr;
}

QAccessibleInterface* AccessibleTable::focusChild() const {
    const QModelIndex current = View()->currentIndex();
    if (View()->hasFocus() && current.isValid()) {
        return Cell(current.row(), current.column());
    }
    return QAccessibleWidget::focusChild();
}

QAccessibleInterface* AccessibleTable::cellAt(int row, int column) const {
    // Cell() reads -1 as a header, which is no cell to a caller of the table interface.
    return row >= 0 && column >= 0 ? Cell(row, column) : nullptr;
}

int AccessibleTable::selectedCellCount() const {
    const QItemSelectionModel* selection = View()->selectionModel();
    // Counts the whole selection, so it may exceed the length of selectedCells(), which stops at
    // kKeptCells.
    return selection != nullptr ? static_cast<int>(selection->selectedIndexes().size()) : 0;
}

// No more than are kept: the whole of a long table selected would make a cell for each.
QList<QAccessibleInterface*> AccessibleTable::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    const QItemSelectionModel* selection = View()->selectionModel();
    if (selection == nullptr) {
        return cells;
    }
    for (const QModelIndex& index : selection->selectedIndexes()) {
        if (cells.size() == kKeptCells) {
            break;
        }
        cells.append(Cell(index.row(), index.column()));
    }
    return cells;
}

QString AccessibleTable::columnDescription(int column) const {
    const QAbstractItemModel* model = View()->model();
    return model != nullptr ? model->headerData(column, Qt::Horizontal).toString() : QString();
}

QString AccessibleTable::rowDescription(int row) const {
    const QAbstractItemModel* model = View()->model();
    return model != nullptr ? model->headerData(row, Qt::Vertical).toString() : QString();
}

int AccessibleTable::selectedColumnCount() const {
    return static_cast<int>(selectedColumns().size());
}

int AccessibleTable::selectedRowCount() const {
    return static_cast<int>(selectedRows().size());
}

QList<int> AccessibleTable::selectedColumns() const {
    return Whole(false);
}

QList<int> AccessibleTable::selectedRows() const {
    return Whole(true);
}

// The selection model answers with one index for each full row, in column 0, or for each full
// column, in row 0; only the number wanted is taken from it.
QList<int> AccessibleTable::Whole(bool rows) const {
    QList<int> found;
    if (const QItemSelectionModel* selection = View()->selectionModel()) {
        for (const QModelIndex& index :
             rows ? selection->selectedRows() : selection->selectedColumns()) {
            found.append(rows ? index.row() : index.column());
        }
    }
    return found;
}

bool AccessibleTable::isColumnSelected(int column) const {
    const QItemSelectionModel* selection = View()->selectionModel();
    return selection != nullptr && selection->isColumnSelected(column, View()->rootIndex());
}

bool AccessibleTable::isRowSelected(int row) const {
    const QItemSelectionModel* selection = View()->selectionModel();
    return selection != nullptr && selection->isRowSelected(row, View()->rootIndex());
}

bool AccessibleTable::selectRow(int row) {
    return Select(row, -1, true);
}
bool AccessibleTable::selectColumn(int column) {
    return Select(-1, column, true);
}
bool AccessibleTable::unselectRow(int row) {
    return Select(row, -1, false);
}
bool AccessibleTable::unselectColumn(int column) {
    return Select(-1, column, false);
}

// A whole row (column -1) or a whole column (row -1), as far as the view lets the player do it.
bool AccessibleTable::Select(int row, int column, bool on) {
    QTableView* view = View();
    QItemSelectionModel* selection = view->selectionModel();
    const bool rows = column < 0;
    // A view that selects by columns refuses rows, and the other way round; one that selects
    // single items takes both.
    const auto against = rows ? QAbstractItemView::SelectColumns : QAbstractItemView::SelectRows;
    if (selection == nullptr || view->selectionMode() == QAbstractItemView::NoSelection ||
        view->selectionBehavior() == against) {
        return false;
    }
    // One cell is enough to stand for the line, as the Rows or Columns flag below stretches it:
    // selectRow(3) picks row 3, column 0. A number out of range gives an invalid index and ends in
    // false.
    const QModelIndex index =
        view->model()->index(rows ? row : 0, rows ? 0 : column, view->rootIndex());
    if (!index.isValid()) {
        return false;
    }
    QItemSelectionModel::SelectionFlags flags =
        on ? QItemSelectionModel::Select : QItemSelectionModel::Deselect;
    // select() on the model does not know the view's mode, so the earlier selection has to be
    // cleared here or two lines would be selected at once.
    if (on && view->selectionMode() == QAbstractItemView::SingleSelection) {
        flags |= QItemSelectionModel::Clear;
    }
    selection->select(index,
                      flags | (rows ? QItemSelectionModel::Rows : QItemSelectionModel::Columns));
    return true;
}

// A cell whose place now holds another is let go of, so that a reader asks for it again.
void AccessibleTable::modelChange(QAccessibleTableModelChangeEvent* event) {
    switch (event->modelChangeType()) {
    case QAccessibleTableModelChangeEvent::DataChanged:
        break; // read afresh at every request
    case QAccessibleTableModelChangeEvent::RowsInserted:
    case QAccessibleTableModelChangeEvent::RowsRemoved:
        // Rows above the change keep their places. After an insertion at row 10, the cells of rows
        // 0 to 9 and the column headers stay as they are.
        Forget(event->firstRow());
        break;
    default:
        // Changed columns or a reset model can move cells in any row, and Forget() sorts by row
        // alone, so all go.
        Forget(-1);
        break;
    }
}

void InstallTableAccess() {
    // A static is initialised once, so calling this again does not install the factory twice.
    [[maybe_unused]] static const bool installed =
        (QAccessible::installFactory(&MakeAccessibleTable), true);
}

} // namespace olmara
