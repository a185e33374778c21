// The guide in either language from the real catalogue: Russian's own catalogue changes no letter
// of it, and the English one has no Russian left, loses no figure and fits its window as the
// Russian does. The slots run in order: Russian's catalogue is installed first, then English's.
#include "guidewindow.h"
#include "harness.h"
#include "qttranslation.h"
#include "shown/guide.h"
#include "shown/translate.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

#include <memory>

using namespace olmara::test;

namespace {

QString FirstRussianWord(const QString& text) {
    static const QRegularExpression cyrillic(QStringLiteral("\\S*[\\x{0400}-\\x{04FF}]\\S*"));
    return cyrillic.match(text).captured();
}

// Every figure of the text, in order.
QStringList Figures(const QString& text) {
    static const QRegularExpression figure(QStringLiteral("\\d+"));
    QStringList found;
    for (auto it = figure.globalMatch(text); it.hasNext();) {
        found << it.next().captured();
    }
    return found;
}

QString PlainText() {
    return QString::fromStdString(colony::guide::PlainText(colony::guide::MakeGuide()));
}

// How the guide's window shows it in a game of that age.
struct Opened {
    QString title;
    QString text;
    bool tooWide = false;
    bool built = true;
};

Opened OpenGuide(int years) {
    Game game(20240611);
    game.Open();
    bool built = true;
    if (years > 0) {
        game.NewColony();
        built = game.Build("Storogka", 6, 4) && game.Build("Dom", 3, 8);
        for (int y = 0; y < years; ++y) {
            game.Click("Button5");
        }
    }
    game.Form().ShowGuide();
    olmara::GuideWindow* guide = game.Form().Guide();
    QTest::qWait(0);
    // The browser breaks a word too long for its line anywhere: laid out with every word whole,
    // the text must keep to the window's width all the same.
    QTextBrowser* browser = guide->Browser();
    std::unique_ptr<QTextDocument> whole(browser->document()->clone());
    QTextOption option = whole->defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    whole->setDefaultTextOption(option);
    whole->setTextWidth(browser->viewport()->width());
    return {guide->windowTitle(), browser->toPlainText(),
            browser->horizontalScrollBar()->maximum() > 0 ||
                whole->size().width() > browser->viewport()->width(),
            built};
}

} // namespace

class GuideTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void russianCatalogueChangesNoLetter();
    void english_data();
    void english();
    void quotesTheWindowsEnglish_data();
    void quotesTheWindowsEnglish();

private:
    QString russian_;
    Opened russianWindow_;
};

void GuideTest::initTestCase() {
    colony::SetTranslator(nullptr);
    russian_ = PlainText();
    russianWindow_ = OpenGuide(0);
    QVERIFY(!russianWindow_.tooWide);
}

void GuideTest::cleanupTestCase() {
    colony::SetTranslator(nullptr);
}

void GuideTest::russianCatalogueChangesNoLetter() {
    const QString missing = olmara::InstallTranslation(*QCoreApplication::instance(), "ru",
                                                       QStringLiteral(OLMARA_QM_DIR));
    // Qt's own Russian may be missing where qt6-translations-l10n is not installed; the game's
    // catalogue may not.
    QVERIFY2(!missing.contains(QStringLiteral("olmara_ru")), qPrintable(missing));
    QVERIFY(colony::Translating());
    QCOMPARE(PlainText(), russian_);
}

void GuideTest::english_data() {
    QTest::addColumn<int>("years");
    QTest::newRow("before the first colony") << 0;
    QTest::newRow("a colony of 40 years") << 40;
}

void GuideTest::english() {
    QFETCH(int, years);
    const QString missing = olmara::InstallTranslation(*QCoreApplication::instance(), "en",
                                                       QStringLiteral(OLMARA_QM_DIR));
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    const QString english = PlainText();
    QVERIFY2(FirstRussianWord(english).isEmpty(), qPrintable(FirstRussianWord(english)));
    static const QRegularExpression unfilled(QStringLiteral("%(\\d|n)"));
    QVERIFY2(!english.contains(unfilled), qPrintable(english));
    QCOMPARE(Figures(english), Figures(russian_));
    QCOMPARE(english.count('\n'), russian_.count('\n'));

    const Opened window = OpenGuide(years);
    QVERIFY(window.built);
    QCOMPARE(window.title, QStringLiteral("Guide"));
    QVERIFY2(FirstRussianWord(window.text).isEmpty(), qPrintable(FirstRussianWord(window.text)));
    QCOMPARE(Figures(window.text), Figures(russianWindow_.text));
    QVERIFY2(!window.tooWide, "the English guide is wider than its window");
}

// What the guide quotes of the dialog and the card is what they show in English, N for the number.
void GuideTest::quotesTheWindowsEnglish_data() {
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("dialog") << "window" << "Прослужит %n лет" << "Прослужит N лет";
    QTest::newRow("card") << "census" << "Возраст %n лет" << "Возраст N лет";
}

void GuideTest::quotesTheWindowsEnglish() {
    QFETCH(QString, context);
    QFETCH(QString, shown);
    QFETCH(QString, quoted);
    const QString inWindow = QCoreApplication::translate(context.toUtf8().constData(),
                                                         shown.toUtf8().constData(), nullptr, 7);
    QVERIFY2(FirstRussianWord(inWindow).isEmpty(), qPrintable(inWindow));
    QCOMPARE(QCoreApplication::translate("guide", quoted.toUtf8().constData()),
             QString(inWindow).replace(QStringLiteral("7"), QStringLiteral("N")));
}

QTEST_MAIN(GuideTest)
#include "guide_test.moc"
