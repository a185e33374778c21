// What a screen reader reads of a table view: its cells, each made when it is asked for, and only
// the latest few thousand kept. Qt's own interface keeps one for every cell ever read, each tied to
// the model by a persistent index, and lets them go one by one when the view closes; past sixteen
// columns every one of those indexes is found by a long search, so after a full read of a long
// chronicle the game took minutes to close.
#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QList>
#include <QObject>

#include <deque>

class QTableView;

namespace olmara {

class AccessibleTable final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    // A few screens of cells: what a reader may still hold between two of its requests.
    static constexpr int kKeptCells = 2048;

    explicit AccessibleTable(QTableView* view);
    ~AccessibleTable() override;

    QTableView* View() const;
    // The cell at a row and a column, -1 for the headers, as the children are counted: the corner,
    // the column headers, then each row after its header. Null outside the table.
    QAccessibleInterface* Cell(int row, int column) const;
    int IndexOf(int row, int column) const;

    // --- QAccessibleInterface
    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // --- QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

private:
    bool Select(int row, int column, bool on);
    QList<int> Whole(bool rows) const; // the rows or the columns wholly selected
    void Forget(int fromRow) const; // the cells of that row and below, headers of rows among them
    void Let(QAccessible::Id id) const;
    void Sweep() const;

    mutable QHash<quint64, QAccessible::Id> kept_;
    mutable std::deque<quint64> order_; // oldest first
    // Let go of only when the events are next handled: a caller may still hold them until then.
    mutable QList<QAccessible::Id> dropped_;
    mutable QObject sweeper_;
};

// Every table view of the process read through AccessibleTable from now on.
void InstallTableAccess();

} // namespace olmara
