#pragma once
// Menu items of the main window that choose a setting: the language, the date
// order and the key sound. Each stores its setting through the host.

#include "core/calc/calc.h"
#include "core/text/languages.h"

namespace zelto {

// The language menu's item of language: stores its code and re-captions the
// main window.
void choose_language(Calc& c, Language language);
template <Language L> void menu_language(Calc& c) {
    choose_language(c, L);
}
void menu_european_dates(Calc& c);
void menu_us_dates(Calc& c);
void menu_own_sound(Calc& c);
void menu_system_sound(Calc& c);
void menu_no_sound(Calc& c);

} // namespace zelto
