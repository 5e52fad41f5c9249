#include <QApplication>

#include "ui/app/app.h"
#include "ui/app/splash.h"
#include "ui/app/termination.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName("Zelto");
    QApplication::setApplicationName("Zelto");
    QApplication::setApplicationVersion(ZELTO_VERSION);
    // The installed desktop entry, by which the desktop knows the windows.
    QGuiApplication::setDesktopFileName("io.github.zelto.Zelto");

    auto splash = std::make_unique<zelto::Splash>();
    splash->show();
    QApplication::processEvents();

    zelto::App app;
    zelto::Termination termination;
    QObject::connect(&termination, &zelto::Termination::requested, &app,
                     [&app] { app.close_program(); });
    app.show();
    splash.reset();
    return QApplication::exec();
}
