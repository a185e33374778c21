// Why a kept file is refused, in English through the real catalogue: each damaged file's reason
// with no Russian left but the file's own text it quotes, and every figure of the Russian reason;
// without the catalogue, the Russian reason as it was.
#include "damaged_files.h"
#include "qttranslation.h"

#include "colony/savegame.h"
#include "shown/translate.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

const std::vector<colony::test::DamagedFile>& Damaged() {
    static const std::vector<colony::test::DamagedFile> files = [] {
        QFile fixture(QStringLiteral(OLMARA_SOURCE_DIR "/tests/saves/fixtures/colony-v2.olmara"));
        if (!fixture.open(QIODevice::ReadOnly)) {
            qFatal("no fixture");
        }
        return colony::test::DamagedFiles(fixture.readAll().toStdString());
    }();
    return files;
}

// The figures of a text, each a run of digits with its sign, in order.
QStringList Figures(const QString& text) {
    static const QRegularExpression figure(QStringLiteral("-?[0-9]+"));
    QStringList figures;
    for (auto it = figure.globalMatch(text); it.hasNext();) {
        figures += it.next().captured();
    }
    figures.sort();
    return figures;
}

QString Reason(const colony::test::DamagedFile& d) {
    const colony::LoadResult read = colony::ReadSave(d.text);
    return read.error ? QString::fromStdString(colony::LoadErrorShown(*read.error)) : QString();
}

} // namespace

class ReasonsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void english_data();
    void english();
    void russianWithoutTheCatalogue();
};

void ReasonsTest::initTestCase() {
    const QString missing = olmara::InstallTranslation(*QCoreApplication::instance(), "en",
                                                       QStringLiteral(OLMARA_QM_DIR));
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

void ReasonsTest::cleanupTestCase() {
    colony::SetTranslator(nullptr);
}

void ReasonsTest::english_data() {
    QTest::addColumn<int>("file");
    for (std::size_t i = 0; i < Damaged().size(); ++i) {
        QTest::newRow(Damaged()[i].name.c_str()) << static_cast<int>(i);
    }
}

void ReasonsTest::english() {
    QFETCH(int, file);
    const colony::test::DamagedFile& d = Damaged()[static_cast<std::size_t>(file)];
    const QString english = Reason(d);
    QVERIFY2(!english.isEmpty(), d.name.c_str());
    QString left = english;
    if (!d.kept.empty()) {
        QVERIFY2(left.contains(QString::fromStdString(d.kept)), qPrintable(english));
        left.remove(QString::fromStdString(d.kept));
    }
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}«»]"));
    QVERIFY2(!left.contains(cyrillic), qPrintable(english));
    QCOMPARE(Figures(english), Figures(QString::fromStdString(d.russian)));
}

void ReasonsTest::russianWithoutTheCatalogue() {
    colony::SetTranslator(nullptr);
    for (const colony::test::DamagedFile& d : Damaged()) {
        QCOMPARE(Reason(d), QString::fromStdString(d.russian));
    }
    initTestCase();
}

QTEST_GUILESS_MAIN(ReasonsTest)
#include "reasons_test.moc"
