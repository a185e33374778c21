// The chronicle as a table: its columns, a read-only model over the rows and the CSV file.
#pragma once

#include "colony/chronicle.h"
#include "shown/chroniclecsv.h"

#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <cstdint>

namespace olmara {

using colony::kChronicleColumns;

// Reads the rows where they are kept; it holds no copy of them. It shows the rows it has been told
// of, so the chronicle must be followed by RowAdded and Reset.
class ChronicleModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ChronicleModel(const colony::Chronicle& chronicle, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    void RowAdded(); // the chronicle has one row more at its end
    void Reset();    // its rows were replaced

private:
    const colony::Chronicle& chronicle_;
    int shown_ = 0;
};

// The header and every row, comma-separated, in UTF-8. Empty when written; else why not.
QString WriteChronicleCsv(const colony::Chronicle& chronicle, const QString& path);

} // namespace olmara
