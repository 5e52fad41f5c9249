/*
 * A top-level text browser that shows one language's help pages from the data files. Its title is
 * in that language, and a plain Esc closes it.
 */
#include "ui/shell/help_window.h"

#include <QKeyEvent>
#include <QUrl>

#include "core/text/strings.h"
#include "core/text/text_ids.h"
#include "ui/base/data_files.h"
#include "ui/base/placement.h"

namespace zelto {

HelpWindow::HelpWindow(QWidget* parent) : QTextBrowser(parent) {
    setWindowFlag(Qt::Window);
    setObjectName("help");
    setOpenExternalLinks(true);
    resize(560, 640);
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    // Esc with any modifier goes on to the browser.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

void HelpWindow::open(HelpPages pages) {
    const QString folder =
        QString::fromUtf8(pages.folder.data(), static_cast<qsizetype>(pages.folder.size()));
    const QString page = data_file("help/" + folder + "/index.html");
    // The title in the pages' own language: the help menu item's text.
    const Language language = language_of_code(pages.folder).value_or(Language::english);
    const std::string_view title = text(text_id::caption::help_menu, language);
    setWindowTitle(
        "Zelto - " +
        QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())).remove('&'));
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
