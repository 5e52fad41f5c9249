#include "ui/shell/help_window.h"

#include <QUrl>

#include "ui/base/data_files.h"
#include "ui/base/placement.h"

namespace zelto {

HelpWindow::HelpWindow(QWidget* parent) : QTextBrowser(parent) {
    setWindowFlag(Qt::Window);
    setObjectName("help");
    setOpenExternalLinks(true);
    resize(560, 640);
}

void HelpWindow::open(HelpPages pages) {
    const QString language = pages == HelpPages::italian ? "it" : "en";
    const QString page = data_file("help/" + language + "/index.html");
    setWindowTitle(language == "it" ? "Zelto - Guida" : "Zelto - Help");
    if (page.isEmpty())
        setPlainText("Help pages not found.");
    else
        setSource(QUrl::fromLocalFile(page));
    // Whole on the screen, whatever its scale.
    if (!isVisible()) fit_available_area(*this, parentWidget());
    show();
    raise();
    activateWindow();
}

} // namespace zelto
