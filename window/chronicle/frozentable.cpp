/*
 * Keeps the first column in sight by laying a second table view, showing that column alone, over
 * the left edge of the main one. Both views share one model and one selection model, and their
 * vertical scroll bars drive each other. Column width and row heights pass from the main table to
 * the overlay by signals, while PlaceFrozen fits its position and size again at each resize or
 * geometry update.
 */
#include "frozentable.h"

#include <QHeaderView>
#include <QScrollBar>

namespace olmara {

FrozenColumnTable::FrozenColumnTable(QWidget* parent)
    : QTableView(parent), frozen_(new QTableView(this)) {
    frozen_->setObjectName(QStringLiteral("frozenColumn"));
    frozen_->setFocusPolicy(Qt::NoFocus);
    frozen_->verticalHeader()->hide();
    frozen_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setFrameShape(QFrame::NoFrame);
    frozen_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A line on its right edge, where the table scrolls away under it.
    frozen_->setStyleSheet(QStringLiteral("QTableView { border-right: 1px solid palette(mid); }"));
    // The overlay and the viewport are both children of this widget, so without this order the
    // scrolling cells could be painted over the frozen column.
    viewport()->stackUnder(frozen_);
    setHorizontalScrollMode(ScrollPerPixel);
    // Both views scroll by whole rows, so a value handed from one vertical bar to the other means
    // the same row in each.
    setVerticalScrollMode(ScrollPerItem);
    frozen_->setVerticalScrollMode(ScrollPerItem);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int section, int, int size) {
                if (section == 0) {
                    frozen_->setColumnWidth(0, size);
                    PlaceFrozen();
                }
            });
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int section, int, int size) { frozen_->setRowHeight(section, size); });
    // The two connections make a circle that ends by itself: a slider emits valueChanged only when
    // its value really differs.
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, frozen_->verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(frozen_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
}

void FrozenColumnTable::setModel(QAbstractItemModel* model) {
    QTableView::setModel(model);
    frozen_->setModel(model);
    // Comes after both models are set, because setting a model gives a view a new selection model.
    // Sharing one makes a selected row light up across both views.
    frozen_->setSelectionModel(selectionModel());
    frozen_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    if (model != nullptr) {
        // A reset or a new column shows every column of the second view again.
        connect(model, &QAbstractItemModel::modelReset, this, &FrozenColumnTable::HideOtherColumns);
        connect(model, &QAbstractItemModel::columnsInserted, this,
                &FrozenColumnTable::HideOtherColumns);
    }
    HideOtherColumns();
    PlaceFrozen();
    frozen_->show();
}

void FrozenColumnTable::HideOtherColumns() {
    const int columns = model() != nullptr ? model()->columnCount() : 0;
    for (int c = 1; c < columns; ++c) {
        frozen_->setColumnHidden(c, true);
    }
    if (columns > 0) {
        frozen_->setColumnWidth(0, columnWidth(0));
    }
}

void FrozenColumnTable::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    PlaceFrozen();
}

void FrozenColumnTable::updateGeometries() {
    QTableView::updateGeometries();
    PlaceFrozen();
}

// The overlay starts at the frame's top, where the header begins, so its height is header plus
// viewport: 30 and 400 give 430.
void FrozenColumnTable::PlaceFrozen() {
    frozen_->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    frozen_->setGeometry(viewport()->x(), frameWidth(), columnWidth(0),
                         viewport()->height() + horizontalHeader()->height());
}

// Moving left past the frozen column's right edge brings the cell out from under it.
QModelIndex FrozenColumnTable::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex current = QTableView::moveCursor(action, modifiers);
    if (action == MoveLeft && current.column() > 0 &&
        visualRect(current).topLeft().x() < frozen_->columnWidth(0)) {
        // Scrolls by just the hidden part. With the bar at 200, the cell's left edge at 30 and a
        // frozen width of 80, the new value is 200 + 30 - 80 = 150, which puts the cell at 80.
        // This needs the bar to count in pixels, as the constructor sets it.
        const int to = horizontalScrollBar()->value() + visualRect(current).topLeft().x() -
                       frozen_->columnWidth(0);
        horizontalScrollBar()->setValue(to);
    }
    return current;
}

void FrozenColumnTable::scrollTo(const QModelIndex& index, ScrollHint hint) {
    // The first column is always in view: for its cells only the rows move.
    const int across = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    if (index.column() == 0) {
        horizontalScrollBar()->setValue(across);
    }
}

} // namespace olmara
