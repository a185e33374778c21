/*
 * Lays out the adviser's window and fits the status bar's key texts to their width. Show() refills
 * the heading, the warnings and the last year's account from what it is given, and Text() reads
 * the same widgets back as plain text. The status bar part works apart from the window: ShowKeys()
 * keeps the candidate texts on the label itself, and a filter on that label chooses among them
 * again at each resize.
 */
#include "adviserwindow.h"

#include "colony/captions.h"
#include "colony/russian.h"
#include "qtvalues.h"
#include "shown/translate.h"

#include <QEvent>
#include <QLabel>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

namespace olmara {

AdviserWindow::AdviserWindow(QWidget* game) : QWidget(game, Qt::Window) {
    setObjectName(QStringLiteral("Adviser"));
    setWindowTitle(QString::fromStdString(
        colony::Translated(colony::kWindowContext, colony::caption::kAdviserTitle)));
    auto* layout = new QVBoxLayout(this);
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("AdviserHeading"));
    heading_->setWordWrap(true);
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    layout->addWidget(heading_);
    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("AdviserText"));
    text_->setOpenLinks(false);
    layout->addWidget(text_, 1);
    year_ = new QLabel(this);
    year_->setObjectName(QStringLiteral("AdviserYear"));
    year_->setWordWrap(true);
    year_->setTextFormat(Qt::RichText);
    layout->addWidget(year_);
    resize(420, 400);
}

// Nothing is kept from the call before. Texts are escaped because both widgets read HTML, where a
// bare "<" or "&" would be taken for markup.
void AdviserWindow::Show(const std::vector<colony::Advice>& warnings, bool colonyStarted,
                         const std::optional<colony::YearAccount>& lastYear) {
    heading_->setText(QString::fromStdString(colony::AdviceHeading(colonyStarted, warnings.size())));
    QString html;
    for (const colony::Advice& a : warnings) {
        html += QStringLiteral("<p>• ") + QString::fromStdString(a.text).toHtmlEscaped() +
                QStringLiteral("</p>");
    }
    text_->setHtml(html);
    QString year;
    if (lastYear) {
        const std::vector<std::string> lines = colony::YearAccountLines(*lastYear);
        // front() needs at least one line from YearAccountLines.
        year = QStringLiteral("<b>") + QString::fromStdString(lines.front()).toHtmlEscaped() +
               QStringLiteral("</b>");
        for (std::size_t i = 1; i < lines.size(); ++i) {
            year += QStringLiteral("<br>") + QString::fromStdString(lines[i]).toHtmlEscaped();
        }
    }
    // Set even when there is no account: Text() reads the label whether it is visible or not, so
    // an old year would linger there.
    year_->setText(year);
    year_->setVisible(lastYear.has_value());
}

QString AdviserWindow::Text() const {
    QString text = heading_->text();
    const QString year = QTextDocumentFragment::fromHtml(year_->text()).toPlainText();
    for (const QString& part : {text_->toPlainText(), year}) {
        if (!part.isEmpty()) {
            text += QLatin1Char('\n') + part;
        }
    }
    return text;
}

namespace {

constexpr const char* kKeysProperty = "olmaraKeys";

// The fullest text whose line fits the part; the shortest, cut, where none does.
void FitKeys(QLabel* part) {
    const QStringList texts = part->property(kKeysProperty).toStringList();
    // contentsRect() leaves the label's margin in, so it comes off both sides: 200 wide with a
    // margin of 2 gives 196. Of texts 260, 180 and 90 wide, given in that order, the second is
    // then shown.
    const int room = part->contentsRect().width() - 2 * part->margin();
    QString shown;
    for (const QString& text : texts) {
        shown = text;
        if (part->fontMetrics().horizontalAdvance(shown) <= room) {
            break;
        }
    }
    if (part->text() != shown) {
        part->setText(shown);
    }
}

// The status bar gives the part its width once it is laid out: the text is chosen again then.
class KeysFitter final : public QObject {
public:
    explicit KeysFitter(QLabel* part) : QObject(part), part_(part) {}
    // Returns false so that the label still handles its own resize.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == part_ && event->type() == QEvent::Resize) {
            FitKeys(part_);
        }
        return false;
    }

private:
    QLabel* part_;
};

} // namespace

void ShowKeys(QLabel* part, const std::vector<std::string>& texts) {
    // The property doubles as the mark that a filter is installed, so this test must come before
    // setProperty(); otherwise no filter would be added.
    if (!part->property(kKeysProperty).isValid()) {
        part->installEventFilter(new KeysFitter(part));
    }
    QStringList keys;
    for (const std::string& text : texts) {
        keys.append(QString::fromStdString(text));
    }
    part->setProperty(kKeysProperty, keys);
    FitKeys(part);
}

} // namespace olmara
