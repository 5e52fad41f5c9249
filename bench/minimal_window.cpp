// The floor for start-up measurements: the smallest Qt Widgets window.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Minimal");
    window.resize(281, 450);
    window.show();
    return QApplication::exec();
}
