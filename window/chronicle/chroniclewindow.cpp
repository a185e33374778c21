#include "chroniclewindow.h"

#include "accessibletable.h"
#include "chroniclecharts.h"
#include "chronicletable.h"
#include "frozentable.h"
#include "people.h"
#include "words.h"

#include "shown/chroniclecharts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace olmara {

namespace {

constexpr const char* kCsvFailed = QT_TRANSLATE_NOOP(
    "chronicle", "Не удалось сохранить таблицу в файл %1: %2. Прежний файл с этим именем, если он "
                 "был, не тронут.");

// No chart is wider than the screen, so no line needs more points than its pixel columns.
std::size_t ScreenColumns(const QWidget* w) {
    const QScreen* screen = w->screen();
    const int width = screen != nullptr ? screen->geometry().width() : 1920;
    return static_cast<std::size_t>(std::max(width, 640));
}

} // namespace

ChronicleWindow::ChronicleWindow(const colony::Chronicle& chronicle, QWidget* parent)
    : ChronicleWindow(ChronicleSource{chronicle, {}}, parent) {}

ChronicleWindow::ChronicleWindow(const ChronicleSource& source, QWidget* parent)
    : QWidget(parent, Qt::Window), chronicle_(source.chronicle), canReturn_(source.canReturn),
      returnTo_(source.returnTo) {
    // Before the first table is made: a screen reader may read every cell of a long chronicle.
    InstallTableAccess();
    const colony::Chronicle& chronicle = source.chronicle;
    colony::SetTranslator(source.translator);
    setObjectName(QStringLiteral("Chronicle"));
    setWindowTitle(Word(colony::kChronicleCaption));

    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    charts_ = new ChronicleCharts(chronicle, ScreenColumns(this), tabs_);
    tabs_->addTab(charts_, Word(colony::kChartsTab));

    model_ = new ChronicleModel(chronicle, this);
    auto* tablePage = new QWidget(tabs_);
    auto* tableLayout = new QVBoxLayout(tablePage);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    auto* table = new FrozenColumnTable(tablePage);
    table_ = table;
    table_->setObjectName(QStringLiteral("table"));
    table_->setModel(model_);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    // Widths from the header and room for seven digits and a sign, never from the rows: a long
    // chronicle would be read through for every resize. A column can be widened by hand.
    QHeaderView* header = table_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setDefaultAlignment(Qt::AlignCenter);
    const QFontMetrics metrics = table_->fontMetrics();
    const int numberWidth = metrics.horizontalAdvance(QStringLiteral("-9999999"));
    for (int c = 0; c < model_->columnCount(); ++c) {
        int titleWidth = 0;
        for (const QString& line : model_->headerData(c, Qt::Horizontal).toString().split('\n')) {
            titleWidth = std::max(titleWidth, metrics.horizontalAdvance(line));
        }
        header->resizeSection(c, std::max(titleWidth, numberWidth) + 16);
    }
    tableLayout->addWidget(table_, 1);
    if (canReturn_ && returnTo_) {
        return_ = new QPushButton(Word(colony::kReturnToYear), tablePage);
        return_->setObjectName(QStringLiteral("returnToYear"));
        connect(return_, &QPushButton::clicked, this, [this] {
            if (const std::optional<std::int32_t> year = ChosenYear()) {
                returnTo_(*year);
            }
        });
        auto* buttons = new QHBoxLayout;
        buttons->setContentsMargins(6, 0, 6, 6);
        buttons->addStretch(1);
        buttons->addWidget(return_);
        tableLayout->addLayout(buttons);
        connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &ChronicleWindow::ShowReturnable);

        rowMenu_ = new QMenu(this);
        rowMenu_->setObjectName(QStringLiteral("rowMenu"));
        returnAction_ = rowMenu_->addAction(Word(colony::kReturnToYear));
        connect(returnAction_, &QAction::triggered, this, [this] { returnTo_(menuYear_); });
        // The year's own column lies over the table in a view of its own.
        for (QTableView* view : {table_, table->Frozen()}) {
            view->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(view, &QWidget::customContextMenuRequested, this,
                    [this, view](const QPoint& at) { OfferReturn(view, at); });
        }
        ShowReturnable();
    }
    tabs_->addTab(tablePage, Word(colony::kTableTab));
    table_->scrollToBottom(); // the latest years first in sight
    if (source.colonists) {
        people_ = new PeopleTab(source.colonists, tabs_);
        tabs_->addTab(people_, Word(colony::kPeopleTab));
    }
    layout->addWidget(tabs_, 1);

    // Beside the tabs, where it takes no height from the charts.
    save_ = new QPushButton(Word(colony::kSaveCsv), tabs_);
    save_->setObjectName(QStringLiteral("saveCsv"));
    connect(save_, &QPushButton::clicked, this, &ChronicleWindow::ChooseCsvFile);
    tabs_->setCornerWidget(save_, Qt::TopRightCorner);

    resize(960, 720);
}

ChronicleWindow::~ChronicleWindow() = default;

void ChronicleWindow::YearAdded() {
    // A table read at its last row follows the new one.
    QScrollBar* bar = table_->verticalScrollBar();
    const bool atEnd = bar->value() == bar->maximum();
    charts_->YearAdded();
    model_->RowAdded();
    if (atEnd) {
        table_->scrollToBottom();
    }
    if (people_ != nullptr) {
        people_->Follow();
    }
}

void ChronicleWindow::ColonyReplaced() {
    charts_->Reload();
    model_->Reset(); // the rows chosen let go without a word
    table_->scrollToBottom();
    if (people_ != nullptr) {
        people_->Reset();
    }
    ShowReturnable();
}

void ChronicleWindow::CommandRun(const colony::Command&, const colony::Outcome& outcome) {
    if (outcome.colonistsChanged && people_ != nullptr) {
        people_->Follow();
    }
    ShowReturnable(); // a year turn, or a command taken back, moves the years it can go to
}

std::optional<std::int32_t> ChronicleWindow::ChosenYear() const {
    const QModelIndexList rows = table_->selectionModel()->selectedRows();
    if (rows.size() != 1) {
        return std::nullopt;
    }
    return chronicle_.Rows()[static_cast<std::size_t>(rows.front().row())].year;
}

void ChronicleWindow::ShowReturnable() {
    if (return_ != nullptr) {
        const std::optional<std::int32_t> year = ChosenYear();
        return_->setEnabled(year && canReturn_(*year));
    }
}

void ChronicleWindow::OfferReturn(QTableView* view, const QPoint& at) {
    const QModelIndex index = view->indexAt(at);
    if (!index.isValid()) {
        return;
    }
    table_->selectRow(index.row());
    menuYear_ = chronicle_.Rows()[static_cast<std::size_t>(index.row())].year;
    returnAction_->setEnabled(canReturn_(menuYear_));
    rowMenu_->popup(view->viewport()->mapToGlobal(at));
}

bool ChronicleWindow::ExportCsv(const QString& path) {
    const QString error = WriteChronicleCsv(chronicle_, path);
    if (error.isEmpty()) {
        return true;
    }
    const QString text = QCoreApplication::translate("chronicle", kCsvFailed)
                             .arg(QDir::toNativeSeparators(path), error);
    // Not exec(): the game goes on behind the box as it does behind this window.
    auto* box = new QMessageBox(QMessageBox::Warning, Word(colony::kChronicleCaption), text,
                                QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return false;
}

void ChronicleWindow::ChooseCsvFile() {
    const QString path = QFileDialog::getSaveFileName(
        this, Word(colony::kSaveCsv), QDir::home().filePath(Word(colony::kCsvFileName)),
        QStringLiteral("CSV (*.csv)"));
    if (!path.isEmpty()) {
        ExportCsv(path);
    }
}

} // namespace olmara

extern "C" Q_DECL_EXPORT olmara::ChronicleView*
olmara_make_chronicle_view(const olmara::ChronicleSource& source, QWidget* game) {
    return new olmara::ChronicleWindow(source, game);
}
