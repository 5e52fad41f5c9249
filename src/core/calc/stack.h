#pragma once
// Stack movements shared by the keys that put a number in X or take one out.

#include "core/calc/calc_state.h"

namespace zelto {

// The four-level lift before a number replaces X; the next digit starts anew.
void lift(CalcState& s);
// After a two-operand operation: Z falls to Y and T to Z.
void drop(CalcState& s);

} // namespace zelto
