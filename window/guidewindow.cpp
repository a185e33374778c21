/*
 * Turns the guide's sections and blocks into one HTML string and shows it in a text browser inside
 * its own window. GuideHtml writes the title, the links to the chapters and then the sections,
 * handing their blocks to Block. Images appear in the HTML as names made by PictureUrl, and the
 * constructor registers the pictures in the browser's document under those same names before it
 * sets the text. The text is made once, when the window is constructed.
 */
#include "guidewindow.h"

#include "colony/captions.h"
#include "qtvalues.h"
#include "shown/translate.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace olmara {

namespace {

// Text from the guide passes through here before it meets markup, so that "a < b" arrives as "a
// &lt; b" and is read as text rather than as a tag.
QString Html(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped();
}

QString PictureUrl(colony::Kind kind) {
    return QStringLiteral("building:%1").arg(static_cast<int>(kind));
}

// One argument fills both places of %2, so the picture is a square of kCellSide. The space after
// the tag parts it from the text that follows.
QString Picture(colony::Kind kind) {
    return QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%2\"> ")
        .arg(PictureUrl(kind))
        .arg(colony::kCellSide);
}

QString Anchor(std::size_t section) {
    return QStringLiteral("section%1").arg(section);
}

// A block of some other type than the three tested here gives an empty string.
QString Block(const colony::guide::Block& block) {
    using namespace colony::guide;
    QString html;
    if (const auto* p = std::get_if<Paragraph>(&block)) {
        html += QStringLiteral("<p>") + Html(p->text) + QStringLiteral("</p>");
    } else if (const auto* l = std::get_if<List>(&block)) {
        html += l->numbered ? QStringLiteral("<ol>") : QStringLiteral("<ul>");
        for (const std::string& item : l->items) {
            html += QStringLiteral("<li>") + Html(item) + QStringLiteral("</li>");
        }
        html += l->numbered ? QStringLiteral("</ol>") : QStringLiteral("</ul>");
    } else if (const auto* t = std::get_if<Table>(&block)) {
        html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>");
        for (const std::string& cell : t->header) {
            html += QStringLiteral("<th>") + Html(cell) + QStringLiteral("</th>");
        }
        html += QStringLiteral("</tr>");
        for (std::size_t r = 0; r < t->rows.size(); ++r) {
            html += QStringLiteral("<tr>");
            // The list of pictures may be shorter than the rows, or empty: a row past its end,
            // like one marked bkNone, gets a plain first cell.
            for (std::size_t c = 0; c < t->rows[r].size(); ++c) {
                // A building's name beside its picture is never broken.
                const bool pictured =
                    c == 0 && r < t->pictures.size() && t->pictures[r] != colony::bkNone;
                html += pictured ? QStringLiteral("<td style=\"white-space:nowrap\">")
                                 : QStringLiteral("<td>");
                if (pictured) {
                    html += Picture(t->pictures[r]);
                }
                html += Html(t->rows[r][c]) + QStringLiteral("</td>");
            }
            html += QStringLiteral("</tr>");
        }
        html += QStringLiteral("</table>");
    }
    return html;
}

} // namespace

QString GuideHtml(const colony::guide::Guide& guide) {
    QString html = QStringLiteral("<h1>") + Html(guide.title) + QStringLiteral("</h1><p>");
    // The chapters first, as links to them.
    QStringList contents;
    // Anchors are numbered by place among all sections, not among chapters: levels 1, 2, 1 give
    // links to section0 and section2, the names the loop below writes.
    for (std::size_t i = 0; i < guide.sections.size(); ++i) {
        if (guide.sections[i].level == 1) {
            // Both arguments go in at one call, so a "%1" within a title stays as it is.
            contents.append(QStringLiteral("<a href=\"#%1\">%2</a>")
                                .arg(Anchor(i), Html(guide.sections[i].title)));
        }
    }
    html += contents.join(QStringLiteral(" · ")) + QStringLiteral("</p>");
    for (std::size_t i = 0; i < guide.sections.size(); ++i) {
        const colony::guide::Section& s = guide.sections[i];
        const QString tag = s.level == 1 ? QStringLiteral("h2") : QStringLiteral("h3");
        html += QStringLiteral("<%1><a name=\"%2\"></a>").arg(tag, Anchor(i));
        if (s.picture != colony::bkNone) {
            html += Picture(s.picture);
        }
        html += Html(s.title) + QStringLiteral("</%1>").arg(tag);
        for (const colony::guide::Block& block : s.blocks) {
            html += Block(block);
        }
    }
    return html;
}

GuideWindow::GuideWindow(const std::array<QImage, 7>& pictures, QWidget* game)
    : QWidget(game, Qt::Window) {
    setObjectName(QStringLiteral("Guide"));
    setWindowTitle(QString::fromStdString(
        colony::Translated(colony::kWindowContext, colony::caption::kGuideTitle)));
    auto* layout = new QVBoxLayout(this);
    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("GuideText"));
    // A chapter's link scrolls the browser itself; links to outside are not handed to the desktop.
    text_->setOpenLinks(true);
    text_->setOpenExternalLinks(false);
    for (const colony::Kind kind : colony::kBuildingKinds) {
        text_->document()->addResource(QTextDocument::ImageResource,
                                       QUrl(PictureUrl(kind)),
                                       pictures[static_cast<std::size_t>(kind)]);
    }
    text_->setHtml(GuideHtml(colony::guide::MakeGuide()));
    layout->addWidget(text_);
    resize(600, 640);
}

} // namespace olmara
