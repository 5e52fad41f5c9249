#include <QApplication>

#include "ui/app/run_program.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName("Zelto");
    QApplication::setApplicationName("Zelto");
    QApplication::setApplicationVersion(ZELTO_VERSION);
    // The installed desktop entry, by which the desktop knows the windows.
    QGuiApplication::setDesktopFileName("io.github.zelto.Zelto");
    return zelto::run_program();
}
