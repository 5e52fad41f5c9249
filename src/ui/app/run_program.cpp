#include "ui/app/run_program.h"

#include <QApplication>

#include <memory>

#include "ui/accessibility/accessibility.h"
#include "ui/app/app.h"
#include "ui/app/splash.h"
#include "ui/app/termination.h"

namespace zelto {

int run_program(const std::function<void(App&)>& shown) {
    // Before the first window, which a screen reader may ask for at once.
    install_accessibility();
    auto splash = std::make_unique<Splash>();
    splash->show();
    QApplication::processEvents();

    // Installed before the start-up, whose message boxes a request must end too.
    Termination termination;
    App* running = nullptr;
    QObject::connect(&termination, &Termination::requested, &termination, [&running] {
        if (running)
            running->terminate();
        else
            QCoreApplication::exit(0);
    });
    App app;
    running = &app;
    if (termination.was_requested()) {
        app.terminate();
        return 0;
    }
    app.show();
    splash.reset();
    if (termination.was_requested()) return 0;
    if (shown) shown(app);
    return QApplication::exec();
}

} // namespace zelto
