#include "ui/base/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zelto {

namespace {

// Far beyond any desktop (about 67,000 pixels), yet safe to turn into pixels.
constexpr double largest_twips = 1'000'000;

qint64 area(const QRect& r) {
    return r.isEmpty() ? 0 : qint64{r.width()} * r.height();
}

qint64 distance_squared(const QPoint& p, const QRect& r) {
    const qint64 dx = p.x() < r.left()    ? r.left() - p.x()
                      : p.x() > r.right() ? p.x() - r.right()
                                          : 0;
    const qint64 dy = p.y() < r.top()      ? r.top() - p.y()
                      : p.y() > r.bottom() ? p.y() - r.bottom()
                                           : 0;
    return dx * dx + dy * dy;
}

} // namespace

std::optional<int> stored_twips(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::fabs(value) > largest_twips) return std::nullopt;
    return static_cast<int>(value);
}

QPoint brought_on_screen(const QRect& window, const QList<QRect>& screens) {
    if (screens.isEmpty()) return window.topLeft();
    for (const QRect& screen : screens)
        if (3 * area(window.intersected(screen)) >= area(window)) return window.topLeft();
    const QRect nearest =
        *std::min_element(screens.begin(), screens.end(), [&](const QRect& a, const QRect& b) {
            return distance_squared(window.center(), a) < distance_squared(window.center(), b);
        });
    // Inside the screen, the top-left corner first when the window is larger.
    const int x =
        std::max(nearest.left(), std::min(window.left(), nearest.right() + 1 - window.width()));
    const int y =
        std::max(nearest.top(), std::min(window.top(), nearest.bottom() + 1 - window.height()));
    return {x, y};
}

QPoint brought_on_screen(const QRect& window) {
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.push_back(screen->availableGeometry());
    return brought_on_screen(window, screens);
}

namespace {
QMargins frame_margins(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}
} // namespace

QMargins desktop_frame(const QWidget& window) {
    const QMargins own = frame_margins(window);
    if (window.isVisible() && !own.isNull()) return own;
    const QWidget* parent = window.parentWidget();
    return parent ? frame_margins(*parent->window()) : own;
}

int inside_height(int outer, const QMargins& frame, int needed) {
    return std::max(needed, outer - frame.top() - frame.bottom());
}

QRect clear_below(const QRect& upper, QRect frame) {
    if (frame.intersects(upper)) frame.moveTop(upper.bottom() + 1);
    return frame;
}

void place_frame(QWidget& window, const QRect& frame, const QMargins& margins) {
    // The inside, not the frame: before the desktop has framed a new window,
    // a frame position would be taken for the inside's.
    window.setGeometry(frame.marginsRemoved(margins));
}

} // namespace zelto
