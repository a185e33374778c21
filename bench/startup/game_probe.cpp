// The game's real main window, made as the game makes it, gone after its first frame.
#include "first_frame.h"

#include "window/cmdline.h"
#include "window/mainwindow.h"
#include "window/qttranslation.h"

#include <QApplication>

#include <iostream>

int main(int /*argc*/, char* argv[]) {
    const std::uint64_t seed = olmara::SeedFromClock();
    std::cerr << "olmara: seed " << seed << std::endl;
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // The game shows each failure in a box that waits for a press; here it fails the start, so a
    // window without its pictures is never taken for a fast one.
    int failures = 0;
    if (const QString missing = olmara::InstallTranslation(app, "ru", QStringLiteral(OLMARA_QM_DIR)); !missing.isEmpty()) {
        std::cerr << missing.toStdString() << '\n';
        ++failures;
    }
    olmara::TForm1 Form1(seed, [&failures](const QString& message) {
        std::cerr << message.toStdString() << '\n';
        ++failures;
    });
    olmara::bench::QuitOnFirstFrame(&Form1);
    Form1.show();
    const int result = QApplication::exec();
    return failures == 0 ? result : 3;
}
