#pragma once
// The keyboard key F7: opens the amortization plan of the register.

#include "core/calc/calc.h"

namespace zelto {

void key_plan_window(Calc& c);

} // namespace zelto
