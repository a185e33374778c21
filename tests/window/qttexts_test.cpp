// Qt's own texts, which the game does not write but the player reads, in Russian once the game's
// translation of them is installed: the standard buttons of message boxes, the log's context menu
// and the chronicle's CSV file dialog. The translation is installed by scripts/setup, so its
// absence is a failure here, not a reason to skip.
#include "chroniclewindow.h"
#include "harness.h"
#include "qttranslation.h"
#include "colony/catalogue.h"
#include "colony/colony.h"
#include "shown/translate.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>

#include <memory>
#include <string>

using namespace olmara::test;

Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {

// Russian as the player reads it: some Cyrillic letter, no Latin one. Mnemonics and shortcuts
// are not read.
bool Russian(QString text) {
    text.remove(u'&');
    text = text.section(u'\t', 0, 0);
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    return !text.contains(latin) && text.contains(cyrillic);
}

// Every text of the dialog a player can read: labels, buttons and their hints, the columns of the
// detailed view, the commands of its context menus.
QStringList ReadableTexts(const QFileDialog& dialog) {
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->isVisibleTo(&dialog) && !label->text().isEmpty()) {
            texts.append(label->text());
        }
    }
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&dialog)) {
            continue;
        }
        for (const QString& text : {button->text(), button->toolTip()}) {
            if (!text.isEmpty()) {
                texts.append(text);
            }
        }
    }
    for (const QTreeView* view : dialog.findChildren<QTreeView*>()) {
        for (int c = 0; c < view->model()->columnCount(); ++c) {
            texts.append(view->model()->headerData(c, Qt::Horizontal).toString());
        }
    }
    for (const QAction* action : dialog.findChildren<QAction*>()) {
        if (!action->text().isEmpty()) {
            texts.append(action->text());
        }
    }
    return texts;
}

} // namespace

class QtTextsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void russianCountedTexts();
    void messageBoxButtons_data();
    void messageBoxButtons();
    void logContextMenu();
    void csvFileDialog();
};

void QtTextsTest::initTestCase() {
    const QString missing = olmara::InstallTranslation(*QCoreApplication::instance(), "ru",
                                                       QStringLiteral(OLMARA_QM_DIR));
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    // Russian's catalogue gives its counted texts their forms; the rest stay as they are.
    QVERIFY(colony::Translating());
}

// The counted texts through Russian's catalogue are the rules' own, letter for letter.
void QtTextsTest::russianCountedTexts() {
    for (const int n : {1, 2, 4, 5, 11, 12, 14, 21, 22, 25, 101, 111, 112, 1'000'001}) {
        QCOMPARE(colony::TranslatedCount(colony::kCensusContext, "Возраст %n лет", n),
                 colony::CensusAgeText(n));
        QCOMPARE(colony::TranslatedCount(colony::kWindowContext, "Прослужит %n лет", n),
                 std::string(colony::text::kServesPrefix) + std::to_string(n) +
                     std::string(colony::YearsWord(n)));
        for (const colony::Kind kind : {colony::bkField, colony::bkSawmill, colony::bkQuarry}) {
            const std::string_view unit = colony::kCatalogue[kind].unit;
            QCOMPARE(colony::TranslatedCount(colony::kWindowContext,
                                             "%n" + std::string(unit), n),
                     std::to_string(n) + std::string(unit));
        }
        std::string lodge = colony::TranslatedCount(colony::kWindowContext, "%n шкур и %1 ед. еды", n);
        lodge.replace(lodge.find("%1"), 2, std::to_string(colony::kLodgeFood));
        QCOMPARE(lodge, std::to_string(n) + colony::IncomeUnit(colony::bkLodge));
    }
}

void QtTextsTest::messageBoxButtons_data() {
    QTest::addColumn<QMessageBox::StandardButton>("button");
    QTest::addColumn<QString>("text");
    QTest::newRow("Cancel") << QMessageBox::Cancel << "Отмена";
    QTest::newRow("Save") << QMessageBox::Save << "Сохранить";
    QTest::newRow("Close") << QMessageBox::Close << "Закрыть";
    QTest::newRow("Yes") << QMessageBox::Yes << "&Да";
    QTest::newRow("No") << QMessageBox::No << "&Нет";
    // The boxes of the game have this one only; Russian keeps the Latin letters.
    QTest::newRow("Ok") << QMessageBox::Ok << "OK";
}

void QtTextsTest::messageBoxButtons() {
    QFETCH(QMessageBox::StandardButton, button);
    QFETCH(QString, text);
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Ольмара"), QStringLiteral("текст"),
                    button);
    QCOMPARE(box.button(button)->text(), text);
}

// A right press on the log offers Qt's own commands.
void QtTextsTest::logContextMenu() {
    Game game;
    game.Open();
    const std::unique_ptr<QMenu> menu(game.Find<QTextEdit>("Memo1")->createStandardContextMenu());
    QStringList commands;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            commands.append(action->text());
        }
    }
    QCOMPARE(commands, QStringList({"&Копировать\tCtrl+C", "Выделить всё\tCtrl+A"}));
}

// The dialog the chronicle's "Сохранить CSV…" opens, looked at while it waits for the player.
void QtTextsTest::csvFileDialog() {
    Game game;
    game.Open();
    game.NewColony();
    game.Form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&game.Form()));
    QTest::keyClick(&game.Form(), Qt::Key_F2);
    // Linked in, so the game finds it loaded.
    auto* chronicle = dynamic_cast<olmara::ChronicleWindow*>(game.Form().Chronicle());
    QVERIFY(chronicle != nullptr);
    QPushButton* save = nullptr;
    for (QPushButton* button : chronicle->findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("Сохранить CSV…")) {
            save = button;
        }
    }
    QVERIFY(save != nullptr);

    QStringList texts;
    QString title;
    QTimer look;
    connect(&look, &QTimer::timeout, this, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            look.stop();
            title = dialog->windowTitle();
            texts = ReadableTexts(*dialog);
            dialog->reject();
        }
    });
    look.start(10);
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(title, QString("Сохранить CSV…"));
    // The name field, the folder, the kind, the five tool buttons, save and cancel at least.
    QVERIFY2(texts.size() >= 10, qPrintable(texts.join(" | ")));
    for (const QString& text : texts) {
        QVERIFY2(Russian(text), qPrintable(text));
    }
    QVERIFY2(texts.contains("&Сохранить") && texts.contains("Отмена"),
             qPrintable(texts.join(" | ")));
}

QTEST_MAIN(QtTextsTest)
#include "qttexts_test.moc"
