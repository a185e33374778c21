#include "chroniclewindow.h"

#include "chroniclecharts.h"
#include "chronicletable.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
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

constexpr const char* kCaption = "Летопись колонии";

// No chart is wider than the screen, so no line needs more points than its pixel columns.
std::size_t ScreenColumns(const QWidget* w) {
    const QScreen* screen = w->screen();
    const int width = screen != nullptr ? screen->geometry().width() : 1920;
    return static_cast<std::size_t>(std::max(width, 640));
}

} // namespace

ChronicleWindow::ChronicleWindow(const colony::Chronicle& chronicle, QWidget* parent)
    : QWidget(parent, Qt::Window), chronicle_(chronicle) {
    setObjectName(QStringLiteral("Chronicle"));
    setWindowTitle(QString::fromUtf8(kCaption));

    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    charts_ = new ChronicleCharts(chronicle, ScreenColumns(this), tabs_);
    tabs_->addTab(charts_, QStringLiteral("Графики"));

    model_ = new ChronicleModel(chronicle, this);
    table_ = new QTableView(tabs_);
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
    tabs_->addTab(table_, QStringLiteral("Таблица"));
    table_->scrollToBottom(); // the latest years first in sight
    layout->addWidget(tabs_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    save_ = new QPushButton(QStringLiteral("Сохранить CSV…"), this);
    save_->setObjectName(QStringLiteral("saveCsv"));
    connect(save_, &QPushButton::clicked, this, &ChronicleWindow::ChooseCsvFile);
    buttons->addWidget(save_);
    layout->addLayout(buttons);

    resize(960, 720);
}

ChronicleWindow::~ChronicleWindow() = default;

// Narrowed to fit if need be; over the game's right edge only when neither side has room for a
// readable chart. Worked out for the frames, taking this one's to be as the game's.
void ChronicleWindow::PlaceBeside(const QWidget& game) {
    constexpr int kNarrowest = 420;
    const QRect frame = game.frameGeometry();
    const QSize decoration = frame.size() - game.size();
    QRect outer(QPoint(frame.right() + 1, frame.top()), size() + decoration);
    if (const QScreen* screen = game.screen()) {
        const QRect free = screen->availableGeometry();
        outer.setSize(outer.size().boundedTo(free.size()));
        const int right = free.right() - frame.right();
        const int left = frame.left() - free.left();
        if (std::max(left, right) >= kNarrowest + decoration.width()) {
            outer.setWidth(std::min(outer.width(), std::max(left, right)));
            if (left > right) {
                outer.moveRight(frame.left() - 1);
            }
        } else {
            outer.moveRight(free.right());
        }
        if (outer.bottom() > free.bottom()) {
            outer.moveBottom(free.bottom());
        }
    }
    // Placed by its client area, as the game's is known even before its frame is.
    setGeometry(QRect(outer.topLeft() + (game.geometry().topLeft() - frame.topLeft()),
                      outer.size() - decoration));
}

void ChronicleWindow::YearAdded() {
    // A table read at its last row follows the new one.
    QScrollBar* bar = table_->verticalScrollBar();
    const bool atEnd = bar->value() == bar->maximum();
    charts_->YearAdded();
    model_->RowAdded();
    if (atEnd) {
        table_->scrollToBottom();
    }
}

void ChronicleWindow::Reload() {
    charts_->Reload();
    model_->Reset();
    table_->scrollToBottom();
}

bool ChronicleWindow::ExportCsv(const QString& path) {
    const QString error = WriteChronicleCsv(chronicle_, path);
    if (error.isEmpty()) {
        return true;
    }
    // Not exec(): the game goes on behind the box as it does behind this window.
    auto* box = new QMessageBox(QMessageBox::Warning, QString::fromUtf8(kCaption),
                                QStringLiteral("Не удалось сохранить таблицу в файл %1:\n%2")
                                    .arg(QDir::toNativeSeparators(path), error),
                                QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return false;
}

void ChronicleWindow::ChooseCsvFile() {
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Сохранить CSV…"),
        QDir::home().filePath(QStringLiteral("летопись.csv")), QStringLiteral("CSV (*.csv)"));
    if (!path.isEmpty()) {
        ExportCsv(path);
    }
}

} // namespace olmara

extern "C" Q_DECL_EXPORT olmara::ChronicleView*
olmara_make_chronicle_view(const colony::Chronicle& chronicle, QWidget* game) {
    return new olmara::ChronicleWindow(chronicle, game);
}
