#pragma once
// A menu bar or menu as one line of text, so that a test can compare a whole
// menu at once: each entry by its object name, "*" after a checkable one,
// ">" after a submenu (named by the menu's object name).

#include <QAction>
#include <QMenu>
#include <QStringList>

inline QString menu_outline(const QWidget* menu) {
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        if (const QMenu* submenu = action->menu())
            entries << submenu->objectName() + ">";
        else
            entries << action->objectName() + (action->isCheckable() ? "*" : "");
    }
    return entries.join(' ');
}
