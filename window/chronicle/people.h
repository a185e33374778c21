// "Жители": everyone who ever lived, one row each, sorted by any column and filtered, read where
// the colony keeps the records: the model holds indices into them, never a copy.
#pragma once

#include "chronicleview.h"

#include "shown/people.h"

#include <QAbstractTableModel>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QTableView;

namespace olmara {

class PeopleModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        cNumber = colony::pcNumber,
        cName = colony::pcName,
        cSex = colony::pcSex,
        cAge = colony::pcAge,
        cJob = colony::pcJob,
        cHome = colony::pcHome,
        cLife = colony::pcLife,
        kColumns = colony::kPeopleColumns
    };
    using Filter = colony::PeopleFilter;
    using Counts = colony::PeopleCounts;

    explicit PeopleModel(ColonistRecords records, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    void SetFilter(const Filter& filter);
    const Filter& CurrentFilter() const { return index_.Filter(); }
    // The records were changed by a turn or an action: the living only, and some more at the end.
    void Follow();
    // The records were replaced: a new colony, a colony brought back.
    void Reset();

    const Counts& Count() const { return index_.Count(); }
    // The index of the record a row shows, slot 1 being 0.
    std::int32_t RecordOf(int row) const { return index_.RecordOf(row); }

private:
    colony::PeopleIndex index_;
};

// The tab: filters and counts above the table.
class PeopleTab final : public QWidget {
    Q_OBJECT
public:
    explicit PeopleTab(ColonistRecords records, QWidget* parent = nullptr);

    PeopleModel* Model() const { return model_; }
    QTableView* Table() const { return table_; }
    QString CountsText() const;

    void Follow(); // after a turn; followed later when not in sight
    void Reset();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ApplyFilter();
    void ShowCounts();
    // Redone with the table kept at the row it was at.
    void Keeping(const std::function<void()>& change);

    PeopleModel* model_;
    QTableView* table_;
    QCheckBox* living_;
    QCheckBox* homeless_;
    QComboBox* job_;
    QLabel* counts_;
    bool stale_ = false;
};

} // namespace olmara
