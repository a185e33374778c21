/*
 * Serves the chronicle's rows to Qt's views straight from the chronicle, and writes them out as
 * CSV. The model keeps no copy, only the number of rows it has told the views of, so after the
 * chronicle changes, RowAdded or Reset must be called.
 */
#include "chronicletable.h"

#include "words.h"

#include "window/checkedfile.h"

namespace olmara {

using colony::ChronicleRow;

ChronicleModel::ChronicleModel(const colony::Chronicle& chronicle, QObject* parent)
    : QAbstractTableModel(parent), chronicle_(chronicle),
      shown_(static_cast<int>(chronicle.Size())) {}

int ChronicleModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shown_;
}

int ChronicleModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(kChronicleColumns.size());
}

QVariant ChronicleModel::data(const QModelIndex& index, int role) const {
    // The row is checked against shown_, not the chronicle's size, so rows must not be read
    // between a shrinking of the chronicle and Reset.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    const ChronicleRow& row = chronicle_.Rows()[static_cast<std::size_t>(index.row())];
    return kChronicleColumns[static_cast<std::size_t>(index.column())].value(row);
}

QVariant ChronicleModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount()) {
        return {};
    }
    return Word(kChronicleColumns[static_cast<std::size_t>(section)].title);
}

void ChronicleModel::RowAdded() {
    const int rows = static_cast<int>(chronicle_.Size());
    // No growth means the rows were replaced or cut, which an insertion cannot express.
    if (rows <= shown_) {
        Reset();
        return;
    }
    // Both ends are inclusive: from 10 shown to 12 held, rows 10 to 11 are announced, before
    // shown_ changes.
    beginInsertRows({}, shown_, rows - 1);
    shown_ = rows;
    endInsertRows();
}

void ChronicleModel::Reset() {
    beginResetModel();
    shown_ = static_cast<int>(chronicle_.Size());
    endResetModel();
}

QString WriteChronicleCsv(const colony::Chronicle& chronicle, const QString& path) {
    return WriteFile(path, [&chronicle](const colony::SaveSink& sink) {
        colony::SaveWritten written;
        // Taken from the chronicle itself, whatever the model has shown.
        written.whole = colony::WriteChronicleCsv(chronicle, sink);
        return written;
    });
}

} // namespace olmara
