/*
 * Builds a window whose margin-free vertical layout holds a menu bar on top and one replaceable
 * content widget below it. Key presses go through keyPressEvent, which handles plain F10 and Esc
 * itself and hands every other key to the base widget.
 */
#include "ui/base/menu_window.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>
#include <QVBoxLayout>

namespace zelto {

MenuWindow::MenuWindow(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), layout_(new QVBoxLayout(this)), menu_bar_(new QMenuBar(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->setMenuBar(menu_bar_);
}

void MenuWindow::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && event->key() == Qt::Key_F10) {
        // Hidden or disabled menus are skipped; with none left, F10 falls through to the base
        // handler.
        for (QAction* menu : menu_bar_->actions())
            if (menu->isVisible() && menu->isEnabled()) {
                menu_bar_->setActiveAction(menu);
                return;
            }
    }
    if (plain && event->key() == Qt::Key_Escape && closes_on_escape_) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MenuWindow::setCentralWidget(QWidget* content) {
    delete content_; // the layout lets a deleted widget go by itself
    content_ = content;
    if (content_) layout_->addWidget(content_);
}

} // namespace zelto
