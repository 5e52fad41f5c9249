#pragma once
// Stack movements shared by the keys that put a number in X or take one out;
// the levels and their moves are the Stack of CalcState.

#include "core/calc/calc.h"
#include "core/calc/calc_state.h"

namespace zelto {

// The four-level lift before a number replaces X; the next digit starts anew.
void lift(CalcState& s);
// Before a keyed or recalled number replaces X: the lift, unless the number
// before was meant to be replaced; the digits that follow replace X.
void lift_once(CalcState& s);
// After a two-operand operation: Z falls to Y and T to Z, and the next number
// lifts the stack.
void drop(CalcState& s);
// Records the step of a key that moved the stack: the new X.
void record_stack_move(Calc& c);

} // namespace zelto
