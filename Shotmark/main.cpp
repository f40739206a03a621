#include "Shotmark/shell/ShotmarkApp.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Qt sees only the program name: every argument is a project path, nothing else.
    int qtArgumentCount = 1;
    QApplication app(qtArgumentCount, argv);
    Shotmark::ShotmarkApp::configure(app);
    Shotmark::ShotmarkApp shotmark(app);
    if (!shotmark.start(Shotmark::ShotmarkApp::pathsFromArguments(argc, argv))) return 0;
    return QApplication::exec();
}
