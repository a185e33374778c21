// Reads the command line, seeds the game and runs the window until it is closed.
#include "cmdline.h"
#include "gamefile.h"
#include "keptwindow.h"
#include "mainwindow.h"
#include "qttranslation.h"
#include "version.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>

int main(int argc, char* argv[]) {
    using olmara::CommandLine;
    const CommandLine line =
        olmara::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.action) {
    case CommandLine::Action::Help:
        std::cout << olmara::UsageText(line.language);
        return EXIT_SUCCESS;
    case CommandLine::Action::Version:
        std::cout << olmara::VersionText();
        return EXIT_SUCCESS;
    case CommandLine::Action::Error:
        std::cerr << line.error << '\n';
        return 2;
    case CommandLine::Action::Verify: {
        // No window: the catalogue alone, for the line in the player's language.
        int qtArgc = 1;
        QCoreApplication app(qtArgc, argv);
        if (const QString missing = olmara::InstallTranslation(app, line.language);
            !missing.isEmpty()) {
            std::cerr << "olmara: " << missing.toStdString() << '\n';
        }
        const olmara::VerifyReport report =
            olmara::VerifyColonyFile(QString::fromStdString(line.verify));
        (report.status == 0 ? std::cout : std::cerr) << report.line << '\n';
        return report.status;
    }
    case CommandLine::Action::Play:
        break;
    }
    const std::string noDisplay = olmara::MissingDisplay(
        std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
        line.language, olmara::CataloguesBesideProgram());
    if (!noDisplay.empty()) {
        std::cerr << noDisplay << '\n';
        return EXIT_FAILURE;
    }
    const std::uint64_t seed = line.seed.value_or(olmara::SeedFromClock());
    std::cerr << "olmara: seed " << seed << std::endl;
    // A file size limit makes a save fail and be told, not end the game.
    std::signal(SIGXFSZ, SIG_IGN);

    // Qt gets no arguments of ours: every option has been dealt with above.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    if (const QString missing = olmara::InstallTranslation(app, line.language);
        !missing.isEmpty()) {
        std::cerr << "olmara: " << missing.toStdString() << '\n';
    }
    // Ties the window to its desktop entry, and so to the entry's name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(OLMARA_APP_ID));
    const auto box = [](const QString& message) {
        // Also on standard error, for a player who started the game from a shell.
        std::cerr << "olmara: " << message.toStdString() << '\n';
        QMessageBox::critical(nullptr, QApplication::applicationDisplayName(), message);
    };
    std::unique_ptr<olmara::GameFile> file;
    if (line.game || line.continueGame) {
        file = std::make_unique<olmara::GameFile>(
            QString::fromStdString(line.game ? *line.game : olmara::DefaultGameFile()));
        if (file->Lock() == olmara::GameFile::LockResult::HeldByAnother) {
            box(file->LockProblem());
            return EXIT_FAILURE;
        }
    }
    olmara::TForm1 Form1(seed, box, file.get());
    if (Form1.LoadedFromFile() && line.seed) {
        std::cerr << "olmara: "
                  << olmara::KeptText(
                         QT_TRANSLATE_NOOP("kept", "--seed %1 не действует: случайные числа идут "
                                                   "дальше из файла %2"))
                         .arg(*line.seed)
                         .arg(file->Path())
                         .toStdString()
                  << std::endl;
    }
    Form1.show();
    if (line.chronicle) {
        // Once the window manager has framed the game's window and made it active, so that the
        // chronicle is placed by that frame; where no manager ever does, a moment later.
        const auto open = [&Form1, opened = std::make_shared<bool>(false)] {
            if (!*opened) {
                *opened = true;
                Form1.ShowChronicle();
            }
        };
        QObject::connect(Form1.windowHandle(), &QWindow::activeChanged, &Form1, open,
                         Qt::SingleShotConnection);
        QTimer::singleShot(1000, &Form1, open);
    }
    return QApplication::exec();
}
