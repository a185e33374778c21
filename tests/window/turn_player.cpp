// The game's window on a kept file, as `olmara --game FILE` opens it, passing year after year
// through the turn button and so through its save; "saved YEAR" goes to standard output
// after each. The kill test kills it while it saves.
//   olmara_turn_player FILE TURNS
#include "gamefile.h"
#include "mainwindow.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <cstdlib>
#include <iostream>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: olmara_turn_player FILE TURNS\n";
        return 2;
    }
    const long long turns = std::strtoll(argv[2], nullptr, 10);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    olmara::GameFile file(QString::fromLocal8Bit(argv[1]));
    if (file.Lock() == olmara::GameFile::LockResult::HeldByAnother) {
        std::cerr << "olmara_turn_player: the file is held by another game\n";
        return EXIT_FAILURE;
    }
    // The seed goes unused: the random numbers go on from the file.
    olmara::TForm1 form(
        1, [](const QString& message) { std::cerr << message.toStdString() << '\n'; }, &file);
    if (!form.Game().State().GameStarted()) {
        std::cerr << "olmara_turn_player: the file holds no colony\n";
        return EXIT_FAILURE;
    }
    form.show();
    long long left = turns;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &form, [&] {
        if (left-- <= 0) {
            timer.stop();
            QApplication::quit();
            return;
        }
        form.findChild<QPushButton*>(QStringLiteral("Button5"))->click();
        std::cout << "saved " << form.Game().State().counters[colony::CounterId::God] << std::endl;
    });
    timer.start(0);
    return QApplication::exec();
}
