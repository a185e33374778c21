/*
 * Lists the game's file and the colonies kept aside as rows of a grid, and turns a press of a
 * row's button into OpenRequested with that row's path. The constructor makes the headings and
 * empty labels; Fill then reads the files and writes the texts, so it has to run before the window
 * has anything to say. Grid row 0 holds the headings and the files take rows 1 to rows_, while Row
 * and OpenButton count files from 0. The last state given to SetOpening is kept in opening_, so
 * that refilled rows follow it.
 */
#include "keptwindow.h"

#include "colony/russian.h"
#include "gamefile.h"
#include "shown/translate.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace olmara {

namespace {

// Labels and buttons in a grid rather than a table's cells: assistive technology sees no button
// inside a table.
enum Column : int { kFile, kYear, kPeople, kAction, kColumns };

QLabel* Text(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

// The source has to be marked with QT_TRANSLATE_NOOP under the same "kept" context, or the
// translation tools do not collect it. Without a translation Qt returns the source itself.
QString KeptText(const char* source) {
    return QCoreApplication::translate("kept", source);
}

QString KeptCount(const char* source, int n, const char* counted, const std::string& russian) {
    return QString::fromStdString(colony::TranslatedCount("kept", source, n, counted, russian));
}

// The people are the count that picks the word's form; %1 is still in the text KeptCount returns,
// and the year goes in there.
QString KeptYearAndPeople(std::int32_t year, std::int32_t people) {
    return KeptCount(QT_TRANSLATE_N_NOOP("kept", "год %1, %n жителей"), people, "%n жителей",
                     colony::Counted(people, "житель", "жителя", "жителей"))
        .arg(year);
}

KeptWindow::KeptWindow(const GameFile* file, QWidget* game)
    : QWidget(game, Qt::Window), file_(file) {
    setObjectName(QStringLiteral("Kept"));
    setWindowTitle(KeptText(QT_TRANSLATE_NOOP("kept", "Сохранённые колонии")));
    auto* layout = new QVBoxLayout(this);
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("KeptHeading"));
    heading_->setWordWrap(true);
    heading_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(heading_);
    list_ = new QScrollArea(this);
    list_->setObjectName(QStringLiteral("KeptList"));
    // The rows' widget follows the area's width, so that long remarks wrap instead of needing the
    // horizontal bar switched off below.
    list_->setWidgetResizable(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* rows = new QWidget(list_);
    grid_ = new QGridLayout(rows);
    // Spare width goes to the last column, where the wrapped remarks stand.
    grid_->setColumnStretch(kAction, 1);
    grid_->setRowStretch(1000, 1); // the rows at the top, however few
    // In the order of Column, one for each column: the loop below indexes this list by column
    // number. The buttons' column has an empty heading.
    const QStringList headings{KeptText(QT_TRANSLATE_NOOP("kept", "Файл")),
                               KeptText(QT_TRANSLATE_NOOP("kept", "Год")),
                               KeptText(QT_TRANSLATE_NOOP("kept", "Жителей")), QString()};
    for (int c = 0; c < kColumns; ++c) {
        QLabel* heading = Text(headings[c], rows);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        grid_->addWidget(heading, 0, c);
    }
    // Given to the area after its layout is set, as QScrollArea requires; the area owns it from
    // here on.
    list_->setWidget(rows);
    layout->addWidget(list_, 1);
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
    // From the last row up: with three files it clears 3, 2 and 1 and leaves rows_ at 0, the
    // headings in row 0 untouched.
    while (rows_ > 0) {
        ClearRow(rows_--);
    }
    list_->setVisible(file_ != nullptr);
    hint_->setVisible(file_ != nullptr);
    if (file_ == nullptr) {
        heading_->setText(KeptText(QT_TRANSLATE_NOOP(
            "kept",
            "Эта игра ничего не сохраняет, поэтому сохранённых колоний у неё нет. Колонии "
            "сохраняются и откладываются, когда игра запущена как «Ольмара» (olmara --continue) "
            "или с файлом (olmara --game ФАЙЛ), а не как «Игра без сохранения».")));
        return;
    }
    const QFileInfo info(file_->Path());
    // Both names go in at one call, so a "%2" in a file's name is not taken for a place to fill.
    heading_->setText(
        KeptText(QT_TRANSLATE_NOOP("kept", "Колония в игре сохраняется в файле %1, а прежние "
                                           "колонии откладываются рядом с ним, в папке %2."))
            .arg(info.fileName(), info.absolutePath()));
    // The game's file has to come first: FillRow takes row 1 for the colony in play.
    const QStringList paths = QStringList{file_->Path()} + file_->KeptAside();
    for (const QString& path : paths) {
        FillRow(++rows_, path);
    }
    // Writes the hint, which has no text until SetOpening has run once.
    SetOpening(opening_);
}

// Does nothing before Fill has listed the files. Row 1 is replaced in place, so rows_ and the
// other rows stay as they were.
void KeptWindow::FillInPlay() {
    if (file_ != nullptr && rows_ > 0) {
        ClearRow(1);
        FillRow(1, file_->Path());
    }
}

// A button pressed may be the one that asked for this: it goes once its click is over.
void KeptWindow::ClearRow(int row) {
    for (int c = 0; c < kColumns; ++c) {
        if (QLayoutItem* item = grid_->itemAtPosition(row, c)) {
            QWidget* w = item->widget();
            // Out of the grid at once, so that the cell can be filled again straight away, and
            // hidden, because the widget lives on until the event loop deletes it.
            grid_->removeWidget(w);
            w->hide();
            w->deleteLater();
        }
    }
}

// The game's own file is the first row: it is in play, never to be opened.
void KeptWindow::FillRow(int row, const QString& path) {
    QWidget* rows = grid_->parentWidget();
    const bool inPlay = row == 1;
    const QFileInfo info(path);
    QLabel* name = Text(info.fileName(), rows);
    name->setToolTip(path);
    grid_->addWidget(name, row, kFile);
    QString about;
    // A symbolic link to a missing file also counts as not existing; it is let through to the read
    // below, so that the row tells the failure instead of promising a file to come.
    if (inPlay && !info.exists() && !info.isSymLink()) {
        about = KeptText(
            QT_TRANSLATE_NOOP("kept", "файла ещё нет: он появится, когда колония будет основана"));
    } else if (const ColonyFile read = ReadColonyFile(path); !read.game) {
        about =
            KeptText(QT_TRANSLATE_NOOP("kept", "не читается%1: %2")).arg(read.where, read.reason);
    } else if (!read.game->state.GameStarted()) {
        // The file was read, but no colony has been founded in it: the row gets no numbers and no
        // button.
        about = KeptText(QT_TRANSLATE_NOOP("kept", "колонии в файле ещё нет"));
    } else {
        const colony::ColonyCounters& c = read.game->state.counters;
        grid_->addWidget(Text(QString::number(c[colony::CounterId::God]), rows), row, kYear,
                         Qt::AlignRight);
        grid_->addWidget(Text(QString::number(c[colony::CounterId::KChelovek]), rows), row, kPeople,
                         Qt::AlignRight);
        if (inPlay) {
            about = KeptText(QT_TRANSLATE_NOOP("kept", "в игре"));
        } else {
            auto* open = new QPushButton(KeptText(QT_TRANSLATE_NOOP("kept", "Открыть")), rows);
            // The buttons all read the same, so a screen reader is given the file's name with the
            // word.
            open->setAccessibleName(
                KeptText(QT_TRANSLATE_NOOP("kept", "Открыть %1")).arg(info.fileName()));
            open->setEnabled(opening_);
            // The path is captured by copy: the list in Fill that it refers to is gone by the time
            // of a click.
            connect(open, &QPushButton::clicked, this, [this, path] { emit OpenRequested(path); });
            grid_->addWidget(open, row, kAction, Qt::AlignLeft);
        }
    }
    // Remark and button share the last column; the branch that makes a button leaves the remark
    // empty.
    if (!about.isEmpty()) {
        QLabel* label = Text(about, rows);
        label->setWordWrap(true);
        grid_->addWidget(label, row, kAction);
    }
    // Widgets made inside a window already on screen start hidden. Cells without a widget are
    // passed over.
    for (int c = 0; c < kColumns; ++c) {
        if (QLayoutItem* item = grid_->itemAtPosition(row, c)) {
            item->widget()->show();
        }
    }
}

void KeptWindow::SetOpening(bool enabled) {
    opening_ = enabled;
    // Grid rows become file numbers: with three files it asks for buttons 0, 1 and 2, and file 0,
    // the one in play, has none.
    for (int row = 1; row <= rows_; ++row) {
        if (QPushButton* open = OpenButton(row - 1)) {
            open->setEnabled(enabled);
        }
    }
    hint_->setText(enabled
                       ? KeptText(QT_TRANSLATE_NOOP(
                             "kept", "Открытая колония займёт место той, что в игре, и будет "
                                     "сохраняться в её файле; та, если прожила хоть год, будет "
                                     "отложена в новый файл, а открытый файл останется как был."))
                       : KeptText(QT_TRANSLATE_NOOP(
                             "kept", "Над картой открыто окно постройки или перепись: закройте "
                                     "его, чтобы открыть колонию.")));
}

// The notice outlasts a refill, since Fill does not touch it; an empty text hides the label and
// gives its room back.
void KeptWindow::Tell(const QString& notice) {
    notice_->setText(notice);
    notice_->setVisible(!notice.isEmpty());
}

int KeptWindow::Rows() const {
    return rows_;
}

// Gives four texts, empty ones for cells without a widget, so that a text's index is its column: a
// file with no colony yet gives its name, two empty texts and the remark.
QStringList KeptWindow::Row(int row) const {
    QStringList texts;
    for (int c = 0; c < kColumns; ++c) {
        const QLayoutItem* item = grid_->itemAtPosition(row + 1, c);
        const QWidget* w = item != nullptr ? item->widget() : nullptr;
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            texts.append(label->text());
        } else if (const auto* button = qobject_cast<const QPushButton*>(w)) {
            texts.append(button->text());
        } else {
            texts.append(QString());
        }
    }
    return texts;
}

// Null as well where the last column holds a remark: the cast fails on a label.
QPushButton* KeptWindow::OpenButton(int row) const {
    const QLayoutItem* item = grid_->itemAtPosition(row + 1, kAction);
    return item != nullptr ? qobject_cast<QPushButton*>(item->widget()) : nullptr;
}

// Asks for the list's own hidden state rather than its visibility, so the answer Fill left holds
// while the window is closed.
bool KeptWindow::Listed() const {
    return !list_->isHidden();
}

QString KeptWindow::Heading() const {
    return heading_->text();
}

QString KeptWindow::Hint() const {
    return hint_->text();
}

QString KeptWindow::Notice() const {
    return notice_->text();
}

} // namespace olmara
