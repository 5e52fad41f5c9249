#pragma once
// The few steps both calculator windows build their widgets with: placing a
// control where the layout tables put it, colouring it, and adding the menu
// commands. What a command does stays with the window that owns it.

#include <QFont>
#include <QPalette>
#include <QSize>
#include <QString>

#include <functional>
#include <string_view>

#include "core/history/history_keys.h"
#include "ui/base/main_layout.h"

class QAbstractButton;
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

// Gives action the shortcuts of the tape's and undo's command, for the window
// it belongs to.
void set_history_shortcuts(QAction* action, HistoryCommand command);

// The size the keys were designed with, in points.
constexpr qreal design_key_points = 8.25;

// The face key captions are drawn in: a narrow one, so that the longer
// captions of some languages keep the designed size. When no narrow face is
// installed the desktop's own stands in; fitted_font() still makes it fit.
QFont key_face(qreal point_size = design_key_points);

// A caption as it is drawn: "&" marks the shortcut letter, "&&" is an "&".
QString drawn_text(const QString& caption);

// face at its own size, or smaller in quarter points until every line of
// text fits into room (pixels).
QFont fitted_font(QFont face, const QString& text, QSize room);

// Where a push button draws its caption, as its style lays it out.
QSize caption_room(const QAbstractButton* key);

// Shows caption on key in face (keeping the key's boldness), made smaller only
// when the caption would not fit otherwise.
void set_key_caption(QAbstractButton* key, const QString& caption, QFont face = key_face());

} // namespace zelto
