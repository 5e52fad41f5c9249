#pragma once
// The program's style: the desktop's own, with the pictures of the menu bars'
// overflow button read only when one is first drawn. Qt reads a standard
// icon's picture through every image format plugin it has, and a menu bar asks
// for that icon when it is made, so every start would load plugins (and their
// libraries) that a calculator's menu bar, which always fits, never shows.
// Its pictures of drawn controls are kept in a small cache.

namespace zelto {

// Sets the program's style on the application; call once, before any window.
void set_program_style();

} // namespace zelto
