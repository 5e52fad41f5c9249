#include "ui/app/program_icon.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>

#include <algorithm>
#include <cmath>

#include "ui/base/data_files.h"
#include "ui/base/modules.h"
#include "ui/icon/draw_icon.h"

namespace zelto {

QList<int> program_icon_sizes(double scale) {
    QList<int> sizes;
    for (const int size : {16, 32, 64, 128}) {
        sizes.append(size);
        const int scaled = static_cast<int>(std::lround(size * scale));
        if (scaled > size) sizes.append(scaled);
    }
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    return sizes;
}

void set_program_icon() {
    // The icon sits beside the data folder, where the desktop's icon theme finds it.
    const QString svg = data_file("../icons/hicolor/scalable/apps/zelto.svg");
    if (svg.isEmpty()) return;
    double scale = 1;
    for (const QScreen* screen : QGuiApplication::screens())
        scale = std::max(scale, screen->devicePixelRatio());
    QIcon icon;
    const bool drawn = use_module_once("zelto_icon", draw_icon_symbol, [&](QFunctionPointer f) {
        return reinterpret_cast<DrawIcon>(f)(svg, program_icon_sizes(scale), icon);
    });
    // Without the module Qt's own SVG icon engine draws it, if it is installed.
    QApplication::setWindowIcon(drawn ? icon : QIcon(svg));
}

} // namespace zelto
