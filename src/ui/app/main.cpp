#include <QApplication>

#include "ui/app/app.h"
#include "ui/app/platform_choice.h"
#include "ui/app/program_icon.h"
#include "ui/app/program_style.h"
#include "ui/app/run_program.h"
#include "ui/app/single_instance.h"
#include "ui/calc/main_window.h"

int main(int argc, char** argv) {
    const bool chose_x11 = zelto::prefer_xwayland();
    QApplication application(argc, argv);
    if (chose_x11) zelto::forget_platform_choice();
    QApplication::setOrganizationName("Zelto");
    QApplication::setApplicationName("Zelto");
    QApplication::setApplicationVersion(ZELTO_VERSION);
    // The installed desktop entry, by which the desktop knows the windows.
    QGuiApplication::setDesktopFileName("io.github.zelto.Zelto");
    zelto::set_program_style();
    zelto::set_program_icon();

    // A second start brings the running program to the front and leaves.
    zelto::SingleInstance instance;
    if (!instance.claim()) {
        if (instance.in_the_way().isEmpty()) return 0;
        zelto::tell_lock_in_the_way(instance.in_the_way());
        return 1;
    }

    return zelto::run_program([&instance](zelto::App& app) {
        QObject::connect(&instance, &zelto::SingleInstance::raise_requested, &app,
                         [&app] { zelto::bring_to_front(app.main_window()); });
    });
}
