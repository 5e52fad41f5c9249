#pragma once
// Interest on the register, compounded daily, and the run that solves for the
// one quantity missing: the rate, the last amount or the first amount.

#include "core/calc/calc.h"

namespace zelto {

// The day number of the date in slot 2 or 3, every fourth year a leap year;
// fills the slot's day-number work cells.
double day_number(CalcState& s, int slot);
// Days from the date in slot 2 to the date in slot 3.
double day_count_between(CalcState& s);

// "i": sets the rate from X, or after Ric shows the rate held.
void key_rate(Calc& c);
// "run": computes the rate, the last amount or the first amount.
void key_run(Calc& c);

} // namespace zelto
