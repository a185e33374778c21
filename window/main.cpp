// Reads the command line, seeds the game and runs the window until it is closed.
#include "cmdline.h"
#include "mainwindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdlib>
#include <iostream>

int main(int argc, char* argv[]) {
    using olmara::CommandLine;
    const CommandLine line =
        olmara::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.action) {
    case CommandLine::Action::Help:
        std::cout << olmara::UsageText();
        return EXIT_SUCCESS;
    case CommandLine::Action::Version:
        std::cout << olmara::VersionText();
        return EXIT_SUCCESS;
    case CommandLine::Action::Error:
        std::cerr << line.error << '\n';
        return 2;
    case CommandLine::Action::Play:
        break;
    }
    const std::string noDisplay = olmara::MissingDisplay(
        std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
    if (!noDisplay.empty()) {
        std::cerr << noDisplay << '\n';
        return EXIT_FAILURE;
    }
    const std::uint64_t seed = line.seed.value_or(olmara::SeedFromClock());
    std::cerr << "olmara: seed " << seed << std::endl;

    // Qt gets no arguments of ours: every option has been dealt with above.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    olmara::TForm1 Form1(seed, [](const QString& message) {
        QMessageBox::critical(nullptr, QApplication::applicationDisplayName(), message);
    });
    Form1.show();
    if (line.chronicle) {
        // Once the event loop runs, when the game's window has its frame to be placed beside.
        QTimer::singleShot(0, &Form1, &olmara::TForm1::ShowChronicle);
    }
    return QApplication::exec();
}
