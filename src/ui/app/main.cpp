#include <QApplication>

#include "ui/app/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Zelto");
    QApplication::setApplicationName("Zelto");
    zelto::MainWindow window;
    window.show();
    return QApplication::exec();
}
