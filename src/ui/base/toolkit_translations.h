#pragma once
// Qt's own texts (the standard buttons of message boxes, the file and print
// dialogs, the context menus of fields, key names in menus) in the interface
// language, from the translations installed with Qt. They are loaded when
// first needed: before a dialog of Qt's is made, when a menu is opened or a
// context menu asked for, when an assistive technology listens. Until then
// nothing shows them, and the start does not hold them.

#include <QLocale>
#include <QObject>
#include <QString>
#include <QTranslator>
#include <QtGui/qaccessible.h>

#include <functional>
#include <string_view>

namespace zelto {

class ToolkitTranslations : public QObject, private QAccessible::ActivationObserver {
public:
    ToolkitTranslations();
    ToolkitTranslations(const ToolkitTranslations&) = delete;
    ToolkitTranslations& operator=(const ToolkitTranslations&) = delete;
    ~ToolkitTranslations() override;

    // Qt's texts in language (a code of the language list) from now on, in place
    // of the ones before; nothing happens when they are already in place.
    // Without Qt's translation of that language its texts stay in English.
    void follow(std::string_view language);

    // Loads the translation now, if it is not yet: before a dialog of Qt's is
    // made, so that it is made with the texts in place.
    static void needed();

    // Called once the translation is first loaded, to write again what holds
    // Qt's texts (the key names in the menus' tips).
    void on_first_load(std::function<void()> loaded) { on_first_load_ = std::move(loaded); }

    // The locale of the interface language, for what Qt writes itself (the
    // sizes and dates of the file dialogs).
    QLocale locale() const { return QLocale(language_); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void accessibilityActiveChanged(bool active) override;
    void load();

    QTranslator translator_;
    QString language_;
    bool installed_ = false;
    bool loaded_ = false; // needed once, kept in step with the language since
    std::function<void()> on_first_load_;
};

} // namespace zelto
