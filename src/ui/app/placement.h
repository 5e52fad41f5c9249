#pragma once
// Where a window opens: a stored place is taken only when it is a sensible
// number, and a window that would open mostly off every screen (a monitor
// unplugged, a damaged store) is brought onto the nearest one.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

namespace zelto {

// A stored coordinate in twips, or nothing when the text is no finite number
// within the reach of any desktop.
std::optional<int> stored_twips(const QString& text);

// The top-left corner for window: where it is when at least a third of it lies
// on one of the screens, else the nearest place on the screen nearest to it.
QPoint brought_on_screen(const QRect& window, const QList<QRect>& screens);

// The same over the screens of this desktop.
QPoint brought_on_screen(const QRect& window);

} // namespace zelto
