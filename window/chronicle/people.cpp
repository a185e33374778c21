/*
 * Shows the colonists' records as a sortable, filterable table, with a line of counts and the
 * filter controls above it. The model keeps no rows itself: an index turns a row number into a
 * record number, and each cell is read from the record when a view asks for it. Sorting, filtering
 * and outside changes all go through a model reset, so the index is changed only between
 * beginResetModel and endResetModel. The tab builds a filter from its controls, passes it to the
 * model and then refreshes the counts. News of a turn that comes while the tab is hidden only
 * raises a flag, which the next show event acts on.
 */
#include "people.h"
#include "words.h"

#include "colony/texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace olmara {

using colony::JobString;
using colony::NameString;
using colony::TColonist;

PeopleModel::PeopleModel(ColonistRecords records, QObject* parent)
    : QAbstractTableModel(parent), index_(std::move(records)) {}

int PeopleModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent is a cell, and a cell has no rows beneath it.
    return parent.isValid() ? 0 : static_cast<int>(index_.Count().shown);
}

int PeopleModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant PeopleModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const int column = index.column();
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(
            (column == cNumber || column == cAge ? Qt::AlignRight : Qt::AlignLeft) |
            Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    const std::span<const TColonist> records = index_.Records();
    const std::int32_t at = RecordOf(index.row());
    // The sign is tested first, because a negative number cast to size_t would become a huge one.
    // With 5 records, 0 to 4 pass and 5 gives an empty cell.
    if (at < 0 || static_cast<std::size_t>(at) >= records.size()) {
        return {}; // the records changed and the model was not told yet
    }
    const TColonist& c = records[static_cast<std::size_t>(at)];
    switch (column) {
    case cNumber:
        return at + 1; // as the census numbers them
    case cAge:
        return c.Age;
    default:
        return QString::fromStdString(colony::PeopleCell(c, at, column));
    }
}

QVariant PeopleModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= kColumns) {
        return {};
    }
    return QString::fromStdString(colony::PeopleTitle(section));
}

void PeopleModel::sort(int column, Qt::SortOrder order) {
    // Asking for the order already in force does nothing, which spares a new sort and the reset
    // that would drop the selection in the views.
    if (column < 0 || column >= kColumns ||
        (column == index_.Column() && (order == Qt::DescendingOrder) == index_.Descending())) {
        return;
    }
    beginResetModel();
    index_.Sort(column, order == Qt::DescendingOrder);
    endResetModel();
}

void PeopleModel::SetFilter(const Filter& filter) {
    if (filter == index_.Filter()) {
        return;
    }
    beginResetModel();
    index_.SetFilter(filter);
    endResetModel();
}

void PeopleModel::Follow() {
    // A full reset and not an insertion of rows, since a changed record can move in the sort order
    // or stop matching the filter, anywhere in the table.
    beginResetModel();
    index_.Follow();
    endResetModel();
}

void PeopleModel::Reset() {
    beginResetModel();
    index_.Reset();
    endResetModel();
}

// --- PeopleTab

PeopleTab::PeopleTab(ColonistRecords records, QWidget* parent)
    : QWidget(parent), model_(new PeopleModel(std::move(records), this)) {
    setObjectName(QStringLiteral("people"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);

    counts_ = new QLabel(this);
    counts_->setObjectName(QStringLiteral("peopleCounts"));
    counts_->setTextFormat(Qt::PlainText);
    counts_->setWordWrap(true);
    layout->addWidget(counts_);

    auto* filters = new QHBoxLayout;
    living_ = new QCheckBox(Word(colony::kLivingOnly), this);
    living_->setObjectName(QStringLiteral("livingOnly"));
    homeless_ = new QCheckBox(Word(colony::kHomelessOnly), this);
    homeless_->setObjectName(QStringLiteral("homelessOnly"));
    job_ = new QComboBox(this);
    job_->setObjectName(QStringLiteral("job"));
    // As narrow as its shortest names need: the window may have to be narrow beside the game.
    job_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    job_->setMinimumContentsLength(7);
    // Takes index 0, so the job at kJobs[i] stands at i + 1 in the box; ApplyFilter takes the one
    // off again.
    job_->addItem(Word(colony::kAnyJob));
    for (const JobString& job : colony::text::kJobs) {
        job_->addItem(QString::fromStdString(colony::JobName(job)));
    }
    auto* jobLabel = new QLabel(Word(colony::kJobFilter), this);
    jobLabel->setBuddy(job_);
    // Two rows, so that the window can be narrow beside the game.
    filters->addWidget(living_);
    filters->addWidget(homeless_);
    filters->addStretch(1);
    layout->addLayout(filters);
    auto* jobs = new QHBoxLayout;
    jobs->addWidget(jobLabel);
    jobs->addWidget(job_);
    jobs->addStretch(1);
    layout->addLayout(jobs);
    // Connected only after the box is filled: the first addItem moves its current index from -1 to
    // 0, and ApplyFilter would then run before table_ is set.
    connect(living_, &QCheckBox::toggled, this, &PeopleTab::ApplyFilter);
    connect(homeless_, &QCheckBox::toggled, this, &PeopleTab::ApplyFilter);
    connect(job_, &QComboBox::currentIndexChanged, this, &PeopleTab::ApplyFilter);

    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("peopleTable"));
    table_->setModel(model_);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    // One height for every row, never measured from the rows: there may be a million of them.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    QHeaderView* header = table_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);
    const QFontMetrics metrics = table_->fontMetrics();
    // Widths from the longest text a column can hold, never from the rows.
    for (int c = 0; c < PeopleModel::kColumns; ++c) {
        const int text =
            metrics.horizontalAdvance(QString::fromStdString(colony::PeopleWidest(c)));
        const int title =
            metrics.horizontalAdvance(model_->headerData(c, Qt::Horizontal).toString());
        header->resizeSection(c, std::max(text, title) + 28); // and the sort arrow
    }
    table_->setSortingEnabled(true);
    // Must follow setSortingEnabled, which sorts at once by whatever column and order the header
    // holds.
    table_->sortByColumn(PeopleModel::cNumber, Qt::AscendingOrder);
    layout->addWidget(table_, 1);
    ShowCounts();
}

void PeopleTab::ApplyFilter() {
    PeopleModel::Filter filter;
    filter.livingOnly = living_->isChecked();
    filter.homelessOnly = homeless_->isChecked();
    // Index 3 picks kJobs[2]; 0, or -1 for no choice, leaves the filter's job as it was
    // constructed.
    if (job_->currentIndex() > 0) {
        filter.job = colony::text::kJobs[static_cast<std::size_t>(job_->currentIndex() - 1)];
    }
    model_->SetFilter(filter);
    table_->scrollToTop();
    ShowCounts();
}

QString PeopleTab::CountsText() const {
    return QString::fromStdString(colony::PeopleCountsText(model_->Count()));
}

void PeopleTab::ShowCounts() {
    counts_->setText(CountsText());
}

void PeopleTab::Keeping(const std::function<void()>& change) {
    // Read before the change, because a model reset loses the scroll position. What is kept is the
    // position, not the person: another record may stand there afterwards.
    const int at = table_->verticalScrollBar()->value();
    change();
    table_->verticalScrollBar()->setValue(at);
    ShowCounts();
}

void PeopleTab::Follow() {
    if (!isVisible()) {
        stale_ = true; // followed when it comes into sight
        return;
    }
    stale_ = false;
    Keeping([this] { model_->Follow(); });
}

void PeopleTab::Reset() {
    // Not put off when hidden, unlike Follow: the index must not go on pointing into records that
    // were replaced. This also covers any Follow still owed.
    stale_ = false;
    Keeping([this] { model_->Reset(); });
}

void PeopleTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Qt already counts the widget as visible here, so Follow does the work and does not just set
    // the flag again.
    if (stale_) {
        Follow();
    }
}

} // namespace olmara
