#pragma once
// Where a window opens: a stored place is taken only when it is a sensible
// number, and a window that would open mostly off every screen (a monitor
// unplugged, a damaged store) is brought onto the nearest one. And how tall:
// a height set while the program runs counts the title bar and the borders,
// which every desktop draws in its own size.

#include <QList>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

class QWidget;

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

// The title bar and borders the desktop draws around window; before the
// window has any, those around the window it belongs to.
QMargins desktop_frame(const QWidget& window);

// The inside height, in pixels, of a window whose height outer counts the
// title bar and borders of frame; never less than needed, what its controls
// take, so that a tall title bar cannot hide them.
int inside_height(int outer, const QMargins& frame, int needed);

// frame (a window with its title bar), moved straight down just below upper
// when the two would overlap, so that neither hides the other's title bar.
QRect clear_below(const QRect& upper, QRect frame);

// Puts window's inside where frame, its place with the title bar and borders
// around it, leaves room for them.
void place_frame(QWidget& window, const QRect& frame, const QMargins& margins);

// The top-left corner for a frame of size frame beside anchor (the main
// window's frame), inside available, covering neither anchor nor any of taken
// (the other windows open): beside the anchor first (right, left, below,
// above), then beside the others, then the free corner of their edges nearest
// the anchor; when none is free, beside the anchor where the area allows.
QPoint free_place(const QSize& frame, const QRect& anchor, const QList<QRect>& taken,
                  const QRect& available);

// Places window, not yet shown, with free_place beside main on main's screen,
// clear of the program's other visible windows.
void place_clear_of_others(QWidget& window, const QWidget& main);

// Leaves window, not yet shown, where it is when its frame covers neither main
// nor another visible window of the program; else places it as
// place_clear_of_others does. A window the user put in a free place stays there.
void keep_clear_of_others(QWidget& window, const QWidget& main);

// Shrinks window, if need be, so that it and its frame fit the available area
// of the screen it is on (or main's), and moves it into that area.
void fit_available_area(QWidget& window, const QWidget* main = nullptr);

// Installed on the application: every window and dialog of the program, as it
// is shown, is fitted with fit_available_area to the screen of main, so that
// no title bar or button lies off the screen at any scale.
class ScreenFit : public QObject {
public:
    ScreenFit(const QWidget& main, QObject* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<const QWidget> main_;
};

} // namespace zelto
