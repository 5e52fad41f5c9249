#include "ui/base/toolkit_translations.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>

namespace zelto {

namespace {

ToolkitTranslations* current = nullptr;

} // namespace

ToolkitTranslations::ToolkitTranslations() {
    current = this;
    QCoreApplication::instance()->installEventFilter(this);
    QAccessible::installActivationObserver(this);
}

ToolkitTranslations::~ToolkitTranslations() {
    if (current == this) current = nullptr;
    QAccessible::removeActivationObserver(this);
    if (installed_) QCoreApplication::removeTranslator(&translator_);
}

void ToolkitTranslations::follow(std::string_view language) {
    const QString wanted =
        QString::fromUtf8(language.data(), static_cast<qsizetype>(language.size()));
    if (wanted == language_) return;
    language_ = wanted;
    if (loaded_ || QAccessible::isActive()) load();
}

void ToolkitTranslations::needed() {
    if (current && !current->loaded_) current->load();
}

void ToolkitTranslations::load() {
    const bool first = !loaded_;
    if (first) {
        loaded_ = true;
        QCoreApplication::instance()->removeEventFilter(this);
    }
    // Loading into an installed translator would not tell the open windows.
    if (installed_) QCoreApplication::removeTranslator(&translator_);
    installed_ = !language_.isEmpty() &&
                 translator_.load("qtbase_" + language_,
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                 QCoreApplication::installTranslator(&translator_);
    if (first && on_first_load_) on_first_load_();
}

bool ToolkitTranslations::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ContextMenu: // the menu is made when it is asked for
        load();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::Shortcut: // a menu opens from the menu bar: its key names are Qt's
        if (qobject_cast<QMenuBar*>(watched)) load();
        break;
    case QEvent::Show: // a dialog or a menu that came another way
        if (qobject_cast<QDialog*>(watched) || qobject_cast<QMenu*>(watched)) load();
        break;
    default: break;
    }
    return false;
}

void ToolkitTranslations::accessibilityActiveChanged(bool active) {
    // Qt names the actions of controls for assistive technologies.
    if (active && !loaded_) load();
}

} // namespace zelto
