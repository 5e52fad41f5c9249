#pragma once
// The icon of every window, drawn from its SVG file, sharp at the scale of
// every screen. The drawing is done by the icon module (Qt's SVG library),
// which is unloaded as soon as the pixmaps are made.

#include <QList>

namespace zelto {

// The pixel sizes the icon is drawn at for screens whose largest scale is
// scale: the sizes window managers ask for, and their scaled ones.
QList<int> program_icon_sizes(double scale);

// Sets the application's window icon; without the file the desktop's default stays.
void set_program_icon();

} // namespace zelto
