#include "ui/app/program_icon.h"

#include <QApplication>
#include <QIcon>

#include "ui/base/data_files.h"

namespace zelto {

void set_program_icon() {
    // The icon sits beside the data folder, where the desktop's icon theme finds it.
    const QString svg = data_file("../icons/hicolor/scalable/apps/zelto.svg");
    if (!svg.isEmpty()) QApplication::setWindowIcon(QIcon(svg));
}

} // namespace zelto
