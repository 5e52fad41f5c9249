#pragma once
// The icon of every window, drawn from its SVG file at each size the desktop
// asks for, sharp at any scale (Qt's SVG icon engine, libqt6svg6).

namespace zelto {

// Sets the application's window icon; without the file the desktop's default stays.
void set_program_icon();

} // namespace zelto
