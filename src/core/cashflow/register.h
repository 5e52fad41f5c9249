#pragma once
// The cash-flow register: movements keyed as pairs of a date (or a day count)
// and an amount, in either order, and browsed one at a time.

#include "core/calc/calc.h"

namespace zelto {

// The highest movement number.
constexpr int last_movement = flow_cells - 1;

// "Data/gg": keys the date or day count of a movement.
void key_date_days(Calc& c);
// "Vers/prel": keys the amount of a movement.
void key_payment(Calc& c);
// "avanti" and "indietro": the next and the previous movement.
void key_forward(Calc& c);
void key_backward(Calc& c);
// Home, End, Page Up and Page Down of the keyboard.
void key_browse_first(Calc& c);
void key_browse_last(Calc& c);
void key_browse_forward_page(Calc& c);
void key_browse_back_page(Calc& c);

// Shows movement k (1..600) and positions the register so that the next pair
// keyed replaces it.
void show_movement(Calc& c, int k);

// The number of movements: the register ends before the first cell from 2
// upward without a date.
int movement_count(const CalcState& s);

} // namespace zelto
