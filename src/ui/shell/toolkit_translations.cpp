/*
 * Swaps the single translator that holds Qt's own strings whenever the interface language changes;
 * installed_ records whether it is currently installed.
 */
#include "ui/shell/toolkit_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace zelto {

ToolkitTranslations::~ToolkitTranslations() {
    if (installed_) QCoreApplication::removeTranslator(&translator_);
}

void ToolkitTranslations::follow(std::string_view language) {
    const QString wanted =
        QString::fromUtf8(language.data(), static_cast<qsizetype>(language.size()));
    if (wanted == language_) return;
    // language_ is set even when loading fails, so asking again for the same language does not
    // retry.
    language_ = wanted;
    // Loading into an installed translator would not tell the open windows.
    if (installed_) QCoreApplication::removeTranslator(&translator_);
    // True only when both load and install succeed; a failed load leaves the translator removed.
    installed_ =
        translator_.load("qtbase_" + wanted, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(&translator_);
}

} // namespace zelto
