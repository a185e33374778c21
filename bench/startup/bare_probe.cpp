// The least a Qt window can be: one label in a main window, gone after its first frame.
#include "first_frame.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int /*argc*/, char* argv[]) {
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Привет!"), &window));
    olmara::bench::QuitOnFirstFrame(&window);
    window.show();
    return QApplication::exec();
}
