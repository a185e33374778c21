#include "people.h"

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

namespace {

// The rules keep a colonist's sex as a number and have no word for it.
constexpr const char* kWoman = "женщина";
constexpr const char* kMan = "мужчина";

constexpr std::array<const char*, PeopleModel::kColumns> kTitles{
    "№", "Имя", "Пол", "Возраст", "Занятие", "Дом", "Жив или похоронен",
};

// Every occupation a record can hold, as the rules write it.
constexpr std::array<JobString, 7> kJobs{
    colony::text::kIdle,       colony::text::kPloughman,   colony::text::kHunter,
    colony::text::kWoodcutter, colony::text::kStonecutter, colony::text::kChild,
    colony::text::kDead,
};

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A short string's length and first bytes in one number, to be looked up among a few.
template <std::size_t N> std::uint64_t Packed(const colony::ShortString<N>& s) {
    std::uint64_t packed = s.size();
    const std::string_view bytes = s.bytes();
    for (std::size_t i = 0; i < std::min<std::size_t>(bytes.size(), 7); ++i) {
        packed |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * (i + 1));
    }
    return packed;
}

// The place of each of a few texts in alphabetical order, found by their packed bytes; a text
// not among them comes after them all.
class Ranks {
public:
    template <typename Texts> explicit Ranks(const Texts& texts) {
        std::vector<std::pair<QString, std::uint64_t>> sorted;
        for (const auto& text : texts) {
            sorted.emplace_back(QString::fromStdString(text.Utf8()).trimmed(), Packed(text));
        }
        std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
            return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
        });
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            byPacked_.emplace_back(sorted[i].second, static_cast<std::uint32_t>(i));
        }
        std::sort(byPacked_.begin(), byPacked_.end());
    }
    std::uint32_t Of(std::uint64_t packed) const {
        const auto it = std::lower_bound(byPacked_.begin(), byPacked_.end(),
                                         std::pair<std::uint64_t, std::uint32_t>{packed, 0});
        return it != byPacked_.end() && it->first == packed
                   ? it->second
                   : static_cast<std::uint32_t>(byPacked_.size());
    }

private:
    std::vector<std::pair<std::uint64_t, std::uint32_t>> byPacked_;
};

const Ranks& NameRanks() {
    static const Ranks ranks = [] {
        std::vector<NameString> names(colony::text::WomenNames.begin(),
                                      colony::text::WomenNames.end());
        names.insert(names.end(), colony::text::MenNames.begin(), colony::text::MenNames.end());
        return Ranks(names);
    }();
    return ranks;
}

const Ranks& JobRanks() {
    static const Ranks ranks(kJobs);
    return ranks;
}

std::uint32_t Ordered(std::int32_t v) {
    return static_cast<std::uint32_t>(v) ^ 0x80000000u;
}

} // namespace

PeopleModel::PeopleModel(ColonistRecords records, QObject* parent)
    : QAbstractTableModel(parent), records_(std::move(records)) {
    Reset();
}

int PeopleModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(counts_.shown);
}

int PeopleModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

std::int32_t PeopleModel::RecordOf(int row) const {
    if (!natural_) {
        return rows_[static_cast<std::size_t>(row)];
    }
    return order_ == Qt::AscendingOrder ? row : static_cast<std::int32_t>(counts_.shown) - 1 - row;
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
    const std::span<const TColonist> records = records_();
    const std::int32_t at = RecordOf(index.row());
    if (at < 0 || static_cast<std::size_t>(at) >= records.size()) {
        return {}; // the records changed and the model was not told yet
    }
    const TColonist& c = records[static_cast<std::size_t>(at)];
    switch (column) {
    case cNumber:
        return at + 1; // as the census numbers them
    case cName:
        return QString::fromStdString(c.Name.Utf8()).trimmed();
    case cSex:
        return QString::fromUtf8(c.Sex == 1 ? kMan : kWoman);
    case cAge:
        return c.Age;
    case cJob:
        return QString::fromStdString(c.Job.Utf8());
    case cHome:
        return FromUtf8(c.Homeless == 0 ? colony::text::kHasHome : colony::text::kHomeless);
    case cLife:
        if (c.Alive == 1) {
            return FromUtf8(colony::text::kAlive);
        }
        return c.BuriedYear > 0
                   ? FromUtf8(colony::text::kBuriedPrefix) + QString::number(c.BuriedYear)
                   : FromUtf8(colony::text::kDeadPerson);
    default:
        return {};
    }
}

QVariant PeopleModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= kColumns) {
        return {};
    }
    return QString::fromUtf8(kTitles[static_cast<std::size_t>(section)]);
}

PeopleModel::Key PeopleModel::KeyOf(const TColonist& c, std::int32_t index) const {
    std::uint32_t value = 0;
    switch (column_) {
    case cName:
        value = NameRanks().Of(Packed(c.Name));
        break;
    case cSex:
        value = c.Sex;
        break;
    case cAge:
        value = Ordered(c.Age);
        break;
    case cJob:
        value = JobRanks().Of(Packed(c.Job));
        break;
    case cHome:
        value = c.Homeless;
        break;
    case cLife:
        // The living first, then the dead by the year of their burial.
        value = c.Alive == 1 ? 0 : std::max<std::uint32_t>(1, Ordered(c.BuriedYear));
        break;
    default:
        break;
    }
    if (order_ == Qt::DescendingOrder) {
        value = ~value;
    }
    // Equal values stay in the order of the slots, whichever way the column is sorted.
    return Key{value} << 32 | static_cast<std::uint32_t>(index);
}

void PeopleModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= kColumns || (column == column_ && order == order_)) {
        return;
    }
    beginResetModel();
    column_ = column;
    order_ = order;
    Rebuild();
    endResetModel();
}

void PeopleModel::SetFilter(const Filter& filter) {
    if (filter == filter_) {
        return;
    }
    beginResetModel();
    filter_ = filter;
    Show();
    endResetModel();
}

void PeopleModel::Follow() {
    beginResetModel();
    Refresh();
    endResetModel();
}

void PeopleModel::Reset() {
    beginResetModel();
    Rebuild();
    endResetModel();
}

void PeopleModel::Rebuild() {
    dead_.clear();
    deadKeys_.clear();
    Refresh();
}

// Only the living can change, and the records only grow at their end: the dead seen before are
// passed over at a byte each, and only the newly dead join the kept order.
void PeopleModel::Refresh() {
    const std::span<const TColonist> records = records_();
    const std::size_t n = records.size();
    if (dead_.size() > n) {
        dead_.clear();
        deadKeys_.clear();
    }
    dead_.resize(n, 0);
    const bool keyed = column_ != cNumber;
    livingKeys_.clear();
    std::vector<Key> newlyDead;
    counts_.records = static_cast<std::int64_t>(n);
    counts_.living = 0;
    counts_.homeless = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (dead_[i] != 0) {
            continue;
        }
        const TColonist& c = records[i];
        const auto index = static_cast<std::int32_t>(i);
        if (c.Alive == 0) {
            dead_[i] = 1;
            if (keyed) {
                newlyDead.push_back(KeyOf(c, index));
            }
            continue;
        }
        ++counts_.living;
        counts_.homeless += c.Homeless != 0 ? 1 : 0;
        if (keyed) {
            livingKeys_.push_back(KeyOf(c, index));
        }
    }
    if (keyed) {
        std::sort(newlyDead.begin(), newlyDead.end());
        const auto middle = static_cast<std::ptrdiff_t>(deadKeys_.size());
        deadKeys_.insert(deadKeys_.end(), newlyDead.begin(), newlyDead.end());
        std::inplace_merge(deadKeys_.begin(), deadKeys_.begin() + middle, deadKeys_.end());
        std::sort(livingKeys_.begin(), livingKeys_.end());
    } else {
        deadKeys_.clear(); // kept for a sorted column only
    }
    Show();
}

void PeopleModel::Show() {
    const std::span<const TColonist> records = records_();
    const auto n = static_cast<std::int32_t>(records.size());
    const bool filtered = filter_ != Filter{};
    natural_ = column_ == cNumber && !filtered;
    rows_.clear();
    if (natural_) {
        counts_.shown = n;
        return;
    }
    const auto passes = [&](std::int32_t i) {
        const TColonist& c = records[static_cast<std::size_t>(i)];
        return (!filter_.livingOnly || c.Alive == 1) &&
               (!filter_.homelessOnly || c.Homeless != 0) &&
               (!filter_.job || c.Job == *filter_.job);
    };
    const auto take = [&](Key key) {
        const auto i = static_cast<std::int32_t>(key & 0xFFFFFFFFu);
        if (!filtered || passes(i)) {
            rows_.push_back(i);
        }
    };
    if (column_ == cNumber) {
        for (std::int32_t k = 0; k < n; ++k) {
            const std::int32_t i = order_ == Qt::AscendingOrder ? k : n - 1 - k;
            if (passes(i)) {
                rows_.push_back(i);
            }
        }
    } else if (filter_.livingOnly) {
        std::for_each(livingKeys_.begin(), livingKeys_.end(), take);
    } else {
        // The kept order of the dead and the living's, merged.
        auto dead = deadKeys_.begin();
        auto living = livingKeys_.begin();
        while (dead != deadKeys_.end() || living != livingKeys_.end()) {
            if (living == livingKeys_.end() || (dead != deadKeys_.end() && *dead < *living)) {
                take(*dead++);
            } else {
                take(*living++);
            }
        }
    }
    counts_.shown = static_cast<std::int64_t>(rows_.size());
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
    living_ = new QCheckBox(QStringLiteral("только живые"), this);
    living_->setObjectName(QStringLiteral("livingOnly"));
    homeless_ = new QCheckBox(QStringLiteral("только БОМЖи"), this);
    homeless_->setObjectName(QStringLiteral("homelessOnly"));
    job_ = new QComboBox(this);
    job_->setObjectName(QStringLiteral("job"));
    // As narrow as its shortest names need: the window may have to be narrow beside the game.
    job_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    job_->setMinimumContentsLength(7);
    job_->addItem(QStringLiteral("любое"));
    for (const JobString& job : kJobs) {
        job_->addItem(QString::fromStdString(job.Utf8()));
    }
    auto* jobLabel = new QLabel(QStringLiteral("Занятие:"), this);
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
    const QString widest[] = {
        QStringLiteral("9999999"),
        QStringLiteral("Андрей"),
        QString::fromUtf8(kWoman),
        QStringLiteral("Возраст"),
        QString::fromStdString(colony::text::kIdle.Utf8()),
        FromUtf8(colony::text::kHasHome),
        FromUtf8(colony::text::kBuriedPrefix) + QStringLiteral("99999"),
    };
    for (int c = 0; c < PeopleModel::kColumns; ++c) {
        const int text = metrics.horizontalAdvance(widest[c]);
        const int title =
            metrics.horizontalAdvance(model_->headerData(c, Qt::Horizontal).toString());
        header->resizeSection(c, std::max(text, title) + 28); // and the sort arrow
    }
    table_->setSortingEnabled(true);
    table_->sortByColumn(PeopleModel::cNumber, Qt::AscendingOrder);
    layout->addWidget(table_, 1);
    ShowCounts();
}

void PeopleTab::ApplyFilter() {
    PeopleModel::Filter filter;
    filter.livingOnly = living_->isChecked();
    filter.homelessOnly = homeless_->isChecked();
    if (job_->currentIndex() > 0) {
        filter.job = kJobs[static_cast<std::size_t>(job_->currentIndex() - 1)];
    }
    model_->SetFilter(filter);
    table_->scrollToTop();
    ShowCounts();
}

QString PeopleTab::CountsText() const {
    const PeopleModel::Counts& n = model_->Count();
    return QStringLiteral("Всего жило: %1 · живых: %2 · из них БОМЖей: %3 · в списке: %4")
        .arg(n.records)
        .arg(n.living)
        .arg(n.homeless)
        .arg(n.shown);
}

void PeopleTab::ShowCounts() {
    counts_->setText(CountsText());
}

void PeopleTab::Keeping(const std::function<void()>& change) {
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
    stale_ = false;
    Keeping([this] { model_->Reset(); });
}

void PeopleTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (stale_) {
        Follow();
    }
}

} // namespace olmara
