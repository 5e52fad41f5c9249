#include "ui/app/platform_choice.h"

#include <QByteArray>
#include <QtGlobal>

namespace zelto {

bool prefer_xwayland() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return false;
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    // Qt tries the platforms in turn: Wayland when the X server does not answer.
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    return true;
}

void forget_platform_choice() {
    qunsetenv("QT_QPA_PLATFORM");
}

} // namespace zelto
