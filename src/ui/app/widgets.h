#pragma once
// The few steps both calculator windows build their widgets with: placing a
// control where the layout tables put it, colouring it, and adding the menu
// commands. What a command does stays with the window that owns it.

#include <QPalette>
#include <QString>

#include <functional>
#include <string_view>

#include "ui/calc/main_layout.h"

class QAction;
class QColor;
class QWidget;

namespace zelto {

// Names the widget after the place, unless the place has no name, and sets
// its geometry from the place's twips.
void place(QWidget* widget, const layout::Place& p);

// Sets one role of the widget's palette. A widget already in that colour is
// left alone, so that rendering the same state again changes nothing.
void paint(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

// Adds to a menu or a menu bar an action named name that calls on_triggered.
// Captions usually come from render(), hence the empty default.
QAction* add_named_action(QWidget* menu, std::string_view name, bool checkable,
                          std::function<void()> on_triggered, const QString& caption = {});

} // namespace zelto
