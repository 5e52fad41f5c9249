#pragma once
// The MENU item cal: opens the calendar window.

#include "core/calc/calc.h"

namespace zelto {

void menu_calendar(Calc& c);

} // namespace zelto
