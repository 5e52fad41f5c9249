#pragma once
// Qt's own texts (the standard buttons of message boxes, the file and print
// dialogs) in the interface language, from the translations installed with Qt.

#include <QLocale>
#include <QString>
#include <QTranslator>

#include <string_view>

namespace zelto {

class ToolkitTranslations {
public:
    ToolkitTranslations() = default;
    ToolkitTranslations(const ToolkitTranslations&) = delete;
    ToolkitTranslations& operator=(const ToolkitTranslations&) = delete;
    ~ToolkitTranslations();

    // Puts the translations of language ("it", "en", "de" or "es") in place of
    // the ones installed before; nothing happens when they are already in place.
    // Without Qt's translation of that language its texts stay in English.
    void follow(std::string_view language);

    // The locale of the interface language, for what Qt writes itself (the
    // sizes and dates of the file dialogs).
    QLocale locale() const { return QLocale(language_); }

private:
    QTranslator translator_;
    QString language_;
    bool installed_ = false;
};

} // namespace zelto
