/*
 * Stores where windows stand and puts them back there. The per-user store keeps positions in twips
 * and the widgets use pixels, and every move goes through brought_on_screen. keep_on_top and
 * open_above_windows_on_top set the stay-on-top flag on windows and dialogs.
 */
#include "ui/base/window_place.h"

#include <QWidget>

#include "ui/base/placement.h"
#include "ui/base/settings_store.h"
#include "ui/base/twips.h"

namespace zelto {

void place_window(QWidget& window, int left_twips, int top_twips) {
    // Only the position comes from the twips: the window keeps its present size.
    const QRect wanted(QPoint(twips(left_twips), twips(top_twips)), window.size());
    window.move(brought_on_screen(wanted));
}

void restore_place(QWidget& window, const WindowPlace& place) {
    const auto stored = [](const char* key, int fallback) {
        const QByteArray fallback_text = QByteArray::number(fallback);
        // The fallback is handed over as text for a missing entry and used as a number when the
        // stored text gives no twips.
        return stored_twips(stored_position(key, fallback_text.constData())).value_or(fallback);
    };
    place_window(window, stored(place.left_key, place.left_fallback),
                 stored(place.top_key, place.top_fallback));
}

fileio::FileError store_place(const QWidget& window, const WindowPlace& place) {
    const QPoint origin = window.frameGeometry().topLeft();
    const auto top =
        store_position(place.top_key, QString::number(static_cast<float>(to_twips(origin.y()))));
    const auto left =
        store_position(place.left_key, QString::number(static_cast<float>(to_twips(origin.x()))));
    // Both entries are written in any case. The top's failure is reported before the left's.
    return top ? top : left;
}

} // namespace zelto

namespace zelto {

void keep_on_top(QWidget& window, bool on_top) {
    // Returning when nothing changes avoids resetting the flag, which would hide the window.
    if (window.windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on_top) return;
    const bool visible = window.isVisible();
    window.setWindowFlag(Qt::WindowStaysOnTopHint, on_top);
    if (visible) {
        window.setAttribute(Qt::WA_ShowWithoutActivating);
        window.show();
    }
}

void open_above_windows_on_top(QWidget& dialog, bool windows_on_top) {
    // This only ever sets the flag: a dialog made while windows are not on top keeps its flags as
    // they are.
    if (windows_on_top) dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
}

} // namespace zelto
