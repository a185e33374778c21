// "Жители": everyone who ever lived, one row each, sorted by any column and filtered, read where
// the colony keeps the records: the model holds indices into them, never a copy.
#pragma once

#include "chronicleview.h"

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
    enum Column { cNumber, cName, cSex, cAge, cJob, cHome, cLife, kColumns };

    struct Filter {
        bool livingOnly = false;
        bool homelessOnly = false;
        std::optional<colony::JobString> job;
        bool operator==(const Filter&) const = default;
    };

    struct Counts {
        std::int64_t records = 0;
        std::int64_t living = 0;
        std::int64_t homeless = 0; // among the living
        std::int64_t shown = 0;
    };

    explicit PeopleModel(ColonistRecords records, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    void SetFilter(const Filter& filter);
    const Filter& CurrentFilter() const { return filter_; }
    // The records were changed by a turn or an action: the living only, and some more at the end.
    void Follow();
    // The records were replaced: a new colony, a colony brought back.
    void Reset();

    const Counts& Count() const { return counts_; }
    // The index of the record a row shows, slot 1 being 0.
    std::int32_t RecordOf(int row) const;

private:
    using Key = std::uint64_t; // the column's value above, the record's index below
    Key KeyOf(const colony::TColonist& c, std::int32_t index) const;
    void Rebuild(); // every key afresh
    void Refresh(); // the living's keys afresh, the dead's kept
    void Show();    // the rows from the order and the filter

    ColonistRecords records_;
    int column_ = cNumber;
    Qt::SortOrder order_ = Qt::AscendingOrder;
    Filter filter_;
    Counts counts_;
    // The dead change no more: their keys are kept, in order, and only the living's are sorted
    // again. `dead_` marks each record that was dead when last seen.
    std::vector<std::uint8_t> dead_;
    std::vector<Key> deadKeys_;
    std::vector<Key> livingKeys_;
    std::vector<std::int32_t> rows_; // the records shown, in order
    bool natural_ = true;            // every record in the order of the slots: rows_ is not used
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
