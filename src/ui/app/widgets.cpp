/*
 * Small helpers a window's builder calls on its widgets: place() gives a widget a layout entry's
 * name and twips geometry, paint() changes one palette role, and add_named_action() creates a menu
 * action owned by its menu.
 */
#include "ui/app/widgets.h"

#include <QAction>
#include <QColor>
#include <QWidget>

#include "ui/app/twips.h"

namespace zelto {

void place(QWidget* widget, const layout::Place& p) {
    if (!p.name.empty())
        widget->setObjectName(
            QString::fromUtf8(p.name.data(), static_cast<qsizetype>(p.name.size())));
    widget->setGeometry(twips_rect(p.left, p.top, p.width, p.height));
}

void paint(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    if (palette.color(role) == colour) return;
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

QAction* add_named_action(QWidget* menu, std::string_view name, bool checkable,
                          std::function<void()> on_triggered, const QString& caption) {
    auto* action = new QAction(caption, menu);
    menu->addAction(action);
    action->setObjectName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    action->setCheckable(checkable);
    // The action is the connection's context object, so the slot goes away when the action is
    // deleted with its menu.
    QObject::connect(action, &QAction::triggered, action, std::move(on_triggered));
    return action;
}

} // namespace zelto
