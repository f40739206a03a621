#include "Shotmark/shell/QtEventLoopBinding.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Shotmark");
    Shotmark::QtEventLoopBinding binding(app);

    QMainWindow window;
    window.setWindowTitle("Shotmark");
    window.resize(1280, 800);
    window.show();
    return QApplication::exec();
}
