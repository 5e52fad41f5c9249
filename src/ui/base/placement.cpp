/*
 * Decides where top-level windows open and how large they may be. Pure functions work on plain
 * rectangles: screen areas, frames that include the title bar and borders, and the margins between
 * frame and inside. The functions taking widgets read live geometry, screens and the program's
 * other windows from Qt, compute a frame with the pure ones, and apply it through place_frame,
 * which sets the inside geometry. ScreenFit runs fit_available_area on plain windows and dialogs
 * as they are shown.
 */
#include "ui/base/placement.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace zelto {

namespace {

// Far beyond any desktop (about 67,000 pixels), yet safe to turn into pixels.
constexpr double largest_twips = 1'000'000;

// The 64-bit product keeps large sides from overflowing int; an empty rectangle counts as 0.
qint64 area(const QRect& r) {
    return r.isEmpty() ? 0 : qint64{r.width()} * r.height();
}

// 0 when p lies inside r; otherwise each axis measures to the edge p is beyond.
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
    // Rejects non-numbers, infinities, NaN and anything beyond largest_twips, so the cast cannot
    // overflow; it truncates, so "12.9" gives 12.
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
    // On a screen spanning x 0 to 1919, a 300-wide window at x 1800 moves to 1620; a 2000-wide one
    // goes to 0.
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
    // A hidden window, or one with zero margins, borrows those of its parent's top-level window;
    // without a parent its own are returned.
    if (window.isVisible() && !own.isNull()) return own;
    const QWidget* parent = window.parentWidget();
    return parent ? frame_margins(*parent->window()) : own;
}

int inside_height(int outer, const QMargins& frame, int needed) {
    // Outer 600 with a 30-pixel title bar and a 5-pixel border gives 565; needed 580 raises it to
    // 580.
    return std::max(needed, outer - frame.top() - frame.bottom());
}

QRect clear_below(const QRect& upper, QRect frame) {
    // Only the top moves: an upper spanning rows 100 to 399 puts it at 400, with left and size
    // kept.
    if (frame.intersects(upper)) frame.moveTop(upper.bottom() + 1);
    return frame;
}

void place_frame(QWidget& window, const QRect& frame, const QMargins& margins) {
    // The inside, not the frame: before the desktop has framed a new window,
    // a frame position would be taken for the inside's.
    window.setGeometry(frame.marginsRemoved(margins));
}

QPoint free_place(const QSize& frame, const QRect& anchor, const QList<QRect>& taken,
                  const QRect& available) {
    // QRect::intersects treats touching rectangles as apart, so right() + 1 + gap leaves exactly
    // gap pixels between them.
    constexpr int gap = 8;
    const auto free = [&](const QRect& r) {
        if (!available.contains(r)) return false;
        if (r.intersects(anchor)) return false;
        return std::none_of(taken.begin(), taken.end(),
                            [&](const QRect& t) { return r.intersects(t); });
    };
    const auto beside = [&](const QRect& of) {
        // Order: right and left with tops aligned, below and above with lefts aligned, then right
        // with bottoms aligned and below with rights aligned.
        return QList<QPoint>{{of.right() + 1 + gap, of.top()},
                             {of.left() - gap - frame.width(), of.top()},
                             {of.left(), of.bottom() + 1 + gap},
                             {of.left(), of.top() - gap - frame.height()},
                             {of.right() + 1 + gap, of.bottom() - frame.height() + 1},
                             {of.right() - frame.width() + 1, of.bottom() + 1 + gap}};
    };
    QList<QPoint> candidates = beside(anchor);
    for (const QRect& t : taken)
        candidates += beside(t);
    // The anchor's spots come first, then each taken frame's in list order; the first free one
    // wins.
    for (const QPoint& p : candidates)
        if (free(QRect(p, frame))) return p;
    // Then every corner the edges of the area and of the windows make, the
    // nearest to the anchor first.
    QList<int> xs{available.left(), available.right() - frame.width() + 1};
    // With n taken frames each list holds 5 + 3n values, and every pair is tested.
    QList<int> ys{available.top(), available.bottom() - frame.height() + 1};
    for (const QRect& r : QList<QRect>{anchor} + taken) {
        xs += {r.right() + 1 + gap, r.left() - gap - frame.width(), r.left()};
        ys += {r.bottom() + 1 + gap, r.top() - gap - frame.height(), r.top()};
    }
    std::optional<QPoint> best;
    long best_distance = 0;
    for (const int x : xs)
        for (const int y : ys) {
            if (!free(QRect(QPoint(x, y), frame))) continue;
            // Measured from the candidate's top-left to the anchor's top-right; on a tie the first
            // pair tested stays.
            const long dx = x - anchor.right(), dy = y - anchor.top();
            const long distance = dx * dx + dy * dy;
            if (!best || distance < best_distance) {
                best = QPoint(x, y);
                best_distance = distance;
            }
        }
    if (best) return *best;
    // Nowhere free: right of the anchor, kept inside the area.
    QPoint p(anchor.right() + 1 + gap, anchor.top());
    // The max keeps std::clamp's bounds ordered when the frame is wider than the area. With an
    // area of 0 to 1919, a 400-wide frame and an anchor right of 1700, x 1709 becomes 1520.
    p.setX(std::clamp(p.x(), available.left(),
                      std::max(available.left(), available.right() - frame.width() + 1)));
    p.setY(std::clamp(p.y(), available.top(),
                      std::max(available.top(), available.bottom() - frame.height() + 1)));
    return p;
}

namespace {

// The frames of the program's other visible windows, main and window aside.
QList<QRect> other_windows(const QWidget& window, const QWidget& main) {
    QList<QRect> frames;
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != &window && other != &main && other->isVisible() && other->isWindow())
            frames.push_back(other->frameGeometry());
    return frames;
}

} // namespace

void place_clear_of_others(QWidget& window, const QWidget& main) {
    // Main's screen is used, else the primary one; with none the window stays where it is.
    const QScreen* screen = main.screen() ? main.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QMargins margins = desktop_frame(window);
    const QSize frame = window.size().grownBy(margins);
    const QPoint corner = free_place(frame, main.frameGeometry(), other_windows(window, main),
                                     screen->availableGeometry());
    place_frame(window, QRect(corner, frame), margins);
}

void keep_clear_of_others(QWidget& window, const QWidget& main) {
    // The frame is built from the window's position and its inside size grown by the margins.
    const QRect frame(window.pos(), window.size().grownBy(desktop_frame(window)));
    const QList<QRect> others = other_windows(window, main);
    const bool covers = frame.intersects(main.frameGeometry()) ||
                        std::any_of(others.begin(), others.end(),
                                    [&](const QRect& other) { return frame.intersects(other); });
    if (covers) place_clear_of_others(window, main);
}

void fit_available_area(QWidget& window, const QWidget* main) {
    const QScreen* screen = window.screen();
    if (main && main->screen()) screen = main->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QMargins margins = desktop_frame(window);
    const QSize room = area.size().shrunkBy(margins);
    // Room 1900x1000, size 2400x800, minimum 500x1200: boundedTo gives 1900x800, and the minimum,
    // cut to 500x1000, raises it to 1900x1000.
    const QSize size =
        window.size().boundedTo(room).expandedTo(window.minimumSize().boundedTo(room));
    // A window that keeps its size and already lies inside the area is left alone.
    if (size == window.size() && area.contains(window.geometry().marginsAdded(margins))) return;
    if (size != window.size()) window.resize(size);
    QRect frame = window.geometry().marginsAdded(margins);
    frame.moveLeft(std::clamp(frame.left(), area.left(),
                              std::max(area.left(), area.right() - frame.width() + 1)));
    frame.moveTop(std::clamp(frame.top(), area.top(),
                             std::max(area.top(), area.bottom() - frame.height() + 1)));
    place_frame(window, frame, margins);
}

// main_ is a QPointer: once main is destroyed it reads null and the window's own screen is used.
ScreenFit::ScreenFit(const QWidget& main, QObject* parent) : QObject(parent), main_(&main) {}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event) {
    // Only top-level plain windows and dialogs are fitted; the base filter's result is returned,
    // so the event still reaches its target.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto& window = static_cast<QWidget&>(*watched);
        const Qt::WindowType type = window.windowType();
        if (window.isWindow() && (type == Qt::Window || type == Qt::Dialog))
            fit_available_area(window, main_.data());
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zelto
