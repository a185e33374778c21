// The least a Qt window can be: one label in a main window, gone after its first frame. The label
// takes the client area of the game's window, so that both first frames cover about as many
// pixels; with --natural it keeps its own small size.
#include "first_frame.h"

#include "window/layout.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include <string_view>

int main(int argc, char* argv[]) {
    const bool natural = argc > 1 && std::string_view(argv[1]) == "--natural";
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QMainWindow window;
    auto* label = new QLabel(QStringLiteral("Привет!"), &window);
    if (!natural) {
        label->setFixedSize(olmara::kClientWidth, olmara::kClientHeight);
    }
    window.setCentralWidget(label);
    olmara::bench::QuitOnFirstFrame(&window);
    window.show();
    return QApplication::exec();
}
