#include "keptwindow.h"

#include "colony/russian.h"
#include "gamefile.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace olmara {

namespace {

enum Column : int { kFile, kYear, kPeople, kAction, kColumns };

QTableWidgetItem* Cell(const QString& text, const QString& tip = {}) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    item->setToolTip(tip.isEmpty() ? text : tip);
    return item;
}

} // namespace

QString KeptYearAndPeople(std::int32_t year, std::int32_t people) {
    return QStringLiteral("год %1, %2")
        .arg(year)
        .arg(QString::fromStdString(colony::Counted(people, "житель", "жителя", "жителей")));
}

KeptWindow::KeptWindow(const GameFile* file, QWidget* game)
    : QWidget(game, Qt::Window), file_(file) {
    setObjectName(QStringLiteral("Kept"));
    setWindowTitle(QStringLiteral("Сохранённые колонии"));
    auto* layout = new QVBoxLayout(this);
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("KeptHeading"));
    heading_->setWordWrap(true);
    heading_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(heading_);
    table_ = new QTableWidget(0, kColumns, this);
    table_->setObjectName(QStringLiteral("KeptList"));
    table_->setHorizontalHeaderLabels(
        {QStringLiteral("Файл"), QStringLiteral("Год"), QStringLiteral("Жителей"), QString()});
    table_->verticalHeader()->hide();
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setWordWrap(true);
    for (const int c : {kFile, kYear, kPeople}) {
        table_->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    }
    table_->horizontalHeader()->setSectionResizeMode(kAction, QHeaderView::Stretch);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setFocusPolicy(Qt::NoFocus); // the buttons take the keyboard, not the cells
    // A reason wraps to the column's width, which is known once the table is laid out.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(table_, 1);
    hint_ = new QLabel(this);
    hint_->setObjectName(QStringLiteral("KeptHint"));
    hint_->setWordWrap(true);
    layout->addWidget(hint_);
    notice_ = new QLabel(this);
    notice_->setObjectName(QStringLiteral("KeptNotice"));
    notice_->setWordWrap(true);
    notice_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    notice_->hide();
    layout->addWidget(notice_);
    resize(600, 360);
}

void KeptWindow::Fill() {
    table_->setRowCount(0);
    table_->setVisible(file_ != nullptr);
    hint_->setVisible(file_ != nullptr);
    if (file_ == nullptr) {
        heading_->setText(QStringLiteral(
            "Эта игра ничего не сохраняет, поэтому сохранённых колоний у неё нет. Колонии "
            "сохраняются и откладываются, когда игра запущена как «Ольмара» (olmara --continue) "
            "или с файлом (olmara --game ФАЙЛ), а не как «Игра без сохранения»."));
        return;
    }
    const QFileInfo info(file_->Path());
    heading_->setText(QStringLiteral("Колония в игре сохраняется в файле %1, а прежние колонии "
                                     "откладываются рядом с ним, в папке %2.")
                          .arg(info.fileName(), info.absolutePath()));
    const QStringList paths = QStringList{file_->Path()} + file_->KeptAside();
    for (const QString& path : paths) {
        table_->insertRow(table_->rowCount());
        FillRow(table_->rowCount() - 1, path);
    }
    SetOpening(opening_);
}

void KeptWindow::FillInPlay() {
    if (file_ != nullptr && table_->rowCount() > 0) {
        table_->removeRow(0);
        table_->insertRow(0);
        FillRow(0, file_->Path());
    }
}

// The game's own file is the first row: it is in play, never to be opened.
void KeptWindow::FillRow(int row, const QString& path) {
    const bool inPlay = row == 0;
    const QFileInfo info(path);
    table_->setItem(row, kFile, Cell(info.fileName(), path));
    QString about;
    if (inPlay && !info.exists() && !info.isSymLink()) {
        about = QStringLiteral("файла ещё нет: он появится, когда колония будет основана");
    } else if (const ColonyFile read = ReadColonyFile(path); !read.game) {
        about = QStringLiteral("не читается%1: %2").arg(read.where, read.reason);
    } else if (const colony::ColonyCounters& c = read.game->state.counters; c.God < 0) {
        about = QStringLiteral("колонии в файле ещё нет");
    } else {
        table_->setItem(row, kYear, Cell(QString::number(c.God)));
        table_->setItem(row, kPeople, Cell(QString::number(c.KChelovek)));
        if (inPlay) {
            table_->setItem(row, kAction, Cell(QStringLiteral("в игре")));
        } else {
            auto* open = new QPushButton(QStringLiteral("Открыть"), table_);
            open->setObjectName(QStringLiteral("KeptOpen"));
            open->setAccessibleName(QStringLiteral("Открыть %1").arg(info.fileName()));
            open->setEnabled(opening_);
            connect(open, &QPushButton::clicked, this, [this, path] { emit OpenRequested(path); });
            table_->setCellWidget(row, kAction, open);
        }
    }
    if (!about.isEmpty()) {
        table_->setItem(row, kAction, Cell(about));
    }
}

void KeptWindow::SetOpening(bool enabled) {
    opening_ = enabled;
    for (int row = 0; row < table_->rowCount(); ++row) {
        if (QWidget* open = table_->cellWidget(row, kAction)) {
            open->setEnabled(enabled);
        }
    }
    hint_->setText(enabled
                       ? QStringLiteral("Открытая колония займёт место той, что в игре, и будет "
                                        "сохраняться в её файле; та, если прожила хоть год, будет "
                                        "отложена в новый файл, а открытый файл останется как был.")
                       : QStringLiteral("Над картой открыто окно постройки или перепись: закройте "
                                        "его, чтобы открыть колонию."));
}

void KeptWindow::Tell(const QString& notice) {
    notice_->setText(notice);
    notice_->setVisible(!notice.isEmpty());
}

QString KeptWindow::Notice() const {
    return notice_->text();
}

} // namespace olmara
