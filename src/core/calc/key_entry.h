#pragma once
// Rules of key entry shared by the keys: prefixes, the entry state, the number
// being keyed and its exponent.

#include <initializer_list>
#include <string_view>

#include "core/calc/calc.h"

namespace zelto {

// A pending Ric pressed from the start state is abandoned.
void prefix_cancel(CalcState& s);
// A Ric pending over a keyed date shows the recalled date instead.
void date_rule(CalcState& s);
// Sets entry_state to number entry unless it is one of keep.
void state_to_zero_unless(CalcState& s, std::initializer_list<EntryState> keep);
// The next digit starts a new number that lifts the stack.
void finish(CalcState& s);

// Hides the exponent-entry view and shows the display again.
void reset_exponent_view(CalcState& s);
// The number being keyed in number entry, as the entry shows it.
void show_entry(Calc& c);
// Adds key_text to the entry of the start state, number or date; false when
// the key is refused.
bool append_key_text(Calc& c);
// Sets the exponent being keyed, its caption in pattern, and X to
// mantissa_value x 10^exponent.
void set_exponent(Calc& c, double exponent, std::string_view pattern);

} // namespace zelto
