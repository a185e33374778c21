// The catalogue of the game's texts: every text of every language's .ts is translated and keeps
// its source's placeholders, and every built .qm holds them.
#include "colony/russian.h"
#include "colony/texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <array>
#include <string>

namespace {

struct Message {
    QString context;
    QString source;
    QStringList forms; // the translation, or its plural forms for a text with a count
    bool finished = false;
    bool numerus = false;
};

// The messages of a .ts file; a parse error fails the test.
QList<Message> Messages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("cannot read %s", qPrintable(path));
        return {};
    }
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            messages.append({context, {}, {}, false,
                             xml.attributes().value("numerus") == QStringLiteral("yes")});
        } else if (xml.name() == u"source" && !messages.isEmpty()) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == u"translation" && !messages.isEmpty()) {
            const QString type = xml.attributes().value("type").toString();
            messages.last().finished = type.isEmpty();
            if (!messages.last().numerus) {
                messages.last().forms = QStringList{xml.readElementText()};
            }
        } else if (xml.name() == u"numerusform" && !messages.isEmpty()) {
            messages.last().forms.append(xml.readElementText());
        }
    }
    if (xml.hasError()) {
        qWarning("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
        return {};
    }
    return messages;
}

// %1 to %99, %n and their localized forms, in order.
QStringList Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d{1,2}|n)"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        found << it.next().captured();
    }
    found.sort();
    return found;
}

// Each language's plural forms in Qt's order, with a count that takes each of them.
struct Language {
    QString code;
    QList<int> counts;
};
const QList<Language> kLanguages{{"en", {1, 5}}, {"ru", {1, 3, 5}}};

const Language* LanguageOf(const QString& ts) {
    for (const Language& l : kLanguages) {
        if (ts == "olmara_" + l.code + ".ts") {
            return &l;
        }
    }
    return nullptr;
}

QStringList TsFiles() {
    return QDir(QStringLiteral(OLMARA_SOURCE_DIR "/translations"))
        .entryList({QStringLiteral("olmara_*.ts")}, QDir::Files, QDir::Name);
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void placeholders_data();
    void placeholders();
    void everyTextTranslated();
    void builtCatalogues();
    void russianPlurals();
    void russianCounts();
};

void TranslationsTest::placeholders_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("none") << "Дом" << QStringList{};
    QTest::newRow("numbered") << "%2 из %1" << QStringList{"%1", "%2"};
    QTest::newRow("count and localized") << "%n чел, %L1" << QStringList{"%L1", "%n"};
    QTest::newRow("a per cent sign alone") << "100 %" << QStringList{};
}

// The reading of placeholders the check below relies on.
void TranslationsTest::placeholders() {
    QFETCH(QString, text);
    QFETCH(QStringList, found);
    QCOMPARE(Placeholders(text), found);
}

void TranslationsTest::everyTextTranslated() {
    const QStringList files = TsFiles();
    QVERIFY2(!files.isEmpty(), "no translations/olmara_*.ts");
    for (const QString& name : files) {
        const QList<Message> messages =
            Messages(QStringLiteral(OLMARA_SOURCE_DIR "/translations/") + name);
        QVERIFY2(!messages.isEmpty(), qPrintable(name));
        const Language* language = LanguageOf(name);
        QVERIFY2(language != nullptr, qPrintable(name + " is of no language this test knows"));
        for (const Message& m : messages) {
            const QString where = name + ": " + m.context + ": " + m.source;
            QVERIFY2(m.finished && !m.forms.isEmpty(), qPrintable(where + " is not translated"));
            QVERIFY2(m.forms.size() == (m.numerus ? language->counts.size() : 1),
                     qPrintable(where + " has " + QString::number(m.forms.size()) + " forms"));
            for (const QString& form : m.forms) {
                QVERIFY2(!form.isEmpty(), qPrintable(where + " has an empty form"));
                QVERIFY2(Placeholders(form) == Placeholders(m.source),
                         qPrintable(where + " has other placeholders in " + form));
                // A line more or fewer changes how the control lays the text out.
                QVERIFY2(form.count('\n') == m.source.count('\n'),
                         qPrintable(where + " has another number of lines"));
            }
        }
    }
}

// Each .ts built into a .qm that is not empty and gives its translations.
void TranslationsTest::builtCatalogues() {
    for (const QString& ts : TsFiles()) {
        const QString qm = QStringLiteral(OLMARA_QM_DIR "/") + QFileInfo(ts).completeBaseName() +
                           QStringLiteral(".qm");
        QVERIFY2(QFileInfo(qm).size() > 0, qPrintable(qm + " is missing or empty"));
        QTranslator translator;
        QVERIFY2(translator.load(qm), qPrintable(qm));
        QVERIFY(!translator.isEmpty());
        for (const Message& m : Messages(QStringLiteral(OLMARA_SOURCE_DIR "/translations/") + ts)) {
            // Each form for its count (the application puts in the count).
            const QList<int> counts = LanguageOf(ts)->counts;
            for (qsizetype form = 0; form < counts.size(); ++form) {
                const int n = counts[form];
                const QString want = m.forms.value(m.numerus ? form : 0);
                QCOMPARE(translator.translate(m.context.toUtf8().constData(),
                                              m.source.toUtf8().constData(), nullptr,
                                              m.numerus ? n : -1),
                         want);
            }
        }
    }
}

// Qt's choice among the Russian forms is the rules' own, for every count a colony can show.
void TranslationsTest::russianPlurals() {
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(OLMARA_QM_DIR "/olmara_ru.qm")));
    QList<int> counts;
    for (int n = 0; n <= 200; ++n) {
        counts << n;
    }
    counts << 1001 << 1011 << 1'000'001 << 1'000'012 << 1'000'022 << INT32_MAX - 1 << INT32_MAX;
    const QList<Message> messages =
        Messages(QStringLiteral(OLMARA_SOURCE_DIR "/translations/olmara_ru.ts"));
    QVERIFY(!messages.isEmpty());
    for (const Message& m : messages) {
        QVERIFY2(m.numerus && m.forms.size() == 3, qPrintable(m.source));
        const std::array<std::string, 3> forms{m.forms[0].toStdString(), m.forms[1].toStdString(),
                                               m.forms[2].toStdString()};
        for (const int n : counts) {
            const QString shown = translator.translate(m.context.toUtf8().constData(),
                                                       m.source.toUtf8().constData(), nullptr, n);
            QCOMPARE(shown.toStdString(), std::string(colony::Plural(n, forms[0], forms[1], forms[2])));
        }
    }
}

// Russian's catalogue renders a year's counts letter for letter as the rules write them.
void TranslationsTest::russianCounts() {
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(OLMARA_QM_DIR "/olmara_ru.qm")));
    // As the game asks: Qt's own translate puts in the number.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    for (const std::string_view count : colony::text::kCountLines) {
        const std::string source(count);
        for (const int n : {0, 1, 2, 3, 5, 11, 21, 22, 25, 101, 111, INT32_MAX}) {
            QCOMPARE(QCoreApplication::translate("log", source.c_str(), nullptr, n).toStdString(),
                     colony::text::CountLine(count, n));
        }
    }
    QCoreApplication::removeTranslator(&translator);
}

QTEST_GUILESS_MAIN(TranslationsTest)
#include "translations_test.moc"
