// A table whose first column stays in view when it is scrolled sideways: a second view over the
// same model, of that column alone, lies over the first and scrolls with it up and down.
#pragma once

#include <QTableView>

namespace olmara {

class FrozenColumnTable final : public QTableView {
    Q_OBJECT
public:
    explicit FrozenColumnTable(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    QTableView* Frozen() const { return frozen_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void updateGeometries() override;

private:
    void HideOtherColumns();
    void PlaceFrozen();

    QTableView* frozen_;
};

} // namespace olmara
