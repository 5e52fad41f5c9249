/*
 * Steps the key functions share: checked() turns NaN or infinity into a RuntimeFailure for press
 * to report, the state helpers move a pending prefix or date on to its next state, and the stack
 * moves mark the next digit as starting a new number.
 */
#include "core/calc/common.h"

#include <algorithm>
#include <cmath>

#include "core/text/number_format.h"

namespace zelto {

// NaN throws failure 5 and infinity failure 6; any finite value, however large, passes unchanged.
double checked(double v) {
    if (std::isnan(v))
        throw RuntimeFailure(failure_invalid_argument, "Invalid procedure call or argument");
    if (std::isinf(v)) throw RuntimeFailure(failure_overflow, "Overflow");
    return v;
}

void key_sound(Calc& c) {
    play_key_sound(c.fx, c.st.sound_mode);
}
void digit_sound(Calc& c) {
    play_digit_sound(c.fx, c.st.sound_mode);
}

// Only a Ric pending from the start state is undone, back to state 12; a Mem or dec prefix, or a
// Ric from entry, stays pending.
void prefix_cancel(CalcState& s) {
    if (s.prefix_origin == PrefixOrigin::start && s.entry_state == EntryState::recall) {
        s.entry_state = EntryState::start;
        s.prefix_origin = PrefixOrigin::none;
    }
}

void date_rule(CalcState& s) {
    if (s.date_keyed && s.entry_state == EntryState::recall) {
        s.entry_state = EntryState::recalled_date;
        s.date_keyed = false;
    }
}

// With keep {start, recall}, state 7 becomes 0 while state 12 stays.
void state_to_zero_unless(CalcState& s, std::initializer_list<EntryState> keep) {
    if (std::find(keep.begin(), keep.end(), s.entry_state) == keep.end()) s.entry_state = EntryState::number_entry;
}

void finish(CalcState& s) {
    s.lift_disabled = false;
    s.new_entry = true;
}

// T goes to swap_temp rather than vanishing at once; X stays and is now in Y as well.
void lift(CalcState& s) {
    s.swap_temp = s.reg_t;
    s.reg_t = s.reg_z;
    s.reg_z = s.reg_y;
    s.reg_y = s.reg_x;
    s.new_entry = true;
}

// T stays in T as well as in Z, and X is left for the caller's result.
void drop(CalcState& s) {
    s.reg_y = s.reg_z;
    s.reg_z = s.reg_t;
    finish(s);
}

void reset_exponent_view(CalcState& s) {
    auto& d = s.display;
    d.esponente.text.clear();
    d.mantissa.text.clear();
    s.mantissa_value = 0;
    s.exponent = 0;
    s.exp_entry = false;
    d.captions["esp"] = "esp";
    d.mantissa.visible = false;
    d.indicatore.visible = false;
    d.esponente.visible = false;
    d.visualizzatore.visible = true;
}

// Mantissa 1.5 with exponent 3 gives X = 1500; an overflow throws before the exponent or its
// caption changes.
void set_exponent(Calc& c, double exponent, std::string_view pattern) {
    auto& s = c.st;
    // Refused before anything changes when the number would overflow.
    s.reg_x = checked(s.mantissa_value * std::pow(10.0, exponent));
    s.exponent = exponent;
    s.display.esponente.text = format_number(exponent, pattern, c.regional);
}

std::string_view decimal_key_caption(const CalcState& s) {
    return s.us_date_format ? "." : ",";
}

} // namespace zelto
