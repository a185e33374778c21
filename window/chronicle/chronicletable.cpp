#include "chronicletable.h"

#include <QSaveFile>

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
    const std::string_view title = kChronicleColumns[static_cast<std::size_t>(section)].title;
    return QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
}

void ChronicleModel::RowAdded() {
    const int rows = static_cast<int>(chronicle_.Size());
    if (rows <= shown_) {
        Reset();
        return;
    }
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    QByteArray text;
    for (std::size_t c = 0; c < kChronicleColumns.size(); ++c) {
        const std::string_view title = kChronicleColumns[c].title;
        text += QByteArray(title.data(), static_cast<qsizetype>(title.size())).replace('\n', ' ');
        text += c + 1 < kChronicleColumns.size() ? ',' : '\n';
    }
    // Written in pieces, so a long chronicle needs no second copy of itself in memory.
    constexpr qsizetype kPiece = 1 << 16;
    for (const ChronicleRow& row : chronicle.Rows()) {
        for (std::size_t c = 0; c < kChronicleColumns.size(); ++c) {
            text += QByteArray::number(kChronicleColumns[c].value(row));
            text += c + 1 < kChronicleColumns.size() ? ',' : '\n';
        }
        if (text.size() >= kPiece) {
            if (file.write(text) != text.size()) {
                return file.errorString();
            }
            text.clear();
        }
    }
    if (file.write(text) != text.size() || !file.commit()) {
        return file.errorString();
    }
    return {};
}

} // namespace olmara
