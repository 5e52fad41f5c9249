#pragma once
// The Colore menu: each item hands its colour to the colour chooser, shown
// modally, and takes the colour it returns at once (the old one when the
// chooser was cancelled). The settings file keeps the three colours from exit.

#include "core/calc/calc.h"

namespace zelto {

void menu_display_back_colour(Calc& c); // sfo: the display area's background
void menu_display_fore_colour(Calc& c); // pri: the indicator labels on the display area
void menu_keypad_back_colour(Calc& c);  // sfo_c: the keypad's background

} // namespace zelto
