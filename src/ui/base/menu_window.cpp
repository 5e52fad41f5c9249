#include "ui/base/menu_window.h"

#include <QMenuBar>
#include <QVBoxLayout>

namespace zelto {

MenuWindow::MenuWindow(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), layout_(new QVBoxLayout(this)), menu_bar_(new QMenuBar(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->setMenuBar(menu_bar_);
}

void MenuWindow::setCentralWidget(QWidget* content) {
    delete content_; // the layout lets a deleted widget go by itself
    content_ = content;
    if (content_) layout_->addWidget(content_);
}

} // namespace zelto
