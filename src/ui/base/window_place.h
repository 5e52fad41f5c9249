#pragma once
// Where a window stood when it last closed: two entries of the per-user store
// in twips, under the names the program has always used.

#include "fileio/file_fault.h"

class QWidget;

namespace zelto {

struct WindowPlace {
    const char* left_key;
    const char* top_key;
    int left_fallback; // twips, taken when the stored text is no sensible number
    int top_fallback;
};

// Moves window to its stored place, brought onto a screen when it would open
// mostly off every screen.
void restore_place(QWidget& window, const WindowPlace& place);

// Moves window to a place in twips, brought onto a screen the same way.
void place_window(QWidget& window, int left_twips, int top_twips);

// Stores the top-left corner of window's frame; the first failure, if any.
fileio::FileError store_place(const QWidget& window, const WindowPlace& place);

} // namespace zelto

namespace zelto {

// Keeps window above other applications, or not; a shown window is shown
// again without taking the focus, as changing the flag hides it.
void keep_on_top(QWidget& window, bool on_top);

// A modal dialog opened while the windows stay on top goes above them too.
void open_above_windows_on_top(QWidget& dialog, bool windows_on_top);

} // namespace zelto
