// The real window offscreen in a "long Russian": every text, the game's and Qt's, is the Russian
// one with letters doubled until it is longer by a share, as a wordier language would be. Which
// controls it still fits tells how much room a translation has.
#include "harness.h"
#include "shown/translate.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTest>
#include <QTranslator>

#include <memory>

using namespace olmara::test;

namespace {

// The text with letters doubled, spread evenly, until it has `percent` more of them, rounded up; %1,
// %n and the like and the tags of a rich text stay as they are.
QString Padded(const QString& text, int percent) {
    QString out;
    out.reserve(text.size() * 2);
    int owed = 99;
    bool tag = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        out += c;
        if (c == '<') {
            tag = true;
        } else if (c == '>') {
            tag = false;
        }
        const bool placeholder = i > 0 && text[i - 1] == '%';
        if (tag || placeholder || !c.isLetter()) {
            continue;
        }
        owed += percent;
        if (owed >= 100) {
            owed -= 100;
            out += c;
        }
    }
    return out;
}

// Every text as Russian shows it, the forms of a count from the game's Russian catalogue and Qt's
// from qtbase_ru, then padded.
class LongRussian : public QTranslator {
public:
    explicit LongRussian(int percent)
        : percent_(percent),
          loaded_(forms_.load(QStringLiteral("olmara_ru"), QStringLiteral(OLMARA_QM_DIR)) &&
                  qt_.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {}
    bool Loaded() const { return loaded_; }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        QString text = forms_.translate(context, source, disambiguation, n);
        if (text.isEmpty()) {
            text = qt_.translate(context, source, disambiguation, n);
        }
        if (text.isEmpty()) {
            text = QString::fromUtf8(source);
        }
        return Padded(text, percent_);
    }

private:
    int percent_;
    QTranslator forms_;
    QTranslator qt_;
    bool loaded_;
};

std::string FromApplication(std::string_view context, std::string_view source, int n) {
    const std::string c(context);
    const std::string s(source);
    return QCoreApplication::translate(c.c_str(), s.c_str(), nullptr, n).toStdString();
}

// The window's faults in every scene, the padding installed while the window is made and shown.
QStringList FaultsAt(int percent) {
    LongRussian padding(percent);
    if (!padding.Loaded()) {
        return {QStringLiteral("no olmara_ru.qm in " OLMARA_QM_DIR " or no qtbase_ru.qm")};
    }
    QCoreApplication::installTranslator(&padding);
    colony::SetTranslator(&FromApplication);
    QStringList faults;
    for (const QString& scene : FitScenes()) {
        Game game(20240611);
        olmara::TForm1& form = game.Open();
        ShowScene(game, scene);
        for (const QString& fault : Faults(form)) {
            faults << scene + QStringLiteral(": ") + fault;
        }
    }
    colony::SetTranslator(nullptr);
    QCoreApplication::removeTranslator(&padding);
    return faults;
}

} // namespace

class LongRussianTest : public QObject {
    Q_OBJECT
private slots:
    void padding_data();
    void padding();
    void fits_data();
    void fits();
};

void LongRussianTest::padding_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("padded");
    QTest::newRow("none") << "Дом" << 0 << "Дом";
    QTest::newRow("every letter") << "Дом" << 100 << "ДДоомм";
    QTest::newRow("rounded up") << "Амбар 1" << 30 << "ААмбаар 1";
    QTest::newRow("placeholders") << "%n чел, %1 лет" << 100 << "%n ччеелл, %1 ллеетт";
    QTest::newRow("a tag") << "<b>Дом</b>" << 100 << "<b>ДДоомм</b>";
}

void LongRussianTest::padding() {
    QFETCH(QString, text);
    QFETCH(int, percent);
    QFETCH(QString, padded);
    QCOMPARE(Padded(text, percent), padded);
}

void LongRussianTest::fits_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<QStringList>("tooNarrow"); // controls that may not hold it; told all the same
    // The most that every control of the window holds.
    QTest::newRow("23%") << 23 << QStringList{};
    // A third longer is past the dialog's line of service life: "Прослужит 22 года" takes 128 of
    // its 161 pixels.
    QTest::newRow("30%") << 30 << QStringList{"LLet"};
}

void LongRussianTest::fits() {
    QFETCH(int, percent);
    QFETCH(QStringList, tooNarrow);
    QStringList unexpected;
    for (const QString& fault : FaultsAt(percent)) {
        // "scene: name: why"
        if (!tooNarrow.contains(fault.section(QStringLiteral(": "), 1, 1))) {
            unexpected << fault;
        }
    }
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join('\n')));
}

QTEST_MAIN(LongRussianTest)
#include "longrussian_test.moc"
