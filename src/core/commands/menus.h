#pragma once
// Menu items of the main window that choose a setting: the language, the date
// order and the key sound. Each stores its setting through the host.

#include "core/calc/calc.h"

namespace zelto {

void menu_italian(Calc& c);
void menu_english(Calc& c);
void menu_german(Calc& c);
void menu_spanish(Calc& c);
void menu_european_dates(Calc& c);
void menu_us_dates(Calc& c);
void menu_own_sound(Calc& c);
void menu_system_sound(Calc& c);
void menu_no_sound(Calc& c);

} // namespace zelto
