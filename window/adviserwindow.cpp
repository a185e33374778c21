#include "adviserwindow.h"

#include "colony/captions.h"
#include "colony/russian.h"
#include "qtvalues.h"

#include <QEvent>
#include <QLabel>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

namespace olmara {

namespace {

using colony::kKeysLineHeightPercent;
using colony::kSmallestKeysPixels;

} // namespace

AdviserWindow::AdviserWindow(QWidget* game) : QWidget(game, Qt::Window) {
    setObjectName(QStringLiteral("Adviser"));
    setWindowTitle(FromView(colony::caption::kAdviserTitle));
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
        year = QStringLiteral("<b>") + QString::fromStdString(lines.front()).toHtmlEscaped() +
               QStringLiteral("</b>");
        for (std::size_t i = 1; i < lines.size(); ++i) {
            year += QStringLiteral("<br>") + QString::fromStdString(lines[i]).toHtmlEscaped();
        }
    }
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

QString KeysText(std::size_t warnings) {
    return QString::fromStdString(colony::KeysFirstLine()) + QLatin1Char('\n') +
           QString::fromStdString(colony::KeysSecondLine(warnings));
}

namespace {

constexpr const char* kLargestProperty = "olmaraKeysLargestPixels";

QString KeysHtml(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        line = line.toHtmlEscaped();
    }
    return QStringLiteral("<p style=\"margin:0; line-height:%1%\">%2</p>")
        .arg(kKeysLineHeightPercent)
        .arg(lines.join(QStringLiteral("<br>")));
}

QSizeF Needs(const QFont& font, const QString& html) {
    QTextDocument doc;
    doc.setDocumentMargin(0);
    doc.setDefaultFont(font);
    doc.setHtml(html);
    return {doc.idealWidth(), doc.size().height()};
}

// The largest font, up to the part's own as laid out, in which its text fits it whole.
void FitKeys(QLabel* part) {
    const int largest = part->property(kLargestProperty).toInt();
    const QSizeF room = part->contentsRect().size();
    QFont font = part->font();
    for (int pixels = largest; pixels >= kSmallestKeysPixels; --pixels) {
        font.setPixelSize(pixels);
        const QSizeF needs = Needs(font, part->text());
        if (needs.width() <= room.width() && needs.height() <= room.height()) {
            break;
        }
    }
    if (font != part->font()) {
        part->setFont(font);
    }
}

// The status bar gives the part its size once it is laid out: the font is fitted again then.
class KeysFitter final : public QObject {
public:
    explicit KeysFitter(QLabel* part) : QObject(part), part_(part) {}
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

void ShowKeys(QLabel* part, std::size_t warnings) {
    if (!part->property(kLargestProperty).isValid()) {
        part->setProperty(kLargestProperty, part->font().pixelSize());
        part->setTextFormat(Qt::RichText);
        part->installEventFilter(new KeysFitter(part));
    }
    part->setText(KeysHtml(KeysText(warnings)));
    FitKeys(part);
}

} // namespace olmara
